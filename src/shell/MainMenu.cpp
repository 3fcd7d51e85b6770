#include "MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "store/LeadingNumber.h"
#include "ui/Branding.h"
#include "ui/ListLine.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

constexpr int kNumLockInterval = 1000;  // ms
constexpr int kGroupLiftTwips = 1000;   // the group stands half of this above the centre
constexpr QPoint kLogoAt{16, 12};
constexpr int kLogoHeight = 48;  // pixels
constexpr int kLogoGap = 12;     // pixels between the logo and the group at the smallest

}  // namespace

MainMenu::MainMenu(AppState& state, QWidget* parent)
    : MenuScreen(state, parent),
      menuBar_(new QMenuBar(this)),
      stage_(new QWidget),
      logo_(new QLabel(stage_)),
      group_(new QWidget(stage_)),
      clientFrame_(new QGroupBox(QStringLiteral("Client List"))),
      clientList_(new QListWidget),
      numLockTimer_(new QTimer(this)) {
    setObjectName("frmMainMenu");
    setWindowTitle(QString::fromUtf8(kProductTitle.data(), static_cast<int>(kProductTitle.size())));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    BuildMenuBar();

    auto* bodyLayout = new QVBoxLayout(Body());
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(stage_);
    // The group is placed from the stage's own size, which the layout settles only after
    // the window has been resized or shown.
    stage_->installEventFilter(this);
    logo_->setObjectName("imgQXBLogo");
    logo_->move(kLogoAt);

    group_->setObjectName("frMainMenu");
    auto* groupLayout = new QHBoxLayout(group_);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(24);

    clientFrame_->setObjectName("fraClient");
    clientFrame_->setAutoFillBackground(true);

    auto* frameLayout = new QVBoxLayout(clientFrame_);
    frameLayout->setContentsMargins(12, 26, 12, 12);
    clientList_->setObjectName("lbNameDisplay");
    QFont listFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    listFont.setPointSize(font().pointSize() + 1);
    clientList_->setFont(listFont);
    clientList_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics metrics(listFont);
    // Room for "51-" and a full 25-character name.
    clientList_->setMinimumWidth(metrics.horizontalAdvance(QString(29, 'M')) + 30);
    clientList_->setMinimumHeight(metrics.height() * 14);
    clientList_->installEventFilter(this);
    // The frame's title names the list for a screen reader, which otherwise hears a
    // nameless list.
    clientList_->setAccessibleName(clientFrame_->title());
    frameLayout->addWidget(clientList_);
    groupLayout->addWidget(clientFrame_);
    SetClientFrameLit(false);

    auto* choices = new QVBoxLayout;
    choices->setSpacing(14);
    choices->addStretch(1);
    choices->addWidget(AddChoice(QStringLiteral("Edit Current Client"),
                                 QStringLiteral("Edit client's information.")));
    choices->addWidget(
        AddChoice(QStringLiteral("Add New Client"),
                  QStringLiteral("Enter a new client. Test client on computer or enter data from "
                                 "answer sheet.")));
    choices->addWidget(AddChoice(
        QStringLiteral("Supervisor Options"),
        QStringLiteral("Print client report, verify data entry or delete client names.")));
    choices->addWidget(
        AddChoice(QStringLiteral("Exit Application"), QStringLiteral("Quit the program.")));
    choices->addStretch(1);
    for (int i = 0; i < ChoiceCount(); ++i) {
        Choice(i)->setMinimumWidth(250);
    }
    groupLayout->addLayout(choices);
    group_->setFixedSize(group_->sizeHint());

    setTabOrder(clientList_, Choice(EditCurrentClient));
    for (int i = 1; i < ChoiceCount(); ++i) {
        setTabOrder(Choice(i - 1), Choice(i));
    }
    for (int i = 0; i < static_cast<int>(tasks_.size()); ++i) {
        Choice(i)->setEnabled(false);
        Choice(i)->setToolTip(QStringLiteral("Not available in this version."));
    }

    // Room for the logo above the group and a margin around it. The group is centred
    // and lifted, so the room above it is half of what the stage has to spare.
    const int logoBottom = kLogoAt.y() + kLogoHeight + kLogoGap;
    stage_->setMinimumSize(
        group_->width() + 80,
        group_->height() + TwipsToPixels(*this, kGroupLiftTwips) + 2 * logoBottom);
    resize(group_->width() + 240, group_->height() + 230);
    ShowBranding();

    connect(clientList_, &QListWidget::itemSelectionChanged, this, [this] {
        ClientSelected();
        UpdateEditChoice();
    });
    connect(numLockTimer_, &QTimer::timeout, this, &MainMenu::KeepNumLock);
    connect(&state, &ClientSession::ClientsChanged, this, &MainMenu::RebuildClientList);
    numLockTimer_->start(kNumLockInterval);
}

