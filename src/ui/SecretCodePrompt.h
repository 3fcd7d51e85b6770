#pragma once

#include <memory>

#include "AppState.h"

class QWidget;

namespace zelj {

class InputBox;

// The input box set up to ask for the Secret Code: masked, at most 8 characters.
std::unique_ptr<InputBox> MakeSecretCodeBox(AppState& state, QWidget* parent);

// Asks for the supervisor's Secret Code until the right code is given (true) or the
// user cancels (false). A wrong code is reported and asked again; the code is compared
// without regard to case.
bool AskForSecretCode(AppState& state, QWidget* parent);

}  // namespace zelj
