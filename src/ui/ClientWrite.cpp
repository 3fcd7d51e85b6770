/*
 * Stores a client's edit copy in a retry loop. CommitClient runs ClientEdit::Commit under a busy
 * pointer. When the write is refused, it asks the RetryQuestion, whose default shows a critical
 * box with wording chosen by the error kind.
 */
#include "ClientWrite.h"

#include "DiskChange.h"
#include "ScreenHelpers.h"

namespace zelj {
namespace {

std::string RetryText(const AppState& state, const FileError& error) {
    // NotFound and WriteProtected have their own wording; ChangedSinceLoaded and Other fall
    // through to the general text, which carries the error's message.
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

bool AskDataDiskRetry(AppState& state, const FileError& error) {
    return state.Ui.Show({"Data Disk Error", BoxIcon::Critical, BoxButtons::OKCancel,
                          RetryText(state, error)}) == BoxAnswer::OK;
}

ClientWrite CommitClient(AppState& state, ClientEdit& edit, const RetryQuestion& retry) {
    // Each pass commits again after the user has chosen OK; the loop ends only on Written, on
    // DiskChanged, or when the user gives up.
    for (;;) {
        const EditCommit commit = [&] {
            // The busy pointer lasts only for the commit, so it is gone before any message box
            // appears.
            const BusyPointer busy;
            return edit.Commit();
        }();
        switch (commit.result) {
            case EditCommit::Result::Written:
                return ClientWrite::Written;
            case EditCommit::Result::DiskChanged:
                // A changed disk is reported rather than retried, and no retry question is asked.
                TellDiskChanged(state, commit.reloadError);
                return ClientWrite::DiskChanged;
            case EditCommit::Result::Refused:
                if (!retry(state, commit.error)) {
                    return ClientWrite::GivenUp;
                }
                break;
        }
    }
}

}  // namespace zelj
