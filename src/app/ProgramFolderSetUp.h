#pragma once

#include "settings/ProgramFolder.h"
#include "ui/UserInterface.h"

namespace zelj {

// Readies the default program folder of a run: a user's own folder is seeded from the
// installed data files, and newer installed files are told about in a box. False, after
// a box naming the folder and the reason, when the folder cannot be used.
bool SetUpProgramFolder(const ProgramFolderPlace& place, UserInterface& ui);

}  // namespace zelj
