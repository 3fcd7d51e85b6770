#pragma once

#include "ui/AppState.h"

namespace zelj {

// Delete client names with its confirmation: after a "WARNING!" box answered Yes, every
// client on the data disk not yet made anonymous gets a scrambled name, and the main
// menu's list is rebuilt. Called only when there are clients.
void RunDeleteClientNames(AppState& state);

// The text of the "WARNING!" box, naming the company of the branding.
std::string DeleteNamesWarning(std::string_view distributorCode);

}  // namespace zelj
