#include "ClientWrite.h"

#include "DiskChange.h"
#include "ScreenHelpers.h"
#include "store/ClientFile.h"

namespace zelj {
namespace {

std::string RetryText(const AppState& state, const FileError& error) {
    switch (error.kind) {
        case FileErrorKind::NotFound:
            return "Data diskette not found!\n\nInsert data diskette in drive " +
                   state.Clients.DataDrive.string() + " to continue.";
        case FileErrorKind::WriteProtected:
            return "Data disk write protected!\n\nSet the data disk to writable and replace in "
                   "drive.";
        case FileErrorKind::ChangedSinceLoaded:  // never offered for retry
        case FileErrorKind::Other:
            break;
    }
    return "The client could not be written to the data disk:\n" + error.message +
           "\n\nCheck the data disk, then press OK to try again.";
}

}  // namespace

ClientWrite WriteCurrentClient(AppState& state) {
    for (;;) {
        const Status written = [&] {
            const BusyPointer busy;
            return WriteOne(state.Clients, state.Clients.CurrentClient);
        }();
        if (written) {
            return ClientWrite::Written;
        }
        if (written.error().kind == FileErrorKind::ChangedSinceLoaded) {
            ReloadChangedDisk(state);
            return ClientWrite::DiskChanged;
        }
        const auto answer =
            state.Ui.Show({"Data Disk Error", BoxIcon::Critical, BoxButtons::OKCancel,
                           RetryText(state, written.error())});
        if (answer != BoxAnswer::OK) {
            return ClientWrite::GivenUp;
        }
    }
}

}  // namespace zelj
