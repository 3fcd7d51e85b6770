/*
 * Checks loading the client file into the in-memory table and writing single records back. LoadAll
 * finds or creates the file on a drive, counts 321-byte records by its rounded length and fills
 * table slots 1 to 51. WriteOne then rewrites or appends one slot at its offset, and refuses when
 * the file on disk is no longer the one loaded. ClearCurrent blanks the current slot before a new
 * client is entered, and the test files are SampleRecord bytes placed end to end.
 */
#include "store/ClientFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "StoreFixtures.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::FileOf;
using testing::ReadBytes;
using testing::SampleRecord;
using testing::TempFolder;
using testing::WriteBytes;

// With no file on the drive, loading creates an empty one under the upper-case name and keeps both
// the drive and the full path for later writes.
TEST(LoadAll, CreatesAnAbsentFileEmptyAndLoadsNoClients) {
    TempFolder drive;
    ClientData data;
    const auto loaded = LoadAll(data, drive.path());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(data.ClientCount, 0);
    EXPECT_EQ(data.CurrentClient, 0);
    EXPECT_EQ(data.DataDrive, drive.path());
    EXPECT_EQ(data.DataFilePath, drive / "DATA401.ZEL");
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), "");
}

TEST(LoadAll, CountsRecordsByTheFileLengthRoundedToTheNearestRecord) {
    const std::string three =
        FileOf({SampleRecord("ONE"), SampleRecord("TWO"), SampleRecord("THREE")});
    struct Case {
        const char* name;
        std::string bytes;
        int clients;
    };
    // Records are counted as (length + 160) / 321: 2 × 321 + 160 = 802 gives 962 / 321 = 2, while
    // 803 gives 963 / 321 = 3, so a tail counts once it holds more than half a record.
    const Case cases[] = {
        {"empty file", "", 0},
        {"exactly three records", three, 3},
        {"160 stray bytes are dropped", three.substr(0, 2 * 321 + 160), 2},
        {"161 bytes make a last record", three.substr(0, 2 * 321 + 161), 3},
    };
    for (const auto& c : cases) {
        TempFolder drive;
        WriteBytes(drive / "DATA401.ZEL", c.bytes);
        ClientData data;
        ASSERT_TRUE(LoadAll(data, drive.path())) << c.name;
        EXPECT_EQ(data.ClientCount, c.clients) << c.name;
        // The first loaded client becomes current; with none, the current slot is 0.
        EXPECT_EQ(data.CurrentClient, c.clients > 0 ? 1 : 0) << c.name;
        // Loading only reads, so even a partial tail stays on disk as it was.
        EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), c.bytes) << c.name << ": file was changed";
    }
}

TEST(LoadAll, FillsTheSlotsInRecordOrderAndBlanksTheTailOfAPartialRecord) {
    TempFolder drive;
    const std::string bytes =
        FileOf({SampleRecord("ONE"), SampleRecord("TWO"), SampleRecord("THREE")});
    // The third record is cut after 200 bytes: its slot takes those 200 bytes and the remaining
    // 121 are blanks.
    WriteBytes(drive / "DATA401.ZEL", bytes.substr(0, 2 * 321 + 200));
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));
    EXPECT_EQ(data.ClientTable[1].Get(Field::ClientName).substr(0, 3), "ONE");
    EXPECT_EQ(data.ClientTable[2].Get(Field::ClientName).substr(0, 3), "TWO");
    const std::string third(data.ClientTable[3].Raw());
    EXPECT_EQ(third.substr(0, 200), bytes.substr(2 * 321, 200));
    EXPECT_EQ(third.substr(200), std::string(121, ' '));
    // Loading never fills slot 0, because clients are counted from slot 1.
    EXPECT_EQ(data.ClientTable[0], ClientRecord());
}

// With 53 records on disk only slots 1 to 51 are filled, recordsOnDisk still says 53, and the file
// is not cut.
TEST(LoadAll, ShowsTheFirst51OfALongerFileAndSaysHowManyItHolds) {
    TempFolder drive;
    std::string bytes;
    for (int i = 1; i <= 53; ++i) {
        bytes += SampleRecord("CLIENT " + std::to_string(i)).Raw();
    }
    WriteBytes(drive / "DATA401.ZEL", bytes);
    ClientData data;
    const auto loaded = LoadAll(data, drive.path());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(data.ClientCount, 51);
    EXPECT_EQ(loaded.value().recordsOnDisk, 53);
    EXPECT_TRUE(loaded.value().HoldsMoreThanTable());
    EXPECT_EQ(data.ClientTable[51].Get(Field::ClientName).substr(0, 9), "CLIENT 51");
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), bytes);
}

