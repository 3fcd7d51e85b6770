#include "DiskChange.h"

#include "ScreenHelpers.h"
#include "store/ClientFile.h"

namespace zelj {

void ReloadChangedDisk(AppState& state) {
    const std::string what =
        "The data disk in the drive is not the one the client list was read from, or its "
        "client file was changed by another program. Nothing was written to it.\n\n";
    Outcome<ClientFileContents> reloaded = [&] {
        const BusyPointer busy;
        return LoadAll(state.Clients, state.Clients.DataDrive);
    }();
    state.NamesChanged = true;
    if (!reloaded) {
        state.Ui.Show({"Data Disk Changed", BoxIcon::Exclamation, BoxButtons::OK,
                       what + "The disk in the drive cannot be read:\n" + reloaded.error().message +
                           "\n\nInsert the data disk and choose Select Data Drive in the "
                           "Options menu."});
        return;
    }
    state.Ui.Show({"Data Disk Changed", BoxIcon::Exclamation, BoxButtons::OK,
                   what + "The client list has been read again from the disk in the drive. "
                          "Check the client and make the change again."});
}

}  // namespace zelj
