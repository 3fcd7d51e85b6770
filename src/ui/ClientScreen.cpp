#include "ClientScreen.h"

#include <QCloseEvent>

namespace zelj {

void ClientScreen::Leave(QDialog::DialogCode result) {
    left_ = true;
    done(result);
}

void ClientScreen::LeaveForChangedDisk() {
    State().ContinueFlow = false;
    Leave(QDialog::Rejected);
}

void ClientScreen::closeEvent(QCloseEvent* event) {
    if (!left_) {
        CancelScreen();
    }
    event->accept();
}

}  // namespace zelj
