#pragma once

#include "AppState.h"

class QWidget;

namespace zelj {

// Asks for the supervisor's Secret Code until the right code is given (true) or the
// user cancels (false). A wrong code is reported and asked again; the code is compared
// without regard to case.
bool AskForSecretCode(AppState& state, QWidget* parent);

}  // namespace zelj
