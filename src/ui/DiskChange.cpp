/*
 * Tells the user that a write was refused because the drive holds a different or altered client
 * file. ReloadChangedDisk first reads the table again under a busy pointer, then passes any read
 * error on to TellDiskChanged, which picks one of two messages.
 */
#include "DiskChange.h"

#include "ScreenHelpers.h"
#include "store/ClientEdit.h"

namespace zelj {

void TellDiskChanged(AppState& state, const std::optional<FileError>& reloadError) {
    const std::string what =
        "The data disk in the drive is not the one the client list was read from, or its "
        "client file was changed by another program. Nothing was written to it.\n\n";
    // The signal goes out before the box is shown, so the main menu rebuilds its client list from
    // whatever the table holds now.
    state.NotifyClientsChanged();
    // With a read error the user is told to choose the drive again, and the second message is not
    // shown.
    if (reloadError) {
        state.Ui.Show({"Data Disk Changed", BoxIcon::Exclamation, BoxButtons::OK,
                       what + "The disk in the drive cannot be read:\n" + reloadError->message +
                           "\n\nInsert the data disk and choose Select Data Drive in the "
                           "Options menu."});
        return;
    }
    state.Ui.Show({"Data Disk Changed", BoxIcon::Exclamation, BoxButtons::OK,
                   what + "The client list has been read again from the disk in the drive. "
                          "Check the client and make the change again."});
}

void ReloadChangedDisk(AppState& state) {
    const Status reloaded = [&] {
        const BusyPointer busy;
        return ReadTableAgain(state.Clients);
    }();
    // A successful reload passes no error, which gives the message that the list was read again.
    TellDiskChanged(state, reloaded ? std::nullopt : std::optional<FileError>(reloaded.error()));
}

}  // namespace zelj
