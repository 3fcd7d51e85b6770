/*
 * Builds the masked Secret Code box and runs the prompt loop. Each try shows a fresh box, then
 * reads the stored code from the program folder under a busy pointer and compares it with what was
 * typed. A wrong entry shows a message and asks again. Cancelling, or a stored code that cannot be
 * read, ends the loop with false.
 */
#include "SecretCodePrompt.h"

#include <QLineEdit>

#include "InputBox.h"
#include "ScreenHelpers.h"
#include "settings/SecretCode.h"

namespace zelj {

std::unique_ptr<InputBox> MakeSecretCodeBox(AppState& state, QWidget* parent) {
    auto box = std::make_unique<InputBox>(state, parent);
    box->setWindowTitle(QObject::tr("Enter Secret Code"));
    box->SetInputLength(static_cast<int>(SecretCode::kMaxLength));
    box->SetHelpMessage(
        QObject::tr("Enter the Secret Code to continue.  For security, asterisks (*) will show "
                    "as you type."));
    box->SetPasswordInput(true);
    // Shorter than the help text, which is read after it as the prompt.
    box->InputField()->setAccessibleName(QObject::tr("Secret Code"));
    return box;
}

bool AskForSecretCode(AppState& state, QWidget* parent) {
    for (;;) {
        QString entry;
        {
            // The box lives only in this block, so it is destroyed before the stored code is read
            // and before any message box appears.
            const auto box = MakeSecretCodeBox(state, parent);
            box->exec();
            if (box->Cancelled()) {
                return false;
            }
            entry = box->InputValue();
        }
        // Read at every try, so a code changed while the program runs counts at once.
        bool matches = false;
        {
            // The busy pointer's block closes before the "incorrect" message box, so the normal
            // pointer is back while the user reads it.
            const BusyPointer busy;
            const auto code = ReadSecretCode(state.ProgramFolder);
            if (!code) {
                state.Ui.Show(
                    {"Secret Code", BoxIcon::Critical, BoxButtons::OK, code.error().message});
                // An unreadable code ends the prompt as a cancel would, after the reader's own
                // error text is shown.
                return false;
            }
            matches = code.value().Matches(entry.toStdString());
        }
        if (matches) {
            return true;
        }
        state.Ui.Show({"Incorrect Secret Code", BoxIcon::Critical, BoxButtons::OK,
                       "Incorrect Secret Code.  Please try again."});
    }
}

}  // namespace zelj
