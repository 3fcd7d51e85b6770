#pragma once

#include <array>
#include <functional>

#include "ui/MenuScreen.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace zelj {

// The screens Supervisor Options hands over to. Each runs its screens modally over
// `parent` and returns when they have closed. An operation without its screens is shown
// as unavailable and cannot be chosen.
struct SupervisorTasks {
    using Task = std::function<void(QWidget* parent)>;
    Task ViewReport;     // the report viewer for CurrentClient
    Task PrintSelected;  // the print selection screen
    Task PrintAll;       // every client's report, in slot order
    Task VerifyData;     // the data-entry verification screen
    Task ExportScores;   // every client's scores into a CSV file
};

// frmSupervisorOptions, "Supervisor Options": the supervisor's utilities, one operation
// per opening. Reports are guarded by the Secret Code; deleting names asks first.
class SupervisorOptions : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { ExecuteSelection = 0, GoToMainMenu = 1 };
    enum Tab { Reports = 0, VerifyData = 1, DeleteNames = 2 };
    enum PrintOption {
        CurrentReport = 0,
        SelectedReports = 1,
        AllReports = 2,
        ExportAllScores = 3
    };

    SupervisorOptions(AppState& state, QWidget* parent = nullptr, SupervisorTasks tasks = {});

    QTabWidget* Operations() const { return sstSupervisorOperations_; }
    QRadioButton* PrintOptionButton(int i) const;
    QLabel* NameDisplay() const { return lblNameDisplay_; }
    bool TabsLit() const { return tabsLit_; }

 protected:
    void CarryOut(int choice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    QWidget* ReportsPage();
    QWidget* CommentsPage(const QString& comments, const QString& unavailableNote);
    void TabChanged(int tab);
    void SetTabsLit(bool lit);
    void MovePrintOption(int from, int step);
    void UpdateExecuteChoice();
    QString CurrentClientName() const;
    void ExecuteReports();
    void ExecuteVerifyData();
    void ExecuteDeleteNames();
    void ShowDatabaseEmpty(const char* title);

    SupervisorTasks tasks_;
    QTabWidget* sstSupervisorOperations_;
    std::array<QRadioButton*, 4> optPrintOption_{};
    QLabel* lblNameDisplay_;
    int lastPrintOption_ = -1;
    bool noClients_ = false;
    bool tabsLit_ = false;
    bool activated_ = false;
};

// The main menu's "Supervisor Options": the screen, modally, with the operations whose
// screens are part of this version.
void RunSupervisorOptions(AppState& state, QWidget* parent);

}  // namespace zelj
