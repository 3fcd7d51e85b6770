#pragma once

#include "MenuScreen.h"

class QCloseEvent;

namespace zelj {

// The base of the screens that change the current client: identification, court history,
// the answer grid and verification. Such a screen is left once, by one of three ways: its
// own choices, the window's close button (which does what the screen's cancel choice
// does), or a store refused because another disk is in the drive.
class ClientScreen : public MenuScreen {
    Q_OBJECT

 public:
    using MenuScreen::MenuScreen;

 protected:
    // Closes the screen for good with `result`.
    void Leave(QDialog::DialogCode result);
    // After a store refused for another disk in the drive: the table now holds that disk,
    // so the screen closes without putting anything back, and the chain stops.
    void LeaveForChangedDisk();
    // The screen's cancel choice: puts back what the screen changed in memory and leaves.
    virtual void CancelScreen() = 0;

    void closeEvent(QCloseEvent* event) override;

 private:
    bool left_ = false;
};

}  // namespace zelj
