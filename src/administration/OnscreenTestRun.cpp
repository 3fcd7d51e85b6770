#include "OnscreenTestRun.h"

#include <QApplication>
#include <QScreen>

#include "administration/audio/SdlAudioDevice.h"
#include "questionbank/BankCheck.h"
#include "ui/KeyboardHold.h"
#include "ui/SecretCodePrompt.h"

namespace zelj {
namespace {

const char* const kKeyboardNotHeldAdvice =
    "The test taker could leave the test with the desktop's own keys (another workspace, "
    "the desktop, the window list). To give a test that cannot be left, log in to an X11 "
    "session (on the login screen, a session \"on Xorg\") or to a kiosk session that runs "
    "only this program; the user guide says how.";

void TellTestCannotBeGiven(AppState& state, const std::string& why) {
    state.Ui.Show({"Question Bank", BoxIcon::Critical, BoxButtons::OK,
                   "The question bank cannot be used:\n" + why +
                       "\n\nThe test cannot be given on the computer."});
}

}  // namespace

bool ReopenQuestionBank(AppState& state) {
    auto bank = QuestionBank::OpenInFolder(state.ProgramFolder);
    if (!bank) {
        TellTestCannotBeGiven(state, bank.error().message);
        return false;
    }
    state.QuestionDbPath = bank.value().path();
    state.QuestionDb.emplace(std::move(bank).value());
    return true;
}

bool QuestionBankPassesOrTell(AppState& state) {
    if (!ReopenQuestionBank(state)) {
        return false;
    }
    const BankCheck check = CheckQuestionBank(*state.QuestionDb);
    if (check.Passes()) {
        return true;
    }
    std::string faults = state.QuestionDbPath.string() + ":";
    for (const BankFinding& error : check.errors) {
        faults += "\n" + Describe(error);
    }
    TellTestCannotBeGiven(state, faults);
    return false;
}

std::optional<QuestionCursor> OpenLanguageOrTell(AppState& state, const std::string& language) {
    auto cursor = state.QuestionDb->OpenLanguage(language);
    if (!cursor) {
        TellTestCannotBeGiven(state, cursor.error().message);
        return std::nullopt;
    }
    return std::move(cursor).value();
}

std::optional<TestJournal> StartJournal(AppState& state, const JournalHeader& header,
                                        const std::vector<JournalAnswer>& answers) {
    auto journal = TestJournal::Create(JournalPath(state.ProgramFolder), header, answers);
    if (!journal) {
        state.Ui.Show({"Test Journal", BoxIcon::Exclamation, BoxButtons::OK,
                       "The answers cannot be kept safe while the test runs:\n" +
                           journal.error().message +
                           "\n\nThe test can be given all the same; its answers are stored "
                           "when it is finished."});
        return std::nullopt;
    }
    return std::move(journal).value();
}

void PresentThenLock(AppState& state, MenuScreen& host, const std::string& language,
                     QuestionCursor cursor, std::optional<TestJournal> journal,
                     const TestStart& start) {
    // The keyboard stays with the program from the first instruction until the code is
    // given, so the test taker cannot reach the desktop; where it cannot be held, the
    // supervisor hears so before the test starts.
    KeyboardHold keyboard;
    if (const auto why = KeyboardHold::WhyNotHeld(host)) {
        state.Ui.Show({"Keyboard Not Held", BoxIcon::Exclamation, BoxButtons::OK,
                       why->toStdString() + "\n\n" + kKeyboardNotHeldAdvice});
    }
    keyboard.Start();
    {
        SdlAudioDevice audio;
        PresentQA presentation(state, std::move(cursor), language, audio, std::move(journal), start,
                               &host);
        // The screen's size as well as the state: without a window manager the state
        // alone leaves the window as it is.
        if (const QScreen* screen = host.screen()) {
            presentation.setGeometry(screen->geometry());
        }
        presentation.setWindowState(Qt::WindowFullScreen);
        // Finished or abandoned, the supervisor takes over behind the code.
        presentation.Run();
    }
    // The screen is redrawn without the presentation; keys the client typed at the end
    // of the test wait for the code's box, and never reach this screen's hidden choices.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The client may not get back into the program: only the code leaves this loop.
    host.SetStatus(QObject::tr("Enter secret code to continue."));
    while (!AskForSecretCode(state, &host)) {
    }
}

}  // namespace zelj
