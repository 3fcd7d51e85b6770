/*
 * Shows the modal "Entry Method" screen, where a new client's answers can come from an onscreen
 * test or from an answer sheet. The constructor adds the choices in the order of ChoiceIndex.
 * CarryOut runs the identification chain (RunClientChain) for either method, and for the onscreen
 * test passes a callback that hides the frame and runs the test with this screen as host.
 * RunAddNewClient runs the screen, then makes sure the current client is one that exists.
 */
#include "SelectEntryMethod.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClientChain.h"
#include "OnscreenTestRun.h"

namespace zelj {

SelectEntryMethod::SelectEntryMethod(AppState& state, QWidget* parent, OnscreenTest onscreenTest,
                                     EditMode mode)
    : MenuScreen(state, parent),
      onscreenTest_(std::move(onscreenTest)),
      mode_(mode),
      frame_(new QGroupBox(tr("Select Client Data Entry Method"))),
      lblClientName_(new QLabel) {
    setObjectName("frmSelectEntryMethod");
    setWindowTitle(tr("Entry Method"));

    frame_->setObjectName("fraEntryMethod");
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(18, 24, 18, 18);
    frameLayout->setSpacing(14);
    lblClientName_->setObjectName("lblClientName");
    // Plain text, so a client name that contains markup is shown exactly as typed.
    lblClientName_->setTextFormat(Qt::PlainText);
    // Stays hidden unless the screen is opened for an existing client, when showEvent fills it in.
    lblClientName_->hide();
    frameLayout->addWidget(lblClientName_, 0, Qt::AlignHCenter);
    // The order of the AddChoice calls sets the indices that Choice() and ChoiceIndex use: 0, 1, 2
    // and 3.
    frameLayout->addWidget(
        AddChoice(tr("Administer Test to Client"),
                  tr("Onscreen Presentation. Enter client information then present the test on "
                     "the computer.")));
    frameLayout->addWidget(
        AddChoice(tr("Enter Test Data from Answer Sheet"),
                  tr("Paper-Pencil Presentation. Manually enter test information from completed "
                     "answer sheet.")));
    // Scanning is not offered; the choice keeps its place in the numbering.
    QFrame* scan = AddChoice(tr("Scan Answer Sheet"), std::nullopt);
    // Hidden and disabled, the scan choice can be neither seen nor chosen, but it still takes
    // index 2.
    scan->hide();
    Choice(ScanAnswerSheet)->setEnabled(false);
    frameLayout->addWidget(scan);
    frameLayout->addWidget(
        AddChoice(tr("Cancel New Client Entry"),
                  tr("Cancel. Do not enter a new client. Return to Main Menu.")));
    // A common minimum width gives all choice buttons the same width.
    for (int i = 0; i < ChoiceCount(); ++i) {
        Choice(i)->setMinimumWidth(340);
    }
    // An empty OnscreenTest means the test cannot be given, so its choice stays visible but cannot
    // be used.
    if (!onscreenTest_) {
        Choice(AdministerTest)->setEnabled(false);
        Choice(AdministerTest)->setToolTip(tr("Not available in this version."));
    }

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(36, 24, 36, 24);
    layout->addStretch(1);
    layout->addWidget(frame_, 0, Qt::AlignHCenter);
    layout->addStretch(2);  // the frame stands above the middle
}

void SelectEntryMethod::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // The screen can be shown more than once while its chain runs; the name and the first focus
    // are set only the first time.
    if (activated_) {
        return;
    }
    activated_ = true;
    if (mode_ == EditMode::ExistingClient) {
        lblClientName_->setText(
            QString::fromStdString(State().Clients.Current().Text(Field::ClientName)));
        lblClientName_->show();
        Choice(CancelNewClient)
            ->setText(tr("Cancel. Do not enter a new client. Return to Main Menu."));
    }
    // Focus goes to the first choice that can be used: the answer-sheet choice when the onscreen
    // test is disabled.
    const int first = Choice(AdministerTest)->isEnabled() ? AdministerTest : EnterFromAnswerSheet;
    Choice(first)->setFocus(Qt::OtherFocusReason);
}

void SelectEntryMethod::CarryOut(int choice) {
    AppState& state = State();
    switch (choice) {
        case AdministerTest:
            // A bank the test cannot be given on is told before the supervisor types an
            // identification for nothing; the screen stays for another choice.
            if (!onscreenTest_ || !QuestionBankPassesOrTell(state)) {
                return;
            }
            // The callback runs after identification and court history: it hides the choices and
            // hands this screen to the test as its host.
            RunClientChain(state, EditMode::NewClient, this,
                           [this](AppState& chained, EditMode, QWidget*) {
                               frame_->hide();
                               onscreenTest_(chained, *this);
                           });
            break;
        case EnterFromAnswerSheet:
            // With no callback, the chain ends in the answer-sheet grid.
            RunClientChain(state, EditMode::NewClient, this);
            break;
        // Cancel simply closes the screen through the accept below.
        case CancelNewClient:
            break;
        default:
            // Any other index, such as the disabled scan choice, leaves the screen open.
            return;
    }
    // Closes the screen once the chosen chain has returned.
    accept();
}

void RunAddNewClient(AppState& state, QWidget* parent, const OnscreenTest& onscreenTest) {
    {
        // The screen is scoped so that it is destroyed before the current client is corrected.
        SelectEntryMethod screen(state, parent, onscreenTest);
        screen.exec();  // every way out of the screen leads back to the main menu
    }
    // The abort key of the court history leaves the new client's slot current although
    // the client was never added.
    ClientData& clients = state.Clients;
    // For example, with 12 clients and slot 13 still current after an abort, the first client is
    // made current again.
    if (clients.CurrentClient > clients.ClientCount) {
        clients.MakeFirstClientCurrent();
    }
}

}  // namespace zelj