MainMenu::~MainMenu() = default;

void MainMenu::BuildMenuBar() {
    menuBar_->setObjectName("mnuMain");
    WindowLayout()->setMenuBar(menuBar_);
    QAction* exitAction = menuBar_->addAction(QStringLiteral("E&xit"));
    exitAction->setObjectName("mnuExit");
    connect(exitAction, &QAction::triggered, this, [this] { CarryOut(ExitApplication); });

    QMenu* options = menuBar_->addMenu(QStringLiteral("&Options"));
    options->setObjectName("mnuOptions");
    selectDriveAction_ = options->addAction(QStringLiteral("Select &Data Drive"));
    selectDriveAction_->setObjectName("mnuSelectDrive");
    selectDriveAction_->setEnabled(false);
    connect(selectDriveAction_, &QAction::triggered, this, [this] {
        if (selectDriveTask_) {
            selectDriveTask_();
            if (isVisible()) {  // not when no drive could be used and the run ends
                GiveFocusBack();
            }
        }
    });
    numLockAction_ = options->addAction(QStringLiteral("&Num Lock Always On"));
    numLockAction_->setObjectName("mnuNumLock");
    numLockAction_->setCheckable(true);
    numLockAction_->setChecked(numLockOn_);
    connect(numLockAction_, &QAction::triggered, this, [this] {
        SetNumLockOn(!numLockOn_);
        Remember(State().Settings.SetNumLockAlwaysOn(numLockOn_));
    });
    dosPortAction_ = options->addAction(QStringLiteral("&Print to DOS port"));
    dosPortAction_->setObjectName("mnuPrintDOS");
    dosPortAction_->setCheckable(true);
    connect(dosPortAction_, &QAction::triggered, this, [this] {
        SetDosPortPrinting(!State().DosPortPrinting);
        Remember(State().Settings.SetPrintToDosPort(State().DosPortPrinting));
    });

    printerAction_ = options->addAction(QStringLiteral("P&rinter..."));
    printerAction_->setObjectName("mnuPrinter");
    connect(printerAction_, &QAction::triggered, this, [this] {
        if (const auto chosen = State().Ui.ChoosePrinter(State().Settings.Printer())) {
            Remember(State().Settings.SetPrinter(*chosen));
        }
    });

    // The onscreen test's look, read by the test when it starts.
    QAction* largePrintAction = options->addAction(QStringLiteral("&Large Print Test"));
    largePrintAction->setObjectName("mnuLargePrint");
    largePrintAction->setCheckable(true);
    largePrintAction->setChecked(State().Settings.LargePrintTest());
    connect(largePrintAction, &QAction::triggered, this, [this](bool checked) {
        if (const auto written = State().Settings.SetLargePrintTest(checked); !written) {
            State().Ui.Show({"Settings", BoxIcon::Exclamation, BoxButtons::OK,
                             "The setting could not be saved: the test keeps its usual "
                             "print.\n\n" +
                                 written.error().message});
        }
    });

    aboutAction_ = menuBar_->addAction(QStringLiteral("&About..."));
    aboutAction_->setObjectName("mnuAbout");
    aboutAction_->setEnabled(false);
    connect(aboutAction_, &QAction::triggered, this, [this] {
        if (aboutTask_) {
            aboutTask_();
            GiveFocusBack();
        }
    });
}

