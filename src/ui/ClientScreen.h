#pragma once

#include "ClientWrite.h"
#include "MenuScreen.h"
#include "store/ClientEdit.h"

class QCloseEvent;

namespace zelj {

// The base of the screens that change a client: identification, court history, the
// answer grid, verification and the onscreen test. Each works on its own copy of the
// client (ClientEdit), begun when the screen is made: a new client or the current one.
// Such a screen is left once, by one of three ways: its own choices, the window's close
// button (which does what the screen's cancel choice does), or a store refused because
// another disk is in the drive. Closed with keyed answers not yet stored, the screen asks
// first whether to discard them.
class ClientScreen : public MenuScreen {
    Q_OBJECT

 public:
    ClientScreen(AppState& state, EditMode mode, QWidget* parent,
                 StatusPanel statusPanel = StatusPanel::Shown);

    // Shows the screen modally; true when it was left confirmed.
    bool Run();

    EditMode Mode() const { return edit_.Mode(); }

 protected:
    bool IsNew() const { return edit_.IsNew(); }
    ClientEdit& Edit() { return edit_; }
    const ClientRecord& Record() const { return edit_.Record(); }

    // Stores the copy (written first, then the table), offering to try again after a
    // failed write. A store refused for another disk in the drive leaves the screen.
    ClientWrite Store(const RetryQuestion& retry = AskDataDiskRetry);
    // Closes the screen for good, confirmed.
    void LeaveConfirmed();
    // Drops the copy (a new client's slot is blanked) and closes the screen.
    void LeaveCancelled();
    // Closes the screen without putting anything back, as a screen's abort key does.
    void LeaveAsItIs();
    // The screen's cancel choice, also run by the window's close button.
    virtual void CancelScreen() = 0;
    // True when the screen holds answers keyed but not stored, which the close button
    // does not drop without asking.
    virtual bool HasUnsavedAnswers() const { return false; }

    void closeEvent(QCloseEvent* event) override;

 private:
    void Leave(QDialog::DialogCode result);

    ClientEdit edit_;
    bool left_ = false;
};

}  // namespace zelj