TEST(LoadAll, FindsAFileNamedInLowerCaseAndCreatesNewOnesInUpperCase) {
    TempFolder drive;
    // Only a lower-case file exists, so loading uses it as found and creates no upper-case one
    // beside it.
    WriteBytes(drive / "data401.zel", FileOf({SampleRecord("LOWER")}));
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));
    EXPECT_EQ(data.ClientCount, 1);
    EXPECT_EQ(data.DataFilePath, drive / "data401.zel");
    EXPECT_FALSE(std::filesystem::exists(drive / "DATA401.ZEL"));
}

TEST(LoadAll, AMissingDriveIsNotFoundAndLeavesTheTableAsItWas) {
    TempFolder drive;
    WriteBytes(drive / "DATA401.ZEL", FileOf({SampleRecord("KEPT")}));
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));
    // A copy of the loaded state, to show that a failed load changes nothing.
    const ClientData before = data;

    // A folder that does not exist fails as NotFound, and the slots, count and path are left as
    // they were.
    const auto failed = LoadAll(data, drive / "no-such-stick");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, FileErrorKind::NotFound);
    EXPECT_EQ(data.ClientTable, before.ClientTable);
    EXPECT_EQ(data.ClientCount, 1);
    EXPECT_EQ(data.DataFilePath, before.DataFilePath);
}

// Each test starts from a three-record file that is already loaded, so the table matches the disk
// until a test changes one side.
class WriteOneTest : public ::testing::Test {
 protected:
    void SetUp() override {
        original_ = FileOf({SampleRecord("ONE"), SampleRecord("TWO"), SampleRecord("THREE")});
        WriteBytes(drive_ / "DATA401.ZEL", original_);
        ASSERT_TRUE(LoadAll(data_, drive_.path()));
    }
    std::string FileBytes() const { return ReadBytes(drive_ / "DATA401.ZEL"); }

    TempFolder drive_;
    ClientData data_;
    std::string original_;
};

TEST_F(WriteOneTest, RewritesOnlyItsOwnRecord) {
    data_.CurrentClient = 2;
    data_.Current().Set(Field::ClientName, "CHANGED");
    data_.ClientTable[3].Set(Field::ClientName, "NOT WRITTEN");  // changed in memory only
    ASSERT_TRUE(WriteOne(data_, 2));
    const std::string bytes = FileBytes();
    // The file keeps three records. Bytes 321 to 641 hold the new record 2, and the records on
    // either side are untouched, so slot 3's unsaved change is not written.
    EXPECT_EQ(bytes.size(), 3u * 321);
    EXPECT_EQ(bytes.substr(0, 321), original_.substr(0, 321));
    EXPECT_EQ(bytes.substr(321, 321), data_.ClientTable[2].Raw());
    EXPECT_EQ(bytes.substr(642), original_.substr(642));
}

TEST_F(WriteOneTest, AppendsTheNextNewClient) {
    // Slot ClientCount + 1 is the next new client; clearing it keeps only the paragraph variant
    // before the name is set.
    data_.CurrentClient = data_.ClientCount + 1;
    ClearCurrent(data_);
    data_.Current().Set(Field::ClientName, "FOURTH");
    ASSERT_TRUE(WriteOne(data_, 4));
    // Writing slot 4 of a three-record file appends exactly one record, starting at byte 963.
    EXPECT_EQ(FileBytes(), original_ + std::string(data_.ClientTable[4].Raw()));
}

TEST_F(WriteOneTest, KeepsTheFileModeAndLeavesNoOtherFileBehind) {
    namespace fs = std::filesystem;
    // An unusual mode (owner read-write, group read), so a write that lost the mode would show.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(drive_ / "DATA401.ZEL", mode);
    data_.ClientTable[1].Set(Field::ClientName, "CHANGED");
    ASSERT_TRUE(WriteOne(data_, 1));
    EXPECT_EQ(fs::status(drive_ / "DATA401.ZEL").permissions(), mode);
    // The folder holds a single entry after the write, so no second file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(drive_.path()), {}), 1);
}

TEST_F(WriteOneTest, RefusesToLeaveAGapOfMissingRecords) {
    // Slot 5 would leave slot 4 missing, so it is refused as Other and the file stays as loaded.
    // Slot 52 lies past the table and throws instead of returning an error.
    const auto result = WriteOne(data_, 5);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, FileErrorKind::Other);
    EXPECT_EQ(FileBytes(), original_);
    EXPECT_THROW((void)WriteOne(data_, 52), std::out_of_range);
}

TEST_F(WriteOneTest, AProtectedDriveGivesWriteProtectedAndChangesNothing) {
    data_.ClientTable[1].Set(Field::ClientName, "CHANGED");
    // Writes to the drive folder are blocked, and the write runs without privileges so the block
    // is enforced. The lambda returns 0 only when the write failed as WriteProtected.
    testing::MakeReadOnly(drive_.path());
    const int status = testing::RunUnprivileged([&] {
        const auto result = WriteOne(data_, 1);
        return !result && result.error().kind == FileErrorKind::WriteProtected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileBytes(), original_);
}

TEST_F(WriteOneTest, ARemovedDiskIsNotFound) {
    // The file is gone from under the loaded table: the write must report NotFound and must not
    // create a new file.
    std::filesystem::remove(drive_ / "DATA401.ZEL");
    const auto result = WriteOne(data_, 1);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, FileErrorKind::NotFound);
    EXPECT_FALSE(std::filesystem::exists(drive_ / "DATA401.ZEL"));
}

