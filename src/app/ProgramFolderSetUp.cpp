/*
 * Seeds a user's own program folder from the shipped files when the place names a shipped copy; a
 * folder without one is used as given.
 */
#include "ProgramFolderSetUp.h"

namespace zelj {

bool SetUpProgramFolder(const ProgramFolderPlace& place, UserInterface& ui) {
    if (!place.shipped) {
        return true;
    }
    const auto seeded = SeedProgramFolder(*place.shipped, place.folder);
    if (!seeded) {
        ui.Show({.title = "Program Folder Error",
                 .icon = BoxIcon::Critical,
                 .text = "The program folder " + place.folder.string() + " cannot be prepared:\n" +
                         seeded.error().message});
        return false;
    }
    // The notice only informs when some shipped files are newer; the run goes on.
    if (!seeded.value().newerShipped.empty()) {
        ui.Show({.title = "",
                 .icon = BoxIcon::Information,
                 .text = NewerShippedNotice(seeded.value(), *place.shipped, place.folder)});
    }
    return true;
}

}  // namespace zelj
