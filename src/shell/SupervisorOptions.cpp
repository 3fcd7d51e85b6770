/*
 * Shows the supervisor's modal screen: three tabs (reports, data verification, deleting client
 * names), a label naming the client the operation concerns, and two choices, Execute Selection and
 * Go to Main Menu. RunSupervisorOptions fills a SupervisorTasks with one callable per operation
 * and runs the screen with exec. A missing callable disables its radio button or the Execute
 * choice and adds an italic note to its page. The event filter watches the tab bar and the four
 * print-option radio buttons: it lights the tabs, bolds the focused option and turns arrow keys
 * into choosing an option. Execute dispatches on the current tab, where each operation first
 * refuses an empty client table, and then accepts the screen.
 */
#include "SupervisorOptions.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "DeleteNames.h"
#include "entry/Verify.h"
#include "output/ExportScores.h"
#include "output/PrintSelected.h"
#include "output/ViewReport.h"
#include "ui/ScreenHelpers.h"
#include "ui/SecretCodePrompt.h"

namespace zelj {
namespace {

const char* const kUnavailableReports =
    "Some report options are not part of this version of the program.";
const char* const kUnavailableVerify =
    "Data verification is not part of this version of the program.";

// Plain text keeps a caption from being read as rich-text markup, and word wrap lets the long
// option comments fit the page width.
QLabel* WrappedText(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Marks an operation missing from this build: italic, and named lblUnavailable so it can be found
// by its object name.
QLabel* Note(const QString& text) {
    auto* label = WrappedText(text);
    label->setObjectName("lblUnavailable");
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    return label;
}

void SetBold(QWidget& widget, bool bold) {
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

// +1 for the keys that move down the print options, -1 for those that move up, else 0.
int ArrowStep(const QEvent& event) {
    // Only key presses move the choice; every other event, key releases included, gives 0, so the
    // filter passes it on.
    if (event.type() != QEvent::KeyPress) {
        return 0;
    }
    switch (static_cast<const QKeyEvent&>(event).key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

// tasks_ is filled in the initializer list, before the body builds the pages that test which of
// its callables are set.
SupervisorOptions::SupervisorOptions(AppState& state, QWidget* parent, SupervisorTasks tasks)
    : MenuScreen(state, parent),
      tasks_(std::move(tasks)),
      sstSupervisorOperations_(new QTabWidget),
      lblNameDisplay_(new QLabel(tr("No Clients"))) {
    setObjectName("frmSupervisorOptions");
    setWindowTitle(tr("Supervisor Options"));

    sstSupervisorOperations_->setObjectName("sstSupervisorOperations");
    sstSupervisorOperations_->addTab(ReportsPage(), tr("&Reports"));
    sstSupervisorOperations_->addTab(
        CommentsPage(tr("This option gives you the opportunity to re-enter the client's "
                        "responses from the answer sheet.  After you enter the responses, any "
                        "differences from what was just entered and what was previously stored "
                        "will be reported.  This gives you the opportunity to correct any "
                        "errors."),
                     tasks_.VerifyData ? QString() : tr(kUnavailableVerify)),
        tr("&Verify Data"));
    // The Delete Names page never shows a note, because its operation calls RunDeleteClientNames
    // directly rather than a task.
    sstSupervisorOperations_->addTab(
        CommentsPage(tr("This option will delete the client's name and ID# from the client "
                        "database.  USE WITH CAUTION!  Once the name has been deleted on this "
                        "data disk, it CANNOT be retrieved.  All other associated client data, "
                        "demographics, court history and responses will NOT be deleted.  Use "
                        "this option to protect client confidentiality when you are done with "
                        "the disk."),
                     QString()),
        tr("&Delete Names"));
    // The filter sees the tab bar's focus changes, which light or dim the pages.
    sstSupervisorOperations_->tabBar()->installEventFilter(this);
    SetTabsLit(false);
    connect(sstSupervisorOperations_, &QTabWidget::currentChanged, this,
            &SupervisorOptions::TabChanged);

    auto* currentClient = new QGroupBox(tr("Current Client"));
    currentClient->setObjectName("frCurrentClient");
    lblNameDisplay_->setObjectName("lblNameDisplay");
    lblNameDisplay_->setTextFormat(Qt::PlainText);
    auto* clientLayout = new QVBoxLayout(currentClient);
    clientLayout->addWidget(lblNameDisplay_);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(AddChoice(tr("Execute Selection"), tr("Perform the selected operation.")));
    choices->addWidget(AddChoice(tr("Go to Main Menu"),
                                 tr("Close the Utilities window returning to the Main Menu.")));

    auto* controls = new QWidget;
    controls->setObjectName("frControls");
    auto* controlsLayout = new QVBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(12);
    controlsLayout->addWidget(sstSupervisorOperations_);
    controlsLayout->addWidget(currentClient);
    controlsLayout->addLayout(choices);

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(18, 18, 18, 18);
    layout->addWidget(controls);

    const ClientData& clients = State().Clients;
    // With no clients, the label keeps "No Clients", and the box saying so waits until the screen
    // has been shown.
    if (clients.ClientCount >= 1) {
        lblNameDisplay_->setText(CurrentClientName());
    } else {
        noClients_ = true;
    }
    // Execute starts on the Reports tab, so it is enabled only when at least one report task
    // exists.
    UpdateExecuteChoice();
}

QWidget* SupervisorOptions::ReportsPage() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(tr("Choose Report Option"));
    auto* options = new QVBoxLayout(frame);
    const QString captions[] = {
        tr("Print above current client's report"), tr("Select and print multiple clients' reports"),
        tr("Print all clients' reports"), tr("Export all clients' scores to a CSV file")};
    // An option whose task is missing is disabled, so neither the mouse nor MovePrintOption, which
    // skips disabled buttons, can choose it.
    const bool available[] = {bool(tasks_.ViewReport), bool(tasks_.PrintSelected),
                              bool(tasks_.PrintAll), bool(tasks_.ExportScores)};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(captions[i]);
        option->setObjectName(QString("optPrintOption%1").arg(i));
        option->setEnabled(available[i]);
        option->installEventFilter(this);
        // Only the button turned on records its index; the one turned off sends toggled(false) and
        // is ignored, so lastPrintOption_ stays negative until a first choice.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                lastPrintOption_ = i;
            }
        });
        options->addWidget(option);
        optPrintOption_[static_cast<std::size_t>(i)] = option;
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    // A single note appears when any of the four reports is missing.
    if (!available[0] || !available[1] || !available[2] || !available[3]) {
        layout->addWidget(Note(tr(kUnavailableReports)));
    }
    layout->addStretch();
    return page;
}

QWidget* SupervisorOptions::CommentsPage(const QString& comments, const QString& unavailableNote) {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(tr("Option Comments"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* text = WrappedText(comments);
    text->setMinimumWidth(420);
    frameLayout->addWidget(text);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    if (!unavailableNote.isEmpty()) {
        layout->addWidget(Note(unavailableNote));
    }
    layout->addStretch();
    return page;
}

QRadioButton* SupervisorOptions::PrintOptionButton(int i) const {
    // at() throws std::out_of_range for an index outside 0-3 instead of reading past the array.
    return optPrintOption_.at(static_cast<std::size_t>(i));
}

QString SupervisorOptions::CurrentClientName() const {
    return QString::fromStdString(State().Clients.Current().Text(Field::ClientName));
}

void SupervisorOptions::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // showEvent runs again each time the window is shown after being hidden; the flag keeps this
    // setup to the first show.
    if (activated_) {
        return;
    }
    activated_ = true;
    // The tab bar may already hold the focus at the first show, and the colours follow it.
    SetTabsLit(sstSupervisorOperations_->tabBar()->hasFocus());
    if (noClients_) {
        // Once the window is up, so the box stands over it, as over any screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The queued call runs after the show has been handled, so the box opens over a
                // visible screen; reject then ends exec in RunSupervisorOptions with the screen
                // rejected.
                State().Ui.Show({"Empty Data Disk", BoxIcon::Information, BoxButtons::OK,
                                 "There are no clients on this data disk.\nReturning to main "
                                 "menu."});
                reject();
            },
            Qt::QueuedConnection);
    }
}

void SupervisorOptions::TabChanged(int tab) {
    switch (tab) {
        case Reports:
            SetStatus({});
            lblNameDisplay_->setText(CurrentClientName());
            // Coming back to Reports checks the option last chosen again, so the option Execute
            // will run is the one shown checked.
            if (lastPrintOption_ >= 0) {
                PrintOptionButton(lastPrintOption_)->setChecked(true);
            }
            break;
        case VerifyData:
            SetStatus(tr("Click Execute to perform data verification."));
            lblNameDisplay_->setText(CurrentClientName());
            break;
        case DeleteNames:
            SetStatus(tr("Click Execute to perform delete names operation."));
            // Delete Names acts on every client, so the label names no single one.
            lblNameDisplay_->setText(tr("All Clients"));
            break;
        default:
            break;
    }
    UpdateExecuteChoice();
}

// On a tab whose operations are all missing there is nothing to execute.
void SupervisorOptions::UpdateExecuteChoice() {
    bool available = true;
    // Delete Names falls to the default and stays enabled, as it needs no task.
    switch (sstSupervisorOperations_->currentIndex()) {
        case Reports:
            available =
                tasks_.ViewReport || tasks_.PrintSelected || tasks_.PrintAll || tasks_.ExportScores;
            break;
        case VerifyData:
            available = bool(tasks_.VerifyData);
            break;
        default:
            break;
    }
    Choice(ExecuteSelection)->setEnabled(available);
}

void SupervisorOptions::SetTabsLit(bool lit) {
    tabsLit_ = lit;
    QPalette palette = sstSupervisorOperations_->palette();
    palette.setColor(QPalette::Window, lit ? kPanelCyan : kPanelBlue);
    palette.setColor(QPalette::WindowText, lit ? Qt::black : Qt::white);
    // Disabled options get their own text colour to stay readable on each background: dark cyan on
    // the lit panel, pale blue on the dim one.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     lit ? QColor(0, 110, 110) : QColor(190, 190, 255));
    for (int i = 0; i < sstSupervisorOperations_->count(); ++i) {
        QWidget* page = sstSupervisorOperations_->widget(i);
        // Without auto-fill the pages would not paint the palette's Window colour behind their
        // contents.
        page->setAutoFillBackground(true);
        page->setPalette(palette);
    }
}

bool SupervisorOptions::eventFilter(QObject* watched, QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn;
    const bool focusOut = event->type() == QEvent::FocusOut;
    if (watched == sstSupervisorOperations_->tabBar() && (focusIn || focusOut)) {
        const auto reason = static_cast<const QFocusEvent*>(event)->reason();
        // A focus-out caused by the window losing activation keeps the tabs lit, so they still
        // look focused while the bar keeps the window's focus.
        if (focusIn || reason != Qt::ActiveWindowFocusReason) {
            SetTabsLit(focusIn);
        }
    }
    for (std::size_t i = 0; i < optPrintOption_.size(); ++i) {
        QRadioButton* option = optPrintOption_[i];
        if (watched != option) {
            continue;
        }
        if (focusIn || focusOut) {
            SetBold(*option, focusIn);
            if (focusIn) {
                SetStatus(tr("Use the arrow keys or mouse to choose print operation."));
                // The bold option is the one Execute runs: entering the options while none
                // is chosen chooses the one entered.
                if (lastPrintOption_ < 0) {
                    option->setChecked(true);
                }
            }
        }
        // Arrow keys are handled here and consumed by returning true, so the radio button's own
        // arrow handling does not move the focus a second time.
        if (const int step = ArrowStep(*event); step != 0) {
            MovePrintOption(static_cast<int>(i), step);
            return true;
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

// The arrow keys choose the option they move to, also while none is chosen yet (the
// buttons' own handling only moves the focus then); at either end the focused option is
// chosen.
void SupervisorOptions::MovePrintOption(int from, int step) {
    int to = from + step;
    const int count = static_cast<int>(optPrintOption_.size());
    // Example: from 0 with step +1, while option 1 is disabled and option 2 enabled, to goes to 1,
    // then to 2, and stops there.
    while (to >= 0 && to < count && !PrintOptionButton(to)->isEnabled()) {
        to += step;
    }
    // Past either end, for example from 3 with step +1 giving 4, the focused option stays and is
    // chosen.
    if (to < 0 || to >= count) {
        to = from;
    }
    QRadioButton* option = PrintOptionButton(to);
    option->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    option->setChecked(true);
}

void SupervisorOptions::CarryOut(int choice) {
    if (choice == GoToMainMenu) {
        reject();
        return;
    }
    // Execute runs the operation of the tab currently shown.
    switch (sstSupervisorOperations_->currentIndex()) {
        case Reports:
            ExecuteReports();
            break;
        case VerifyData:
            ExecuteVerifyData();
            break;
        case DeleteNames:
            ExecuteDeleteNames();
            break;
        default:
            break;
    }
    // The screen is accepted after Execute whether the operation ran, found the table empty or was
    // turned back at the secret code.
    accept();
}

void SupervisorOptions::ShowDatabaseEmpty(const char* title) {
    State().Ui.Show({title, BoxIcon::Information, BoxButtons::OK,
                     "Cannot perform this function.\nDatabase empty."});
}

void SupervisorOptions::ExecuteReports() {
    if (State().Clients.ClientCount == 0) {
        ShowDatabaseEmpty("Print Report");
        return;
    }
    // Reports first ask for the supervisor's code; when AskForSecretCode returns false, nothing is
    // printed or exported.
    if (!AskForSecretCode(State(), this)) {
        return;
    }
    // With no option chosen, lastPrintOption_ matches no case and nothing runs.
    switch (lastPrintOption_) {
        case CurrentReport:
            tasks_.ViewReport(this);
            break;
        case SelectedReports:
            tasks_.PrintSelected(this);
            break;
        case AllReports:
            tasks_.PrintAll(this);
            break;
        case ExportAllScores:
            tasks_.ExportScores(this);
            break;
        default:
            break;
    }
}

void SupervisorOptions::ExecuteVerifyData() {
    if (State().Clients.ClientCount == 0) {
        ShowDatabaseEmpty("Verify Data");
        return;
    }
    tasks_.VerifyData(this);
}

void SupervisorOptions::ExecuteDeleteNames() {
    if (State().Clients.ClientCount == 0) {
        ShowDatabaseEmpty("Delete Names");
        return;
    }
    // Deleting names needs no task: it runs RunDeleteClientNames on the state directly.
    RunDeleteClientNames(State());
}

void RunSupervisorOptions(AppState& state, QWidget* parent) {
    SupervisorTasks tasks;
    // Each lambda keeps a reference to state, which outlives them, since the screen and its tasks
    // live only for this call.
    tasks.ViewReport = [&state](QWidget* over) { RunViewReport(state, over); };
    tasks.PrintSelected = [&state](QWidget* over) { RunPrintSelected(state, over); };
    tasks.PrintAll = [&state](QWidget* over) { RunPrintAll(state, over); };
    tasks.ExportScores = [&state](QWidget* over) { RunExportScores(state, over); };
    tasks.VerifyData = [&state](QWidget* owner) {
        Verify(state, owner).Run();  // stored or cancelled, the options come back
    };
    SupervisorOptions screen(state, parent, std::move(tasks));
    // exec blocks until the screen is accepted or rejected, so this call returns only once the
    // screen has closed.
    screen.exec();
}

}  // namespace zelj
