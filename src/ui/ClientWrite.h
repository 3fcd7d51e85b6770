#pragma once

#include <functional>

#include "AppState.h"
#include "store/ClientEdit.h"

namespace zelj {

// How a store of a client ended.
enum class ClientWrite {
    Written,      // the record is on the disk and in the table
    GivenUp,      // the write failed and the user gave up trying again; the table untouched
    DiskChanged,  // the drive holds another client file: nothing written, table read again
};

// Asked after a failed write: true to try again.
using RetryQuestion = std::function<bool(AppState& state, const FileError& error)>;

// The data disk error box: the disk not found, write-protected, or another failure, with
// OK to try again.
bool AskDataDiskRetry(AppState& state, const FileError& error);

// Commits the screen's copy of a client (ClientEdit: written first, then the table).
// When the write fails (the disk pulled, write-protected, full), `retry` offers to try
// again until it works or the user gives up; the calling screen keeps what was typed and
// can store it again later. When the file on the drive is no longer the one the table
// was read from, the table has been read again and the user is told: the calling screen
// then closes, as the slots now belong to the disk in the drive.
ClientWrite CommitClient(AppState& state, ClientEdit& edit,
                         const RetryQuestion& retry = AskDataDiskRetry);

}  // namespace zelj
