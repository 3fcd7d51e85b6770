#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "ui/MenuScreen.h"
#include "ui/NumLockKey.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QTimer;

namespace zelj {

// frmMainMenu, "Corvelle - Juvenile": the first and last window of a run. It lists the
// clients of the data drive, offers the four choices from which every task starts, and
// carries the menu bar with the settings that can change while the program runs.
class MainMenu : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex {
        EditCurrentClient = 0,
        AddNewClient = 1,
        SupervisorOptions = 2,
        ExitApplication = 3
    };

    // A task runs the modal screens of one choice and returns when they have closed.
    using Task = std::function<void()>;

    explicit MainMenu(AppState& state, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Wires a choice (0-2) to the screens of its task. A choice without a task stays
    // unavailable: its screens are not part of this version.
    void SetTask(ChoiceIndex choice, Task task);
    void SetAboutTask(Task task);
    // "Select &Data Drive": returns when a drive is in use again (or has ended the run).
    void SetSelectDataDriveTask(Task task);

    // The Num Lock key the timer keeps; none when the platform offers no way to set it.
    void SetNumLockKey(std::unique_ptr<NumLockKey> key);
    bool NumLockOn() const { return numLockOn_; }
    void SetNumLockOn(bool on);
    void SetDosPortPrinting(bool on);
    // Applies the branding of DistributorCode to the logo.
    void ShowBranding();

    // Activation: run when the window becomes current again after a task, and once at
    // the end of start-up.
    void Activate();
    // RefreshNameDisplay: refills the list when there are clients.
    void RefreshNameDisplay();
    // After the clients changed (ClientSession::ClientsChanged, also while a task runs):
    // the list is emptied and rebuilt from the table.
    void RebuildClientList();
    void SetCloseOthersOnActivate(bool close) { closeOthersOnActivate_ = close; }

    QListWidget* ClientList() const { return clientList_; }
    QWidget* Group() const { return group_; }  // frMainMenu
    QGroupBox* ClientFrame() const { return clientFrame_; }
    QAction* NumLockAction() const { return numLockAction_; }
    QAction* DosPortAction() const { return dosPortAction_; }
    QAction* PrinterAction() const { return printerAction_; }
    QAction* SelectDriveAction() const { return selectDriveAction_; }

 protected:
    void CarryOut(int choice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    void BuildMenuBar();
    void RunTask(const Task& task);
    void PlaceGroup();
    void UpdateEditChoice();
    void SetClientFrameLit(bool lit);
    // Nothing to choose in an empty list: the first choice that can act takes the focus.
    void FocusFirstAvailableChoice();
    void MakeActiveAgain();
    void GiveFocusBack();
    void ClientSelected();
    void KeepNumLock();
    void Remember(const Status& written);

    std::array<Task, 3> tasks_;
    Task aboutTask_;
    Task selectDriveTask_;
    QMenuBar* menuBar_;
    QAction* selectDriveAction_ = nullptr;
    QAction* numLockAction_ = nullptr;
    QAction* dosPortAction_ = nullptr;
    QAction* printerAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QWidget* stage_;
    QLabel* logo_;
    QWidget* group_;
    QGroupBox* clientFrame_;
    QListWidget* clientList_;
    QTimer* numLockTimer_;
    std::unique_ptr<NumLockKey> numLockKey_;
    QPointer<QWidget> lastFocused_;  // the list or the choice that last had the focus
    bool numLockOn_ = true;
    bool closeOthersOnActivate_ = false;
};

}  // namespace zelj
