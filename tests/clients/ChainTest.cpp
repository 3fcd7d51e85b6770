// The chains of screens that add and edit a client, from the main menu and the
// entry-method screen, and Supervisor Options' "Verify Data".
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "ClientTestSupport.h"
#include "administration/AdministrationFixture.h"
#include "administration/SelectEntryMethod.h"
#include "app/ProgramScreens.h"
#include "entry/NewEntry.h"
#include "entry/Verify.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"
#include "shell/MainMenu.h"
#include "shell/SupervisorOptions.h"

namespace zelj::testing {
namespace {

// Casts the open modal screen to the type a step expects; on any other screen it records a Qt test
// failure naming that screen's objectName and throws, so the step goes no further.
template <typename Screen>
Screen& As(QWidget& modal) {
    auto* screen = qobject_cast<Screen*>(&modal);
    if (screen == nullptr) {
        QTest::qFail(("unexpected screen " + modal.objectName().toStdString()).c_str(), __FILE__,
                     __LINE__);
        throw std::runtime_error("unexpected screen");
    }
    return *screen;
}

// Focuses the choice and presses Return on it, as a keyboard user would, instead of clicking it.
void Choose(MenuScreen& screen, int choice) {
    screen.Choice(choice)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen.Choice(choice), Qt::Key_Return);
}

// Carries the choice out once the step has returned: a step that opens the next modal
// screen itself would wait inside the script's own timer, which does not fire again there.
void ChooseLater(MenuScreen& screen, int choice) {
    // The queued connection runs the lambda from the event loop once the current step has
    // returned.
    QMetaObject::invokeMethod(
        &screen, [&screen, choice] { Choose(screen, choice); }, Qt::QueuedConnection);
}

void EnterIdentification(QWidget& modal) {
    // Each field is typed and entered in turn, then OK; in the first test's record, the education
    // entry 9 is stored as 4.
    auto& info = As<ClientInfo>(modal);
    TypeAndEnter(info.NameBox(), "NEWCOMB TARA");
    TypeAndEnter(info.AgeBox(), "16");
    TypeAndEnter(info.GenderList(), "2");
    TypeAndEnter(info.BirthDateBox(), "07/30/2007");
    TypeAndEnter(info.RaceList(), "1");
    TypeAndEnter(info.EducationList(), "9");
    QTest::keyClick(info.Choice(ClientInfo::InformationOK), Qt::Key_Return);
}

void EnterCourtHistory(QWidget& modal) {
    auto& history = As<CourtHistory>(modal);
    // Box 0 gets 14 and every other box gets 1; the first test finds these as CourtCount1 = 14 and
    // slots 2 and 4 to 11 = 1.
    for (int box = 0; box < CourtHistory::kBoxCount; ++box) {
        TypeAndEnter(history.Box(box), box == 0 ? "14" : "1");
    }
    // F in both lists is stored as 2 for SexOffender and RequiredTreatment.
    TypeAndEnter(history.SexOffenderList(), "F");
    TypeAndEnter(history.TreatmentList(), "F");
    QTest::keyClick(history.Choice(CourtHistory::InformationOK), Qt::Key_Return);
}

void ConfirmAsShown(QWidget& modal) {
    // Accepts either client screen with its values unchanged, so one step serves both screens of
    // the edit chain.
    if (auto* info = qobject_cast<ClientInfo*>(&modal)) {
        Choose(*info, ClientInfo::InformationOK);
    } else {
        Choose(As<CourtHistory>(modal), CourtHistory::InformationOK);
    }
}

ModalScript::Step KeyAnswersAndSave(std::string keys) {
    // `keys` is captured by value, so the step keeps its own copy until the script runs it; each
    // character is keyed into grid 0 before saving.
    return [keys](QWidget& modal) {
        auto& entry = As<NewEntry>(modal);
        for (char key : keys) {
            QTest::keyClick(entry.Grid(0), key);
        }
        Choose(entry, NewEntry::Save);
    };
}

}  // namespace

class ChainTest : public QObject {
    Q_OBJECT

