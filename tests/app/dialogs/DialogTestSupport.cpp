/*
 * Builds the shared state and the helpers the dialog tests use. DialogFixture puts a program
 * folder and a drive folder in a scratch root and builds AppState over them with the scripted user
 * interface and a clock that always gives the same date. ModalScript polls from a timer that fires
 * inside each modal screen's event loop and runs one step on each new screen it finds. Titles
 * lists the shown boxes.
 */
#include "DialogTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "store/ClientFile.h"
#include "store/StoreFixtures.h"

namespace zelj::testing {

// The header declares root and ui before state, so both exist when state is built from them;
// reordering those members would break this.
DialogFixture::DialogFixture()
    : state(root.path() / "program", ui, [] {
          using namespace std::chrono;
          return year_month_day{year{2024}, month{3}, day{15}};
      }) {
    std::filesystem::create_directories(root.path() / "program");
    std::filesystem::create_directories(root.path() / "drive");
}

// Record bytes are joined in order into one data file; a load failure throws, so a test cannot go
// on with an empty client table.
void DialogFixture::LoadClients(const std::vector<std::string>& names) {
    std::string bytes;
    for (const auto& name : names) {
        bytes += SampleRecord(name).Raw();
    }
    WriteBytes(root.path() / "drive" / "DATA401.ZEL", bytes);
    if (!LoadAll(state.Clients, root.path() / "drive")) {
        throw std::runtime_error("the test's client file does not load");
    }
}

std::string DialogFixture::DataFileBytes() const {
    return ReadBytes(root.path() / "drive" / "DATA401.ZEL");
}

// The 5 ms timer also fires inside the nested event loops of modal screens, which lets steps run
// while exec() blocks.
ModalScript::ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
    timer_.start(5);
}

// Does nothing when no modal screen is visible or every step has been used.
void ModalScript::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || next_ == steps_.size()) {
        return;
    }
    // A screen that stays up across many polls gets only one step; a deleted screen turns its
    // QPointer null and no longer matches.
    const bool seen = std::any_of(seen_.begin(), seen_.end(),
                                  [modal](const QPointer<QWidget>& w) { return w == modal; });
    if (seen) {
        return;
    }
    seen_.emplace_back(modal);
    // The step may close or delete the screen; the QPointer becomes null if it is deleted.
    QPointer<QWidget> guard(modal);
    QApplication::setActiveWindow(modal);
    // The screen must be active for key clicks to reach it; if it never becomes active, the test
    // fails and the step is kept for later.
    if (!QTest::qWaitForWindowActive(modal)) {
        QTest::qFail("a modal screen did not become active", __FILE__, __LINE__);
    } else {
        steps_[next_++](*modal);
    }
    // A failed step may leave its screen open; closing it lets the test end and report.
    if (QTest::currentTestFailed() && guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
            // Rejecting ends the dialog's exec() so the blocked test code can return and report
            // the failure.
            dialog->reject();
        }
    }
}

// Copies only the title of each box, in the order shown.
std::vector<std::string> Titles(const ScriptedUserInterface& ui) {
    std::vector<std::string> titles;
    for (const auto& box : ui.Shown()) {
        titles.push_back(box.title);
    }
    return titles;
}

}  // namespace zelj::testing