void MainMenu::SetTask(ChoiceIndex choice, Task task) {
    tasks_.at(static_cast<std::size_t>(choice)) = std::move(task);
    Choice(choice)->setToolTip(QString());
    switch (choice) {
        case EditCurrentClient:
            UpdateEditChoice();
            break;
        case AddNewClient:
            Choice(choice)->setEnabled(State().Clients.ClientCount < kMaxClients);
            break;
        default:
            Choice(choice)->setEnabled(true);
            break;
    }
}

void MainMenu::SetAboutTask(Task task) {
    aboutTask_ = std::move(task);
    aboutAction_->setEnabled(static_cast<bool>(aboutTask_));
}

void MainMenu::SetSelectDataDriveTask(Task task) {
    selectDriveTask_ = std::move(task);
    selectDriveAction_->setEnabled(static_cast<bool>(selectDriveTask_));
}

void MainMenu::SetNumLockKey(std::unique_ptr<NumLockKey> key) {
    numLockKey_ = std::move(key);
}

void MainMenu::SetNumLockOn(bool on) {
    numLockOn_ = on;
    numLockAction_->setChecked(on);
}

void MainMenu::SetDosPortPrinting(bool on) {
    State().DosPortPrinting = on;
    dosPortAction_->setChecked(on);
}

void MainMenu::ShowBranding() {
    logo_->setPixmap(Logo(State().DistributorCode, kLogoHeight));
    logo_->adjustSize();
}

// A setting the user just changed is written at once; if it cannot be, the user is
// told, as the change would be lost at the next start.
void MainMenu::Remember(const Status& written) {
    if (!written) {
        State().Ui.Show(
            {"Settings", BoxIcon::Exclamation, BoxButtons::OK,
             "The setting could not be saved for the next start.\n\n" + written.error().message});
    }
}

void MainMenu::KeepNumLock() {
    if (numLockKey_) {
        numLockKey_->Set(numLockOn_);
    }
}

void MainMenu::RefreshNameDisplay() {
    if (State().Clients.ClientCount > 0) {
        clientList_->clear();
        for (int slot = 1; slot <= State().Clients.ClientCount; ++slot) {
            clientList_->addItem(
                ListLine(slot, State().Clients.ClientTable.at(static_cast<std::size_t>(slot))));
        }
    }
}

void MainMenu::RebuildClientList() {
    clientList_->clear();
    RefreshNameDisplay();
    UpdateEditChoice();
    // The table may have shrunk with the drive change, so the choice comes back too.
    Choice(AddNewClient)
        ->setEnabled(tasks_[AddNewClient] && State().Clients.ClientCount < kMaxClients);
    // The list kept the focus while the drive was chosen; emptied, it passes it on as it
    // does when it gets the focus without clients. The window's own focus widget counts,
    // as the window may not be active again yet, and then the list hears of no focus
    // change and its look is put back here.
    if (State().Clients.ClientCount < 1 && focusWidget() == clientList_) {
        SetClientFrameLit(false);
        SetStatus(QString());
        FocusFirstAvailableChoice();
    }
}

// A window closing hands the focus back through the window manager, which may be slow
// to do it or, after a box that had no owner, not do it at all.
void MainMenu::MakeActiveAgain() {
    activateWindow();
    QApplication::setActiveWindow(this);
}

// Reached from the menu bar, which may still hold the keyboard, or by a shortcut, the
// about box or the drive window may close with no window of the program active; the
// window is made active again and the control that last had the focus gets it back,
// with its status text.
void MainMenu::GiveFocusBack() {
    MakeActiveAgain();
    if (lastFocused_ != nullptr && lastFocused_->isEnabled()) {
        lastFocused_->setFocus(Qt::OtherFocusReason);
    }
}

void MainMenu::FocusFirstAvailableChoice() {
    for (int i : {int{AddNewClient}, int{SupervisorOptions}, int{ExitApplication}}) {
        if (Choice(i)->isEnabled()) {
            Choice(i)->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void MainMenu::Activate() {
    ClearLastChoice();
    PlaceGroup();
    UnhighlightChoices();
    UpdateEditChoice();
    RefreshNameDisplay();
    Choice(AddNewClient)
        ->setEnabled(tasks_[AddNewClient] && State().Clients.ClientCount < kMaxClients);
    Choice(EditCurrentClient)->setEnabled(false);
    if (closeOthersOnActivate_) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && window->windowType() != Qt::Popup &&
                window->windowType() != Qt::ToolTip) {
                window->close();
            }
        }
    }
    clientList_->setFocus(Qt::OtherFocusReason);
}