 private slots:
    // From the main menu, by keyboard: a new client from an answer sheet is saved as the
    // next record and listed on return.
    void aNewClientIsAddedFromTheMainMenu() {
        // The one existing client makes the new client the second record.
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        MainMenu menu(f.state);
        ConnectScreens(menu, f.state, TheProgramScreens());
        menu.Activate();
        ShowActive(menu);

        bool administerOffered = false;
        // ModalScript hands each modal screen, as it opens, to the next step in order; Remaining()
        // counts the steps never reached, so 0 shows that every screen came up.
        ModalScript script({
            [&](QWidget& modal) {
                auto& method = As<SelectEntryMethod>(modal);
                // Administer Test must be enabled and focused, and Scan Answer Sheet hidden and
                // disabled.
                administerOffered = method.Choice(SelectEntryMethod::AdministerTest)->isEnabled();
                QVERIFY(method.Choice(SelectEntryMethod::AdministerTest)->hasFocus());
                QVERIFY(!method.Choice(SelectEntryMethod::ScanAnswerSheet)->isVisible());
                QVERIFY(!method.Choice(SelectEntryMethod::ScanAnswerSheet)->isEnabled());
                ChooseLater(method, SelectEntryMethod::EnterFromAnswerSheet);
            },
            EnterIdentification,
            EnterCourtHistory,
            KeyAnswersAndSave("1221"),
        });
        // The whole chain runs inside this call, so all the script's steps are done when it
        // returns.
        Choose(menu, MainMenu::AddNewClient);
        QCOMPARE(script.Remaining(), std::size_t{0});
        QVERIFY(administerOffered);  // the program's onscreen test is wired in

        QCOMPARE(f.state.Clients.ClientCount, 2);
        QCOMPARE(f.state.Clients.CurrentClient, 2);
        QCOMPARE(menu.ClientList()->count(), 2);
        // The list line is slot, dash and name padded to 25 characters: NEWCOMB TARA is 12, plus
        // 13 blanks.
        QCOMPARE(menu.ClientList()->item(1)->text(), QString("2-NEWCOMB TARA") + QString(13, ' '));
        ClientRecord expected;
        const std::pair<Field, std::string> values[] = {
            {Field::ClientName, "NEWCOMB TARA"},
            {Field::Age, "16"},
            {Field::Gender, "2"},
            {Field::BirthDate, "07/30/2007"},
            {Field::Race, "1"},
            {Field::Education, "4"},
            {Field::TestDate, "03/15/2024"},
            {Field::SexOffender, "2"},
            {Field::RequiredTreatment, "2"},
            {Field::NameDeleted, "0"},
            {Field::EditCount, "0"},
            {Field::ParagraphVariant, "1"},
        };
        for (const auto& [field, value] : values) {
            expected.Set(field, value);
        }
        expected.Set(Field::CourtCount1, "14");
        for (int slot : {2, 4, 5, 6, 7, 8, 9, 10, 11}) {
            expected.Set(CourtCountField(slot), "1");
        }
        // 230 responses: the four keyed answers, then 226 zeros for the items left unanswered.
        expected.Set(Field::Responses, "1221" + std::string(226, '0'));
        // The new record is second on disk, and the first is byte for byte unchanged.
        QCOMPARE(RecordOnDisk(f, 2), std::string(expected.Raw()));
        QCOMPARE(RecordOnDisk(f, 1), std::string(CompleteRecord("FIRST CLIENT").Raw()));
    }

    // The onscreen test is handed the screen after identification and court history,
    // and only then.
    void theOnscreenTestFollowsTheClientSteps_data() {
        QTest::addColumn<QString>("leaveAt");
        // An empty leaveAt runs the whole chain; the other rows leave by cancelling
        // identification, by cancelling court history, or by pressing Alt+Shift+F10 on court
        // history.
        QTest::newRow("completed") << "";
        QTest::newRow("identification cancelled") << "identification";
        QTest::newRow("court history cancelled") << "court history";
        QTest::newRow("court history aborted") << "abort key";
    }

