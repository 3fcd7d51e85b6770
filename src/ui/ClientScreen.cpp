/*
 * Carries out the ways a client screen closes. Each one goes through Leave, which sets left_
 * before done(), so closeEvent can tell that the screen was already left and does not run
 * CancelScreen a second time. Store hands the copy to CommitClient and closes the screen as
 * rejected when the disk has changed.
 */
#include "ClientScreen.h"

#include <QCloseEvent>

namespace zelj {

ClientScreen::ClientScreen(AppState& state, EditMode mode, QWidget* parent, StatusPanel statusPanel)
    : MenuScreen(state, parent, statusPanel), edit_(state.Clients) {
    edit_.Begin(mode);
}

bool ClientScreen::Run() {
    return exec() == QDialog::Accepted;
}

ClientWrite ClientScreen::Store(const RetryQuestion& retry) {
    const ClientWrite written = CommitClient(State(), edit_, retry);
    if (written == ClientWrite::DiskChanged) {
        // The table now holds that disk: nothing is put back, and the chain stops.
        Leave(QDialog::Rejected);
    }
    return written;
}

void ClientScreen::LeaveConfirmed() {
    Leave(QDialog::Accepted);
}

void ClientScreen::LeaveCancelled() {
    edit_.Revert();
    Leave(QDialog::Rejected);
}

void ClientScreen::LeaveAsItIs() {
    Leave(QDialog::Rejected);
}

void ClientScreen::Leave(QDialog::DialogCode result) {
    left_ = true;
    done(result);
}

void ClientScreen::closeEvent(QCloseEvent* event) {
    // The question is asked only for a close that Leave has not handled and only while answers are
    // unstored; any answer but Yes keeps the screen open.
    if (!left_ && HasUnsavedAnswers() &&
        State().Ui.Show({"", BoxIcon::Question, BoxButtons::YesNo,
                         "Discard the answers keyed so far?", BoxAnswer::No}) != BoxAnswer::Yes) {
        event->ignore();
        return;
    }
    // A close that got this far without Leave runs the screen's cancel choice, which is expected
    // to end in Leave.
    if (!left_) {
        CancelScreen();
    }
    event->accept();
}

}  // namespace zelj
