#pragma once

#include "settings/ProgramFolder.h"

namespace zelj {

// Runs the program on the folder of `place` (seeded first when it is a user's own
// folder) until the user leaves it; returns the exit status.
int RunProgram(const ProgramFolderPlace& place);

}  // namespace zelj