    void theOnscreenTestFollowsTheClientSteps() {
        QFETCH(QString, leaveAt);
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        WriteSmallBank(f.root.path() / "program" / "ZELj.db", {"English"});  // passes the check
        // The data file bytes are kept to show that nothing is written, whichever way the chain
        // ends.
        const std::string before = f.DataFileBytes();
        int calls = 0;
        bool flowSet = false;
        bool frameHidden = false;
        // The hook counts its calls and notes two things at the moment it runs: the current client
        // is one past the last, the slot a new client would take, and the entry-method screen's
        // frame is hidden.
        const OnscreenTest hook = [&](AppState& state, MenuScreen& host) {
            ++calls;
            flowSet = state.Clients.CurrentClient == state.Clients.ClientCount + 1;
            frameHidden = static_cast<SelectEntryMethod&>(host).Frame()->isHidden();
        };
        std::vector<ModalScript::Step> steps{[](QWidget& modal) {
            // ChooseLater is needed because this choice opens the identification screen as a
            // further modal.
            ChooseLater(As<SelectEntryMethod>(modal), SelectEntryMethod::AdministerTest);
        }};
        if (leaveAt == "identification") {
            steps.push_back(
                [](QWidget& modal) { Choose(As<ClientInfo>(modal), ClientInfo::CancelInput); });
        } else {
            steps.push_back(EnterIdentification);
            if (leaveAt == "court history") {
                steps.push_back([](QWidget& modal) {
                    Choose(As<CourtHistory>(modal), CourtHistory::CancelInput);
                });
            } else if (leaveAt == "abort key") {
                steps.push_back([](QWidget& modal) {
                    auto& history = As<CourtHistory>(modal);
                    // Alt+Shift+F10 in the first court box is the abort key of the "abort key"
                    // row.
                    QTest::keyClick(history.Box(0), Qt::Key_F10,
                                    Qt::AltModifier | Qt::ShiftModifier);
                });
            } else {
                steps.push_back(EnterCourtHistory);
            }
        }
        ModalScript script(std::move(steps));
        // The hook is passed as the onscreen test the chain hands over to after court history.
        RunAddNewClient(f.state, nullptr, hook);
        QCOMPARE(script.Remaining(), std::size_t{0});

        // The hook runs only when the chain is completed.
        QCOMPARE(calls, leaveAt.isEmpty() ? 1 : 0);
        if (calls == 1) {
            QVERIFY(flowSet);
            QVERIFY(frameHidden);
        }
        // Nothing was added, and the current client is one that exists.
        QCOMPARE(f.state.Clients.ClientCount, 1);
        // CurrentClient is checked only for the early exits, since in the completed case the chain
        // hands the screen over with ClientCount + 1 current, as flowSet shows.
        if (!leaveAt.isEmpty()) {
            QCOMPARE(f.state.Clients.CurrentClient, 1);
        }
        QCOMPARE(f.DataFileBytes(), before);
    }

    // Edit Current Client: the selected client through its three screens, rewritten in
    // place with today's test date.
    void anExistingClientIsEditedFromTheMainMenu() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT"), CompleteRecord("SECOND CLIENT")});
        MainMenu menu(f.state);
        ConnectScreens(menu, f.state, TheProgramScreens());
        menu.Activate();
        ShowActive(menu);
        // Two Down presses leave client 2 current, as the check below confirms.
        menu.ClientList()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        QCOMPARE(f.state.Clients.CurrentClient, 2);

        // Identification and court history are accepted as shown, then 0 is keyed as the first
        // answer and saved.
        ModalScript script({ConfirmAsShown, ConfirmAsShown, KeyAnswersAndSave("0")});
        Choose(menu, MainMenu::EditCurrentClient);
        QCOMPARE(script.Remaining(), std::size_t{0});
        QCOMPARE(f.state.Clients.ClientCount, 2);
        ClientRecord expected = CompleteRecord("SECOND CLIENT");
        // Only the test date and response 1 differ from the stored record, and the record stays in
        // slot 2.
        expected.Set(Field::TestDate, "03/15/2024");
        expected.SetResponse(1, '0');
        QCOMPARE(RecordOnDisk(f, 2), std::string(expected.Raw()));
        QCOMPARE(RecordOnDisk(f, 1), std::string(CompleteRecord("FIRST CLIENT").Raw()));
        QCOMPARE(menu.ClientList()->count(), 2);
    }

    void verifyDataOpensTheVerificationForTheCurrentClient() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        QString opened;
        ModalScript script({
            [](QWidget& modal) {
                auto& options = As<SupervisorOptions>(modal);
                // Right moves the operations tab bar one tab on, to the tab whose execution opens
                // the screen the next step expects.
                QTabBar* tabs = options.Operations()->tabBar();
                tabs->setFocus(Qt::TabFocusReason);
                QTest::keyClick(tabs, Qt::Key_Right);
                ChooseLater(options, SupervisorOptions::ExecuteSelection);
            },
            [&opened](QWidget& modal) {
                auto& verify = As<Verify>(modal);
                opened = verify.objectName();
                QTest::keyClick(verify.CurrentAnswer(), '1');
                // Cancel closes the verification screen after one keyed answer; the test checks
                // only which screen opened, by its objectName.
                verify.CancelButton()->click();
            },
        });
        // The script drives Supervisor Options and then the verification screen that opens from
        // it, both inside this call.
        RunSupervisorOptions(f.state, nullptr);
        QCOMPARE(script.Remaining(), std::size_t{0});
        QCOMPARE(opened, QString("frmVerify"));
    }
};

}  // namespace zelj::testing

// QTEST_MAIN builds main with the application object the widgets need, and the moc include
// supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(zelj::testing::ChainTest)
#include "ChainTest.moc"
