#pragma once

#include "AppState.h"

namespace zelj {

// How a store of the current client ended.
enum class ClientWrite {
    Written,      // the record is on the disk
    GivenUp,      // the write failed and the user gave up trying again; memory untouched
    DiskChanged,  // the drive holds another client file: nothing written, table read again
};

// Writes the current client's record to the client data file. When the write fails
// (the disk pulled, write-protected, full), the data disk error box offers to try again
// until it works or the user gives up; nothing in memory is touched, so the screen that
// called keeps what was typed and can store it again later. When the file on the drive is
// no longer the one the table was read from, the table is read again and the user told:
// the calling screen then closes without touching the table, whose slots now belong to
// the disk in the drive.
ClientWrite WriteCurrentClient(AppState& state);

}  // namespace zelj
