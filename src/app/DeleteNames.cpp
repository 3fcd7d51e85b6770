/*
 * Warns before the Delete Names choice and carries it out: after a Yes, the names of the loaded
 * clients are scrambled in the data file. There are three outcomes: the disk changed since it was
 * loaded (it is reloaded), a failure (no name changed), or completion.
 */
#include "DeleteNames.h"

#include "Branding.h"
#include "DiskChange.h"
#include "ScreenHelpers.h"
#include "store/NameDeletion.h"

namespace zelj {

// The company line comes from the distributor code, between the fixed lines of the warning.
std::string DeleteNamesWarning(std::string_view distributorCode) {
    return "You are about to delete the Client Name and ID# from\n"
           "all tests on this diskette. This should not be done\n"
           "until you have printed all reports and are finished\n"
           "with this diskette and ready to return it to\n"
           "\n" +
           CompanyName(distributorCode).toStdString() +
           "\n"
           "\n"
           "Are you SURE you want to do this?";
}

void RunDeleteClientNames(AppState& state) {
    // Scrambling cannot be undone, so Enter answers No.
    const auto answer = state.Ui.Show({"WARNING!", BoxIcon::Critical, BoxButtons::YesNo,
                                       DeleteNamesWarning(state.DistributorCode), BoxAnswer::No});
    if (answer != BoxAnswer::Yes) {
        return;
    }
    Outcome<int> scrambled = 0;
    {
        const BusyPointer busy;
        // The busy pointer lasts only for the scramble, so it is gone before any box shows.
        scrambled = DeleteClientNames(state.Clients);
    }
    state.NamesChanged = true;
    // A file changed since it was loaded is not reported as a failure; the disk is reloaded
    // instead and no box of this screen shows.
    if (!scrambled && scrambled.error().kind == FileErrorKind::ChangedSinceLoaded) {
        ReloadChangedDisk(state);
        return;
    }
    if (!scrambled) {
        // The file is rewritten as a whole, so a failure has changed no name.
        state.Ui.Show({"Delete Names", BoxIcon::Critical, BoxButtons::OK,
                       "The names could not be deleted:\n" + scrambled.error().message +
                           "\n\nNo name has been changed. Check the data disk and choose "
                           "Delete Names again."});
        return;
    }
    state.Ui.Show(
        {"", BoxIcon::None, BoxButtons::OK, "Process complete. Press Enter to continue."});
}

}  // namespace zelj
