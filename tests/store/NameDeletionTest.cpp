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
    EXPECT_EQ(ScrambleName("abc"), "dif");
    EXPECT_EQ(ScrambleName("AL  B"), "DS  I");
    EXPECT_EQ(ScrambleName("     "), "     ");
    EXPECT_EQ(ScrambleName(""), "");
    // Codes that would pass 255 stay; the nearest ones that do not are shifted.
    EXPECT_EQ(ScrambleName("\xF9\xFA\xFB\xFC\xFD\xFE\xFF"), "\xFC\xFA\xFE\xFC\xFD\xFE\xFF");
    for (int code = 33; code < 249; ++code) {
        const auto scrambled =
            static_cast<unsigned char>(ScrambleName(std::string(1, static_cast<char>(code)))[0]);
        EXPECT_NE(scrambled % 2, code % 2) << code;
    }
}

class DeleteNamesTest : public ::testing::Test {
 protected:
    void SetUp() override {
        WriteBytes(drive_ / "DATA401.ZEL",
                   FileOf({SampleRecord("ALPHA ONE"), SampleRecord("GONE", '2', "1"),
                           SampleRecord(""), SampleRecord("DELTA-4")}));
        ASSERT_TRUE(LoadAll(data_, drive_.path()));
    }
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
    EXPECT_EQ(result.value(), 3);
    EXPECT_EQ(data_.CurrentNameDeleted, 1);

    ClientRecord first = SampleRecord("ALPHA ONE");
    first.Set(Field::ClientName, ScrambleName(first.Get(Field::ClientName)));
    first.Set(Field::NameDeleted, "1");
    EXPECT_EQ(Record(1), first.Raw());
    EXPECT_EQ(Record(1).substr(0, 9), "DSWOD RUH");
    EXPECT_EQ(Record(2), before.substr(321, 321)) << "an already deleted name is kept";
    EXPECT_EQ(Record(3).substr(0, 25), std::string(25, ' ')) << "a blank name stays blank";
    EXPECT_EQ(Record(3)[318], '1');
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(data_.ClientTable[static_cast<std::size_t>(slot)].Raw(), Record(slot));
    }
}

TEST_F(DeleteNamesTest, ASecondRunFindsEveryNameDeletedAndWritesNothing) {
    ASSERT_TRUE(DeleteClientNames(data_));
    const std::string once = ReadBytes(drive_ / "DATA401.ZEL");
    const auto again = DeleteClientNames(data_);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), 0);
    EXPECT_EQ(ReadBytes(drive_ / "DATA401.ZEL"), once);
}

TEST_F(DeleteNamesTest, AFailurePartWayLeavesMemoryMatchingTheDiskSoARerunFinishes) {
    // The disk lost all but its first record: slot 1 can be written, slot 3 cannot.
    const std::string original = ReadBytes(drive_ / "DATA401.ZEL");
    std::filesystem::resize_file(drive_ / "DATA401.ZEL", 321);
    const auto failed = DeleteClientNames(data_);
    ASSERT_FALSE(failed);
    EXPECT_EQ(data_.ClientTable[1].Get(Field::NameDeleted), "1");
    EXPECT_EQ(data_.ClientTable[3].Get(Field::NameDeleted), "0");
    EXPECT_EQ(data_.ClientTable[4].Get(Field::ClientName).substr(0, 7), "DELTA-4");

    WriteBytes(drive_ / "DATA401.ZEL", ReadBytes(drive_ / "DATA401.ZEL") + original.substr(321));
    const auto rerun = DeleteClientNames(data_);
    ASSERT_TRUE(rerun);
    EXPECT_EQ(rerun.value(), 2);
    EXPECT_EQ(Record(1).substr(0, 9), "DSWOD RUH") << "scrambled once only";
    EXPECT_EQ(Record(4).substr(0, 7), ScrambleName("DELTA-4"));
}

}  // namespace
}  // namespace zelj
