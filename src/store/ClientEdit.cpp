/*
 * Keeps one client's edits in a private copy and moves them into the shared table only through
 * Hold, Commit or Revert. Begin picks the slot and takes the copy. Commit places the copy in the
 * slot so that WriteOne can check and rewrite the disk, then either keeps it or restores the slot.
 * When the drive holds another file, it reloads the whole table through LoadAll.
 */
#include "ClientEdit.h"

#include "ClientFile.h"

namespace zelj {

ClientEdit::ClientEdit(ClientData& data, FileSteps& steps) : data_(data), steps_(steps) {}

void ClientEdit::Begin(EditMode mode) {
    mode_ = mode;
    // With 3 clients a new client gets slot 4, one past the last; an existing client edits the
    // current slot.
    slot_ = IsNew() ? data_.ClientCount + 1 : data_.CurrentClient;
    record_ = data_.ClientTable.at(static_cast<std::size_t>(slot_));
}

void ClientEdit::Hold() {
    data_.ClientTable.at(static_cast<std::size_t>(slot_)) = record_;
    data_.CurrentClient = slot_;
}

EditCommit ClientEdit::Commit() {
    // WriteOne writes what the table's slot holds, so the copy stands there for the
    // write and the slot is put back when the write fails.
    ClientRecord& inTable = data_.ClientTable.at(static_cast<std::size_t>(slot_));
    const ClientRecord before = inTable;
    inTable = record_;
    const Status written = WriteOne(data_, slot_, steps_);
    if (written) {
        data_.CurrentClient = slot_;
        if (IsNew()) {
            ++data_.ClientCount;
            mode_ = EditMode::ExistingClient;  // committed again, it is counted once
        }
        return {};
    }
    // The slot gets back its bytes from before, so the table again matches what the disk holds.
    inTable = before;
    if (written.error().kind != FileErrorKind::ChangedSinceLoaded) {
        return {EditCommit::Result::Refused, written.error(), std::nullopt};
    }
    EditCommit changed{EditCommit::Result::DiskChanged, written.error(), std::nullopt};
    if (const Status reloaded = ReadTableAgain(data_); !reloaded) {
        changed.reloadError = reloaded.error();
    }
    return changed;
}

void ClientEdit::Revert() {
    record_ = data_.ClientTable.at(static_cast<std::size_t>(slot_));
    if (IsNew()) {
        data_.ClientTable.at(static_cast<std::size_t>(slot_)).ClearAllButParagraphVariant();
        data_.MakeFirstClientCurrent();
    }
}

Status ReadTableAgain(ClientData& data) {
    // Copied because LoadAll hands the path on to FillTable, which assigns DataDrive, so the
    // argument is not a reference into the data being replaced.
    const std::filesystem::path drive = data.DataDrive;
    auto loaded = LoadAll(data, drive);
    if (!loaded) {
        return loaded.error();
    }
    return Success();
}

}  // namespace zelj
