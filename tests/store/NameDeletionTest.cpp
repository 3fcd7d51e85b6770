/*
 * Checks how client names are removed. ScrambleName shifts each byte by 7 or 3 depending on its
 * parity. DeleteClientNames scrambles the name and sets the name-deleted byte of each record not
 * yet marked, both in the file and in the loaded table. It covers records beyond the 51 table
 * slots, reports how many it changed, and refuses a file that is not the one loaded.
 */
#include "store/NameDeletion.h"

#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "store/ClientFile.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::FileOf;
using testing::ReadBytes;
using testing::SampleRecord;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ScrambleName, ShiftsEvenCodesBySevenAndOddCodesByThree) {
    // a (97, odd) + 3 = d, b (98, even) + 7 = i, and c (99, odd) + 3 = f.
    EXPECT_EQ(ScrambleName("abc"), "dif");
    EXPECT_EQ(ScrambleName("AL  B"), "DS  I");
    // Blanks stay blanks, so the padding of a name stays in place.
    EXPECT_EQ(ScrambleName("     "), "     ");
    EXPECT_EQ(ScrambleName(""), "");
    // Codes that would pass 255 stay; the nearest ones that do not are shifted.
    EXPECT_EQ(ScrambleName("\xF9\xFA\xFB\xFC\xFD\xFE\xFF"), "\xFC\xFA\xFE\xFC\xFD\xFE\xFF");
    for (int code = 33; code < 249; ++code) {
        const auto scrambled =
            static_cast<unsigned char>(ScrambleName(std::string(1, static_cast<char>(code)))[0]);
        // Both shifts are odd, so each shifted code changes parity; the range 33 to 248 leaves out
        // the blank and the codes too high to move.
        EXPECT_NE(scrambled % 2, code % 2) << code;
    }
}

class DeleteNamesTest : public ::testing::Test {
 protected:
    void SetUp() override {
        // An ordinary name, one already marked deleted with other answers, a blank name, and one
        // with a hyphen and a digit.
        WriteBytes(drive_ / "DATA401.ZEL",
                   FileOf({SampleRecord("ALPHA ONE"), SampleRecord("GONE", '2', "1"),
                           SampleRecord(""), SampleRecord("DELTA-4")}));
        ASSERT_TRUE(LoadAll(data_, drive_.path()));
    }
    // Reads a record straight from disk; slot n starts at byte (n − 1) × 321.
    std::string Record(int slot) const {
        return ReadBytes(drive_ / "DATA401.ZEL").substr((slot - 1) * 321u, 321);
    }

    TempFolder drive_;
    ClientData data_;
};

TEST_F(DeleteNamesTest, ScramblesAndMarksEachUnmarkedClientOnDiskAndInMemory) {
    const std::string before = ReadBytes(drive_ / "DATA401.ZEL");
    const auto result = DeleteClientNames(data_);
    ASSERT_TRUE(result) << result.error().message;
    // Three records were unmarked; the second was already marked and is not counted.
    EXPECT_EQ(result.value(), 3);
    EXPECT_EQ(data_.CurrentNameDeleted, 1);

    ClientRecord first = SampleRecord("ALPHA ONE");
    first.Set(Field::ClientName, ScrambleName(first.Get(Field::ClientName)));
    first.Set(Field::NameDeleted, "1");
    EXPECT_EQ(Record(1), first.Raw());
    // A 65 + 3 = D, L 76 + 7 = S, P 80 + 7 = W, H 72 + 7 = O, and the blank stays.
    EXPECT_EQ(Record(1).substr(0, 9), "DSWOD RUH");
    EXPECT_EQ(Record(2), before.substr(321, 321)) << "an already deleted name is kept";
    EXPECT_EQ(Record(3).substr(0, 25), std::string(25, ' ')) << "a blank name stays blank";
    // Index 318 is byte 319, the name-deleted flag, and it is set even where the name was blank.
    EXPECT_EQ(Record(3)[318], '1');
    for (int slot = 1; slot <= 4; ++slot) {
        // Each table slot must hold exactly the bytes now on disk.
        EXPECT_EQ(data_.ClientTable[static_cast<std::size_t>(slot)].Raw(), Record(slot));
    }
}

TEST_F(DeleteNamesTest, ASecondRunFindsEveryNameDeletedAndWritesNothing) {
    ASSERT_TRUE(DeleteClientNames(data_));
    const std::string once = ReadBytes(drive_ / "DATA401.ZEL");
    const auto again = DeleteClientNames(data_);
    ASSERT_TRUE(again);
    // Every record is now marked, so the count is 0 and no byte of the file changes.
    EXPECT_EQ(again.value(), 0);
    EXPECT_EQ(ReadBytes(drive_ / "DATA401.ZEL"), once);
}

TEST(DeleteNames, ScramblesTheRecordsBeyondThe51stToo) {
    TempFolder drive;
    std::string bytes;
    for (int i = 1; i <= 53; ++i) {
        bytes += SampleRecord("CLIENT " + std::to_string(i)).Raw();
    }
    WriteBytes(drive / "DATA401.ZEL", bytes);
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));

    const auto result = DeleteClientNames(data);
    ASSERT_TRUE(result) << result.error().message;
    // All 53 records on disk are changed, though only 51 were loaded into slots.
    EXPECT_EQ(result.value(), 53);
    const std::string after = ReadBytes(drive / "DATA401.ZEL");
    ASSERT_EQ(after.size(), bytes.size());
    for (int i = 1; i <= 53; ++i) {
        const std::string record = after.substr((i - 1) * 321u, 321);
        EXPECT_EQ(record.substr(0, 25), ScrambleName(bytes.substr((i - 1) * 321u, 25))) << i;
        EXPECT_EQ(record[318], '1') << i;
        // The 293 bytes from age through the responses (bytes 26 to 318) stay as they were.
        EXPECT_EQ(record.substr(25, 293), bytes.substr((i - 1) * 321u + 25, 293)) << i;
    }
}

TEST_F(DeleteNamesTest, AnotherDiskInTheDriveIsRefusedAndKeepsItsRecords) {
    const std::string otherDisk =
        FileOf({SampleRecord("NEW DISK ONE"), SampleRecord("NEW DISK TWO"),
                SampleRecord("NEW DISK THREE"), SampleRecord("NEW DISK FOUR")});
    // A same-size file renamed over the loaded one, the way another disk would look.
    WriteBytes(drive_ / "swap", otherDisk);
    std::filesystem::rename(drive_ / "swap", drive_ / "DATA401.ZEL");
    const auto table = data_.ClientTable;

    const auto result = DeleteClientNames(data_);
    ASSERT_FALSE(result);
    // Refused as ChangedSinceLoaded: the other disk's names are kept, the table is untouched and
    // the name-deleted state stays 0.
    EXPECT_EQ(result.error().kind, FileErrorKind::ChangedSinceLoaded);
    EXPECT_EQ(ReadBytes(drive_ / "DATA401.ZEL"), otherDisk);
    EXPECT_EQ(data_.ClientTable, table);
    EXPECT_EQ(data_.CurrentNameDeleted, 0);
}

}  // namespace
}  // namespace zelj
