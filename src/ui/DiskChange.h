#pragma once

#include <optional>

#include "AppState.h"

namespace zelj {

// After a write refused because the client file on the drive is not the one loaded
// (FileErrorKind::ChangedSinceLoaded: another disk in the drive, or the file changed by
// another program) and the table read again from the drive: tells the user that nothing
// was written, and, with `reloadError`, that the drive could not be read and must be
// chosen again (the table then stays as it was).
void TellDiskChanged(AppState& state, const std::optional<FileError>& reloadError);

// The same for an operation that rewrites the file itself (name deletion): reads the
// client table again from the drive, then tells the user.
void ReloadChangedDisk(AppState& state);

}  // namespace zelj