// Another disk in the drive, or the file changed by another program since it was
// loaded: the write is refused and neither file nor table changes.
TEST_F(WriteOneTest, RefusesAFileThatIsNotTheOneLoaded) {
    const std::string otherDisk =
        FileOf({SampleRecord("NEW DISK A"), SampleRecord("NEW DISK B"), SampleRecord("NEW C")});
    struct Case {
        const char* name;
        // Each change edits the loaded file behind the table's back and returns what the disk then
        // holds, for comparison after the refused write.
        std::function<std::string(const std::filesystem::path&)> change;  // returns new bytes
    };
    const Case cases[] = {
        {"another disk of the same size",
         [&](const std::filesystem::path& file) {
             // Writing elsewhere and renaming over the file gives a new file of the same length,
             // the way another disk would look.
             WriteBytes(file.parent_path() / "swap", otherDisk);
             std::filesystem::rename(file.parent_path() / "swap", file);
             return otherDisk;
         }},
        {"a record added to the same file",
         [&](const std::filesystem::path& file) {
             // Only the length changes; record 2's bytes are still as loaded.
             const std::string grown = ReadBytes(file) + std::string(SampleRecord("EXTRA").Raw());
             WriteBytes(file, grown);
             return grown;
         }},
        {"the record itself changed in place",
         [&](const std::filesystem::path& file) {
             std::string changed = ReadBytes(file);
             // The first five bytes of record 2 change, the very record about to be written, and
             // the length stays the same.
             changed.replace(321, 5, "OTHER");
             WriteBytes(file, changed);
             return changed;
         }},
    };
    for (const auto& c : cases) {
        TempFolder drive;
        WriteBytes(drive / "DATA401.ZEL", original_);
        ClientData data;
        ASSERT_TRUE(LoadAll(data, drive.path()));
        const std::string onDisk = c.change(drive / "DATA401.ZEL");
        data.ClientTable[2].Set(Field::ClientName, "EDITED");
        // The table as it stood with the unsaved edit, to show that a refused write neither
        // reloads nor alters it.
        const auto table = data.ClientTable;

        const auto result = WriteOne(data, 2);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind, FileErrorKind::ChangedSinceLoaded) << c.name;
        EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), onDisk) << c.name;
        EXPECT_EQ(data.ClientTable, table) << c.name;
    }
}

TEST_F(WriteOneTest, KeepsAnotherRecordChangedOnTheDiskAndWritesAgainAfterItself) {
    std::string changed = original_;
    changed.replace(642, 5, "OTHER");  // record 3, by another program
    WriteBytes(drive_ / "DATA401.ZEL", changed);
    data_.ClientTable[1].Set(Field::ClientName, "FIRST EDIT");
    // A change to record 3 on disk does not block a write of record 1, and that change survives.
    ASSERT_TRUE(WriteOne(data_, 1));
    data_.ClientTable[1].Set(Field::ClientName, "SECOND EDIT");
    // A second write of the same record must succeed, so the first write's own bytes are not taken
    // for a change by another program.
    const auto again = WriteOne(data_, 1);
    ASSERT_TRUE(again) << again.error().message;
    data_.CurrentClient = 4;
    ClearCurrent(data_);
    data_.Current().Set(Field::ClientName, "NEW CLIENT");
    ASSERT_TRUE(WriteOne(data_, 4));
    data_.Current().Set(Field::Age, "16");
    ASSERT_TRUE(WriteOne(data_, 4)) << "the appended record is known as written";

    const std::string bytes = FileBytes();
    EXPECT_EQ(bytes.substr(0, 321), data_.ClientTable[1].Raw());
    // Bytes 321 to 962 are records 2 and 3 as on disk, including the other program's OTHER, not
    // the table's copy of record 3.
    EXPECT_EQ(bytes.substr(321, 642), changed.substr(321, 642));
    EXPECT_EQ(bytes.substr(963), data_.ClientTable[4].Raw());
}

// Only the current slot is blanked, and its last byte, the paragraph variant '2' from
// SampleRecord, stays.
TEST(ClearCurrent, BlanksTheCurrentSlotButItsParagraphVariant) {
    ClientData data;
    data.ClientTable[2] = SampleRecord("SOMEONE");
    data.ClientTable[1] = SampleRecord("OTHER");
    data.CurrentClient = 2;
    ClearCurrent(data);
    EXPECT_EQ(data.ClientTable[2].Raw(), std::string(320, ' ') + "2");
    EXPECT_EQ(data.ClientTable[1], SampleRecord("OTHER"));
}

}  // namespace
}  // namespace zelj
