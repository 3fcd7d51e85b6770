#include "DeleteNames.h"

#include "Branding.h"
#include "ScreenHelpers.h"
#include "store/NameDeletion.h"

namespace zelj {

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
        scrambled = DeleteClientNames(state.Clients);
    }
    // Names scrambled before a failure stay scrambled, so the list changes either way.
    state.NamesChanged = true;
    if (!scrambled) {
        state.Ui.Show({"Delete Names", BoxIcon::Critical, BoxButtons::OK,
                       "Not every name could be deleted:\n" + scrambled.error().message +
                           "\n\nThe names deleted so far stay deleted. Check the data disk and "
                           "choose Delete Names again to finish."});
        return;
    }
    state.Ui.Show(
        {"", BoxIcon::None, BoxButtons::OK, "Process complete. Press Enter to continue."});
}

}  // namespace zelj