void MainMenu::PlaceGroup() {
    const int lift = TwipsToPixels(*this, kGroupLiftTwips);
    group_->move(stage_->width() / 2 - group_->width() / 2,
                 stage_->height() / 2 - (group_->height() + lift) / 2);
}

void MainMenu::UpdateEditChoice() {
    Choice(EditCurrentClient)
        ->setEnabled(tasks_[EditCurrentClient] && !clientList_->selectedItems().isEmpty());
}

void MainMenu::ClientSelected() {
    const auto selected = clientList_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const QString line = selected.front()->text();
    State().Clients.CurrentClient =
        static_cast<int>(LeadingNumber(line.left(line.indexOf('-')).toStdString()));
}

void MainMenu::SetClientFrameLit(bool lit) {
    QPalette palette = clientFrame_->palette();
    palette.setColor(QPalette::Window, lit ? kPanelCyan : kPanelBlue);
    palette.setColor(QPalette::WindowText, lit ? Qt::black : Qt::white);
    clientFrame_->setPalette(palette);
    // The style sheet draws the same colours, with room around the caption.
    clientFrame_->setStyleSheet(
        QStringLiteral("QGroupBox#fraClient { background: %1; color: %2; border: 2px outset %1;"
                       " margin-top: 0px; }"
                       "QGroupBox#fraClient::title { subcontrol-origin: padding; left: 12px;"
                       " top: 6px; }")
            .arg(palette.color(QPalette::Window).name(),
                 palette.color(QPalette::WindowText).name()));
    QFont font = clientFrame_->font();
    font.setBold(lit);
    clientFrame_->setFont(font);
    // The list keeps its own plain font whatever the frame shows.
    QFont listFont = clientList_->font();
    listFont.setBold(false);
    clientList_->setFont(listFont);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stage_ && event->type() == QEvent::Resize) {
        PlaceGroup();
    }
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && watched != stage_) {
        lastFocused_ = static_cast<QWidget*>(watched);  // the list or a choice
    }
    if (watched == clientList_) {
        if (event->type() == QEvent::KeyPress && clientList_->selectedItems().isEmpty() &&
            clientList_->count() > 0) {
            const int key = static_cast<const QKeyEvent&>(*event).key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                // Nothing is chosen yet, though the list marks its first line as current:
                // the first arrow chooses that first client instead of moving past it.
                clientList_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
                return true;
            }
        }
        if (event->type() == QEvent::FocusIn) {
            UpdateEditChoice();
            if (State().Clients.ClientCount < 1) {
                FocusFirstAvailableChoice();
            } else {
                SetClientFrameLit(true);
                SetStatus(QStringLiteral("Use up or down arrow keys or mouse to select client."));
            }
        } else if (event->type() == QEvent::FocusOut &&
                   !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
            SetClientFrameLit(false);
            SetStatus(QString());
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

void MainMenu::CarryOut(int choice) {
    switch (choice) {
        case EditCurrentClient:
            if (!tasks_[EditCurrentClient]) {
                break;
            }
            // The edit chain's own screens stay open while it runs; the activation on
            // return closes whatever it left behind.
            closeOthersOnActivate_ = false;
            RunTask([this] {
                tasks_[EditCurrentClient]();
                closeOthersOnActivate_ = true;
            });
            break;
        case AddNewClient:
            RunTask(tasks_[AddNewClient]);
            break;
        case SupervisorOptions:
            RunTask(tasks_[SupervisorOptions]);
            break;
        case ExitApplication:
            accept();
            break;
        default:
            break;
    }
}

// The main menu's group stays hidden while the task's screens are open, and the client
// list is rebuilt when they have closed.
void MainMenu::RunTask(const Task& task) {
    if (!task) {
        return;
    }
    group_->hide();
    task();
    group_->show();
    MakeActiveAgain();
    Activate();
}

}  // namespace zelj
