/*
 * Tests ClientEdit. Begin picks a slot, which is the current client for an edit or the one after
 * the loaded clients for a new client, and hands out a copy of its record. Commit writes that copy
 * and changes the table only if the write succeeds. If another disk is found, Commit takes that
 * disk's contents into the table instead. Revert drops the copy. Hold keeps a new client's record
 * in its slot for the next screen without writing or counting it.
 */
#include "store/ClientEdit.h"

#include <gtest/gtest.h>

#include <string>

#include "CuttingFileSteps.h"
#include "StoreFixtures.h"
#include "store/ClientFile.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::CuttingFileSteps;
using testing::FileOf;
using testing::ReadBytes;
using testing::SampleRecord;
using testing::TempFolder;
using testing::WriteBytes;

// The name field is fixed width, so trailing blanks are cut. For an all-blank field,
// find_last_not_of gives npos, npos + 1 wraps to 0, and the result is "".
std::string NameIn(const ClientData& data, int slot) {
    const std::string name =
        data.ClientTable.at(static_cast<std::size_t>(slot)).Text(Field::ClientName);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

// A drive of two clients, client 2 current, and the outcome each way of ending an edit
// leaves in the table and on the disk.
TEST(ClientEdit, EndsInTheTableOnlyWhatReachedTheDisk) {
    const std::string twoClients = FileOf({SampleRecord("ONE"), SampleRecord("TWO")});
    const std::string otherDisk = FileOf({SampleRecord("OTHER DISK")});
    enum class End { Commit, CommitRefused, CommitDiskSwapped, Revert };
    struct Case {
        const char* name;
        EditMode mode;
        End end;
        EditCommit::Result result;
        std::string fileAfter;  // empty: the file as it was
        int countAfter;
        int currentAfter;
        const char* slot1Name;  // the names the slots hold after, "" for none
        const char* slot2Name;
        const char* slot3Name;
    };
    const std::string edited = FileOf({SampleRecord("ONE"), SampleRecord("EDITED")});
    // The expected new record is the held slot 3 with its ParagraphVariant "3" kept and its name
    // changed. Its raw bytes appended to the two-client file give the expected file.
    ClientRecord heldThenEdited;
    heldThenEdited.Set(Field::ClientName, "EDITED");
    heldThenEdited.Set(Field::ParagraphVariant, "3");
    const std::string added = twoClients + std::string(heldThenEdited.Raw());
    // A refused write leaves the file and the table untouched, and a swapped disk leaves the table
    // holding that disk's single client. A reverted new client clears slot 3's name and moves the
    // current client to 1.
    const Case cases[] = {
        {"edit, committed", EditMode::ExistingClient, End::Commit, EditCommit::Result::Written,
         edited, 2, 2, "ONE", "EDITED", "HELD"},
        {"new, committed", EditMode::NewClient, End::Commit, EditCommit::Result::Written, added, 3,
         3, "ONE", "TWO", "EDITED"},
        {"edit, write fails", EditMode::ExistingClient, End::CommitRefused,
         EditCommit::Result::Refused, "", 2, 2, "ONE", "TWO", "HELD"},
        {"new, write fails", EditMode::NewClient, End::CommitRefused, EditCommit::Result::Refused,
         "", 2, 2, "ONE", "TWO", "HELD"},
        {"edit, another disk in the drive", EditMode::ExistingClient, End::CommitDiskSwapped,
         EditCommit::Result::DiskChanged, otherDisk, 1, 1, "OTHER DISK", "", ""},
        {"new, another disk in the drive", EditMode::NewClient, End::CommitDiskSwapped,
         EditCommit::Result::DiskChanged, otherDisk, 1, 1, "OTHER DISK", "", ""},
        {"edit, reverted", EditMode::ExistingClient, End::Revert, EditCommit::Result::Written, "",
         2, 2, "ONE", "TWO", "HELD"},
        {"new, reverted", EditMode::NewClient, End::Revert, EditCommit::Result::Written, "", 2, 1,
         "ONE", "TWO", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder drive;
        const auto file = drive / "DATA401.ZEL";
        WriteBytes(file, twoClients);
        ClientData data;
        ASSERT_TRUE(LoadAll(data, drive.path()));
        data.CurrentClient = 2;
        // A new client's identification, held by the screen before.
        data.ClientTable[3].Set(Field::ClientName, "HELD");
        data.ClientTable[3].Set(Field::ParagraphVariant, "3");

        CuttingFileSteps failing(0, true);
        // Only the refused case writes through the failing steps; all others use SystemFileSteps.
        ClientEdit edit(data, c.end == End::CommitRefused ? static_cast<FileSteps&>(failing)
                                                          : SystemFileSteps());
        edit.Begin(c.mode);
        // A new client goes to slot 3, one past the two loaded clients, and an edit goes to the
        // current client, 2.
        EXPECT_EQ(edit.Slot(), c.mode == EditMode::NewClient ? 3 : 2);
        // Because the field is fixed width, the first four characters of "TWO" include a padding
        // blank.
        EXPECT_EQ(edit.Record().Text(Field::ClientName).substr(0, 4),
                  c.mode == EditMode::NewClient ? "HELD" : "TWO ");
        const ClientRecord slotBefore = data.ClientTable[static_cast<std::size_t>(edit.Slot())];
        edit.Record().Set(Field::ClientName, "EDITED");
        // The copy is the screen's: the table does not see it before the end.
        EXPECT_EQ(data.ClientTable[static_cast<std::size_t>(edit.Slot())], slotBefore);

        if (c.end == End::CommitDiskSwapped) {
            // Writing a separate file and renaming it over DATA401.ZEL puts a different file at
            // the path before Commit runs.
            WriteBytes(drive / "swap", otherDisk);
            std::filesystem::rename(drive / "swap", file);
        }
        if (c.end == End::Revert) {
            edit.Revert();
        } else {
            const EditCommit commit = edit.Commit();
            EXPECT_EQ(commit.result, c.result);
            // An EditCommit converts to true exactly when its result is Written.
            EXPECT_EQ(static_cast<bool>(commit), c.result == EditCommit::Result::Written);
            // Even a swapped disk leaves no reload error, since the other disk's file loads.
            EXPECT_FALSE(commit.reloadError.has_value());
            if (c.result != EditCommit::Result::Written) {
                EXPECT_FALSE(commit.error.message.empty());
            }
        }
        // An empty expected text stands for the two-client file, unchanged.
        EXPECT_EQ(ReadBytes(file), c.fileAfter.empty() ? twoClients : c.fileAfter);
        EXPECT_EQ(data.ClientCount, c.countAfter);
        EXPECT_EQ(data.CurrentClient, c.currentAfter);
        EXPECT_EQ(NameIn(data, 1), c.slot1Name);
        EXPECT_EQ(NameIn(data, 2), c.slot2Name);
        EXPECT_EQ(NameIn(data, 3), c.slot3Name);
        if (c.end == End::Revert && c.mode == EditMode::NewClient) {
            // A reverted new client loses its edited name, yet slot 3 keeps the held
            // ParagraphVariant.
            EXPECT_EQ(data.ClientTable[3].Get(Field::ParagraphVariant), "3");
        }
    }
}

// The new client's data passes from screen to screen in its slot, and is counted once
// however often its record is stored.
TEST(ClientEdit, ANewClientIsHeldThenCommittedAndCountedOnce) {
    TempFolder drive;
    WriteBytes(drive / "DATA401.ZEL", FileOf({SampleRecord("ONE")}));
    ClientData data;
    ASSERT_TRUE(LoadAll(data, drive.path()));

    ClientEdit identification(data);
    identification.Begin(EditMode::NewClient);
    identification.Record() = SampleRecord("NEW CLIENT", '0');
    identification.Hold();
    // Hold moves the current client to the new slot 2 but neither counts the client nor writes the
    // file, whose size stays that of one record.
    EXPECT_EQ(data.CurrentClient, 2);
    EXPECT_EQ(data.ClientCount, 1);
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL").size(), 321u);

    ClientEdit answers(data);
    answers.Begin(EditMode::NewClient);
    EXPECT_EQ(NameIn(data, 2), "NEW CLIENT");
    // A second ClientEdit started for a new client begins from the record held in slot 2.
    EXPECT_EQ(answers.Record(), data.ClientTable[2]);
    answers.Record().SetResponse(1, '2');
    ASSERT_TRUE(answers.Commit());
    // Committing twice stores the same record again, so the count rises only once, from 1 to 2.
    ASSERT_TRUE(answers.Commit());
    EXPECT_EQ(data.ClientCount, 2);
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), FileOf({SampleRecord("ONE"), answers.Record()}));
}

}  // namespace
}  // namespace zelj
