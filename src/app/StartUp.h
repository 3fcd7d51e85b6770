#pragma once

#include "ProgramScreens.h"
#include "shell/DataDrive.h"
#include "shell/MainMenu.h"
#include "ui/AppState.h"

namespace zelj {

// The start-up of a run, after the single-copy check and before the main menu is shown:
// opens the question bank, reads the settings, has the data drive found and the client
// table loaded, shows the splash, and readies the main menu. False when the run ends
// here because no data drive was accepted.
bool StartUp(AppState& state, MainMenu& menu, DataDriveSelection& drives,
             const ProgramScreens& screens);

}  // namespace zelj
