/*
 * Builds the screenshot samples of the Secret Code prompt, supervisor options and about screen.
 * Each sample pairs a name with a factory that builds the screen from the state; most also carry a
 * step that runs on the built screen to bring it to the moment worth capturing, such as focus on a
 * field, typed text or a half-run animation.
 */
#include "DialogSamples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "AboutScreen.h"
#include "SupervisorOptions.h"
#include "ui/InputBox.h"
#include "ui/SecretCodePrompt.h"

namespace zelj {
namespace {

// The screen is made the active window first, so the focus given to the target takes effect at
// once, with the tab reason.
void Focus(QWidget& screen, QWidget& target) {
    QApplication::setActiveWindow(&screen);
    target.setFocus(Qt::TabFocusReason);
}

std::unique_ptr<QWidget> Options(AppState& state) {
    return std::make_unique<SupervisorOptions>(state);
}

// The distributor code goes into the state before the screen is built, so the "frmAbout" and
// "frmAbout-maker" samples differ only in it.
std::unique_ptr<QWidget> About(AppState& state, const char* distributorCode, bool splash) {
    state.DistributorCode = distributorCode;
    return std::make_unique<AboutScreen>(state, splash);
}

// Lets the splash animation run for a while, so the strips are caught half way.
void RunAnimation(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        // Waiting blocks until an event arrives, and the splash timer's 10 ms ticks wake it, so
        // 150 ms is about 15 ticks.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

std::vector<ScreenSample> DialogSamples() {
    return {
        {"frmMyInputBox-secret-code",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             return MakeSecretCodeBox(state, nullptr);
         },
         [](QWidget& screen) {
             // The cast holds because this sample's factory builds the box with MakeSecretCodeBox.
             auto& box = static_cast<InputBox&>(screen);
             Focus(box, *box.InputField());
             box.InputField()->setText("abc");
         }},
        {"frmSupervisorOptions", Options,
         [](QWidget& screen) {
             auto& options = static_cast<SupervisorOptions&>(screen);
             Focus(options, *options.Operations()->tabBar());
         }},
        {"frmSupervisorOptions-delete-names", Options,
         [](QWidget& screen) {
             auto& options = static_cast<SupervisorOptions&>(screen);
             // The Delete Names tab is shown before focusing its execute button, so the capture
             // shows that tab's page.
             options.Operations()->setCurrentIndex(SupervisorOptions::DeleteNames);
             Focus(options, *options.Choice(SupervisorOptions::ExecuteSelection));
         }},
        {"frmAbout", [](AppState& state) { return About(state, "", false); }},
        {"frmAbout-maker", [](AppState& state) { return About(state, "b", false); }},
        {"frmAbout-splash", [](AppState& state) { return About(state, "", true); },
         [](QWidget&) { RunAnimation(150); }},
    };
}

}  // namespace zelj
