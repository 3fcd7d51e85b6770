// A record write cut by a power cut or a pulled stick at any step, with whatever the cut
// does to what was not yet on the device: the client file read afterwards is the file
// as it was or as it is after, whole.
#include <gtest/gtest.h>

#include <functional>

#include "CuttingFileSteps.h"
#include "StoreFixtures.h"
#include "store/ClientFile.h"
#include "store/NameDeletion.h"

namespace zelj {
namespace {

using testing::CuttingFileSteps;
using testing::FileOf;
using testing::PowerCutLoss;
using testing::ReadBytes;
using testing::SampleRecord;
using testing::TempFolder;
using testing::WriteBytes;

// Each operation changes the loaded table and writes through the given steps. It returns whether
// the write reported success.
struct Operation {
    const char* name;
    std::function<bool(ClientData&, FileSteps&)> run;  // true when it reported success
};

const Operation kOperations[] = {
    {"an edited record",
     [](ClientData& data, FileSteps& steps) {
         // Slot 2 holds a loaded client, so this replaces an existing record.
         data.ClientTable[2] = SampleRecord("EDITED NAME", '2');
         return WriteOne(data, 2, steps).ok();
     }},
    {"a new client appended",
     [](ClientData& data, FileSteps& steps) {
         // Slot 4 is one past the three loaded clients, so this appends a record.
         data.ClientTable[4] = SampleRecord("NEW CLIENT", '1');
         return WriteOne(data, 4, steps).ok();
     }},
    {"every name deleted",
     [](ClientData& data, FileSteps& steps) { return DeleteClientNames(data, steps).ok(); }},
};

// The three fates of data not yet flushed are each tried with and without losing renames, giving
// six losses per cut.
const PowerCutLoss kLosses[] = {
    {PowerCutLoss::Unflushed::Kept, false}, {PowerCutLoss::Unflushed::Torn, false},
    {PowerCutLoss::Unflushed::Lost, false}, {PowerCutLoss::Unflushed::Kept, true},
    {PowerCutLoss::Unflushed::Torn, true},  {PowerCutLoss::Unflushed::Lost, true},
};

const std::string kBefore =
    FileOf({SampleRecord("ALPHA ONE"), SampleRecord("BRAVO TWO"), SampleRecord("CHARLIE 3")});

// The file after the operation ran to its end without a cut.
std::string FileAfter(const Operation& operation) {
    TempFolder drive;
    WriteBytes(drive / "DATA401.ZEL", kBefore);
    ClientData data;
    EXPECT_TRUE(LoadAll(data, drive.path()));
    // The reference outcome is written through SystemFileSteps with no cut.
    EXPECT_TRUE(operation.run(data, SystemFileSteps())) << operation.name;
    return ReadBytes(drive / "DATA401.ZEL");
}

TEST(ClientFileCrash, ACutAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    for (const auto& operation : kOperations) {
        const std::string after = FileAfter(operation);
        // If an operation left the file unchanged, the old and new outcomes could not be told
        // apart.
        ASSERT_NE(after, kBefore) << operation.name;
        bool reachedTheEnd = false;
        // The cut point moves one step later each round until a run finishes before it is reached.
        // Every loss is applied at each cut point.
        for (int steps = 0; !reachedTheEnd; ++steps) {
            for (const auto& loss : kLosses) {
                const std::string at = std::string(operation.name) + ", cut after step " +
                                       std::to_string(steps) + ", loss " +
                                       std::to_string(static_cast<int>(loss.unflushed)) +
                                       (loss.renamesLost ? " with the rename" : "");
                TempFolder drive;
                WriteBytes(drive / "DATA401.ZEL", kBefore);
                ClientData data;
                ASSERT_TRUE(LoadAll(data, drive.path()));
                CuttingFileSteps cutting(steps);

                const bool reported = operation.run(data, cutting);
                // WasCut false means the operation finished all its steps before the cut point.
                reachedTheEnd = !cutting.WasCut();
                cutting.PowerCut(loss);

                ClientData reloaded;
                ASSERT_TRUE(LoadAll(reloaded, drive.path())) << at;
                const std::string found = ReadBytes(drive / "DATA401.ZEL");
                EXPECT_TRUE(found == kBefore || found == after) << at;
                // Success must be reported exactly when the run was not cut, and a reported
                // success must survive every loss.
                EXPECT_EQ(reported, reachedTheEnd) << at;
                if (reported) {
                    EXPECT_EQ(found, after) << at << ": a write reported done was lost";
                }
            }
            // A limit of 20 steps stops the loop if an operation never finishes.
            ASSERT_LT(steps, 20) << operation.name << " never ends";
        }
    }
}

TEST(ClientFileCrash, AFailedWriteLeavesTableAndFileAsTheyWereAndCanBeRepeated) {
    TempFolder drive;
    WriteBytes(drive / "DATA401.ZEL", kBefore);
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));
    // The test expects the deletion to fail with these steps and the new file to be left behind
    // for cleanup.
    CuttingFileSteps failsAtTheRename(5, true);

    const auto failed = DeleteClientNames(data, failsAtTheRename);
    ASSERT_FALSE(failed);
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), kBefore);
    EXPECT_EQ(data.ClientTable[1], SampleRecord("ALPHA ONE"));
    // The failed deletion leaves CurrentNameDeleted at 0, like the table and the file.
    EXPECT_EQ(data.CurrentNameDeleted, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.path()), {}), 1)
        << "the new file is removed";

    // With the default steps the same call succeeds, reports all three names deleted, and stores
    // the scrambled "ALPHA ONE" in the first nine bytes of the file.
    const auto rerun = DeleteClientNames(data);
    ASSERT_TRUE(rerun) << rerun.error().message;
    EXPECT_EQ(rerun.value(), 3);
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL").substr(0, 9), ScrambleName("ALPHA ONE"));
}

}  // namespace
}  // namespace zelj
