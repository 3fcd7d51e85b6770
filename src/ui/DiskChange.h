#pragma once

#include "AppState.h"

namespace zelj {

// After a write refused because the client file on the drive is not the one loaded
// (FileErrorKind::ChangedSinceLoaded: another disk in the drive, or the file changed by
// another program): reads the client table again from the drive and tells the user
// that nothing was written. A screen calls it and abandons its change; the main menu
// rebuilds its list on return. When the drive cannot be read, the table stays as it was
// and the user is told to choose the drive again.
void ReloadChangedDisk(AppState& state);

}  // namespace zelj
