#pragma once

#include <optional>

#include "ClientData.h"
#include "platform/FileSteps.h"
#include "platform/Outcome.h"

namespace zelj {

// Whether a screen makes a new client or changes the current one.
enum class EditMode { NewClient, ExistingClient };

// How a commit ended.
struct EditCommit {
    enum class Result {
        Written,      // on the disk, and then in the table
        Refused,      // the write failed; table and count are as they were
        DiskChanged,  // the drive holds another client file: nothing written, table read again
    };
    Result result = Result::Written;
    FileError error{FileErrorKind::Other, {}};  // why the write failed, unless Written
    // DiskChanged only: set when the drive could not be read again, so the table is as
    // it was and the user must choose the drive again.
    std::optional<FileError> reloadError;

    explicit operator bool() const { return result == Result::Written; }
};

// One client being edited by one screen. The screen works on a copy of the record; the
// table changes only when the copy is committed (written to the disk first, then put
// into the table, and a new client counted), so a cancelled screen or a failed write
// leaves memory as the disk has it.
//
// A new client is the slot after the last client. Its identification and court history
// pass from screen to screen in that slot (Hold) and reach the disk with its answers.
class ClientEdit {
 public:
    explicit ClientEdit(ClientData& data, FileSteps& steps = SystemFileSteps());

    // A new client: the copy starts from what its slot holds, which an earlier screen of
    // the chain may have filled. An existing client: the copy of the current client.
    void Begin(EditMode mode);

    EditMode Mode() const { return mode_; }
    bool IsNew() const { return mode_ == EditMode::NewClient; }
    int Slot() const { return slot_; }
    ClientRecord& Record() { return record_; }
    const ClientRecord& Record() const { return record_; }

    // A new client's copy goes into its slot, which becomes the current client; nothing
    // is written: a later screen of the chain commits it.
    void Hold();
    // Writes the copy as the record of its slot; only once it is on the disk does the
    // table take it (and a new client raise ClientCount). When the drive holds another
    // client file, the table is read again from the drive.
    EditCommit Commit();
    // Drops the copy. A new client's slot is blanked and the first client (or none)
    // becomes current, as no client was added.
    void Revert();

 private:
    ClientData& data_;
    FileSteps& steps_;
    EditMode mode_ = EditMode::ExistingClient;
    int slot_ = 0;
    ClientRecord record_;
};

// Reads the client table again from the drive in use, after a write refused because the
// client file there is not the one loaded. On failure the table stays as it was.
Status ReadTableAgain(ClientData& data);

}  // namespace zelj
