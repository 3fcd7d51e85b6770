#pragma once

#include "AppState.h"

namespace zelj {

// Writes the current client's record to the client data file. When the write fails
// (the disk pulled, write-protected, full), the data disk error box offers to try again
// until it works or the user gives up. Nothing in memory is touched either way, so the
// screen that called keeps what was typed and can store it again later.
// True when the record is on the disk.
bool WriteCurrentClient(AppState& state);

}  // namespace zelj
