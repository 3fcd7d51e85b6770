/*
 * Drives the supervisor options screen the way a supervisor would, by keyboard, over a
 * DialogFixture holding scripted clients. It checks the status line, which choices are enabled,
 * and what each operation does to the data file and the client table. Message boxes are answered
 * from queued BoxAnswers and read back with Shown or Titles, while InputBox modals are handled in
 * order by ModalScript steps. Each test builds the screen from fixture.state, shows and activates
 * it, moves the focus, then presses Execute; the screen hides itself when an operation finishes or
 * is cancelled. Report tasks come in as a SupervisorTasks list, and in these tests an empty entry
 * leaves its option unavailable.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "DialogTestSupport.h"
#include "shell/DeleteNames.h"
#include "shell/SupervisorOptions.h"
#include "store/NameDeletion.h"
#include "store/StoreFixtures.h"
#include "ui/DiskChange.h"
#include "ui/InputBox.h"

namespace zelj::testing {
namespace {

// Three names fill slots 1 to 3, so slot 2 holds the second name, which the later checks on
// CurrentClient and ClientTable[2] rely on.
const std::vector<std::string> kClients = {"ALVAREZ MARCUS", "CHO DANIEL", "GARZA LUCIA"};

// Keyboard tests need the screen to be the active window, or key clicks and focus changes would
// not reach it; QVERIFY fails the test if activation never arrives.
void ShowAndActivate(QWidget& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

// Moves to the tab by keyboard, as the supervisor does: focus on the tabs, arrow keys.
void GoToTab(SupervisorOptions& screen, int tab) {
    // Focusing the tab bar first lets the arrows act on tabs; the loops press Right while the
    // index is below the wanted one and Left while it is above, so going from tab 0 to tab 2 takes
    // two Rights.
    QTabBar* tabs = screen.Operations()->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    while (screen.Operations()->currentIndex() < tab) {
        QTest::keyClick(tabs, Qt::Key_Right);
    }
    while (screen.Operations()->currentIndex() > tab) {
        QTest::keyClick(tabs, Qt::Key_Left);
    }
}

void Execute(SupervisorOptions& screen) {
    // Focuses Execute as a Tab press would and presses Return, so the button is activated through
    // the keyboard path instead of by calling click().
    QPushButton* execute = screen.Choice(SupervisorOptions::ExecuteSelection);
    execute->setFocus(Qt::TabFocusReason);
    QTest::keyClick(execute, Qt::Key_Return);
}

// Records which window was active as each box came up; after answering the box titled
// `lagAfter` no window is active for a moment, as while the window manager has not yet
// handed the focus back.
// With `typeAhead`, the supervisor presses Enter again at once, before the next box is up.
class WindowRecordingUi : public ScriptedUserInterface {
 public:
    explicit WindowRecordingUi(std::string lagAfter) : lagAfter_(std::move(lagAfter)) {}

    // Records the active window before the box is answered, so a test can see which window each
    // box stood over.
    BoxAnswer Show(const Message& box) override {
        activeAtShow.push_back(QApplication::activeWindow());
        const BoxAnswer answer = ScriptedUserInterface::Show(box);
        if (box.title == lagAfter_) {
            if (typeAhead != nullptr) {
                // postEvent queues the Return instead of delivering it now, so it arrives later
                // from the event loop, after this box has returned, like a key typed before the
                // next box is up.
                QCoreApplication::postEvent(
                    typeAhead, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            }
            // Clears the active window after the chosen box, so the screen has to reactivate
            // itself before the next box, or that box is recorded as shown over nothing.
            QApplication::setActiveWindow(nullptr);
        }
        return answer;
    }

    // One entry per box, in the order shown; null where no window was active.
    std::vector<QWidget*> activeAtShow;
    // Widget that receives the typed-ahead Return; while it is null, no key is posted.
    QWidget* typeAhead = nullptr;

 private:
    std::string lagAfter_;
};

}  // namespace

class SupervisorOptionsTest : public QObject {
    Q_OBJECT

 private slots:
    // No clients and one queued OK: once shown, the screen raises its empty-disk box and hides
    // itself, which can happen after show returns, hence QTRY_VERIFY.
    void AnEmptyDiskReturnsToTheMainMenuAtOnce() {
        DialogFixture fixture;
        fixture.LoadClients({});
        fixture.ui.Answer(BoxAnswer::OK);
        SupervisorOptions screen(fixture.state);
        QCOMPARE(screen.NameDisplay()->text(), QString("No Clients"));
        screen.show();
        QTRY_VERIFY(!screen.isVisible());
        QCOMPARE(fixture.ui.Shown(),
                 std::vector<Message>({{"Empty Data Disk", BoxIcon::Information, BoxButtons::OK,
                                        "There are no clients on this data disk.\nReturning to "
                                        "main menu."}}));
    }

    void TabsShowTheirStatusAndTheClientTheyConcern() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        // Slot 2 is current, so the name line shows the second name padded to 25 characters by
        // leftJustified.
        fixture.state.Clients.CurrentClient = 2;
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        const QString cho = QString("CHO DANIEL").leftJustified(25);
        QCOMPARE(screen.NameDisplay()->text(), cho);

        // The Delete Names tab acts on every client, so the name line reads All Clients while it
        // is current, and Verify Data brings the current client back.
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        QVERIFY(screen.TabsLit());
        QCOMPARE(screen.MsgPanel()->text(),
                 QString("Click Execute to perform delete names operation."));
        QCOMPARE(screen.NameDisplay()->text(), QString("All Clients"));
        GoToTab(screen, SupervisorOptions::Tab::VerifyData);
        QCOMPARE(screen.MsgPanel()->text(), QString("Click Execute to perform data verification."));
        QCOMPARE(screen.NameDisplay()->text(), cho);
        GoToTab(screen, SupervisorOptions::Tab::Reports);
        // The Reports tab has no status text of its own.
        QCOMPARE(screen.MsgPanel()->text(), QString());

        // The tabs lose their light with the focus; the choices take over the status line.
        screen.Choice(SupervisorOptions::GoToMainMenu)->setFocus(Qt::TabFocusReason);
        QVERIFY(!screen.TabsLit());
        QCOMPARE(screen.MsgPanel()->text(),
                 QString("Close the Utilities window returning to the Main Menu."));
        // Go To Main Menu closes the screen without raising any box.
        QTest::keyClick(screen.Choice(SupervisorOptions::GoToMainMenu), Qt::Key_Return);
        QVERIFY(!screen.isVisible());
        QVERIFY(fixture.ui.Shown().empty());
    }

    void OperationsWithoutTheirScreensCannotBeChosen() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        // Built without SupervisorTasks, so the four print options at indices 0 to 3 have no task
        // and stay disabled; of the three tabs tried, Execute is available only on Delete Names.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!screen.PrintOptionButton(i)->isEnabled());
        }
        QVERIFY(!screen.Choice(SupervisorOptions::ExecuteSelection)->isEnabled());
        GoToTab(screen, SupervisorOptions::Tab::VerifyData);
        QVERIFY(!screen.Choice(SupervisorOptions::ExecuteSelection)->isEnabled());
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        QVERIFY(screen.Choice(SupervisorOptions::ExecuteSelection)->isEnabled());
    }

    void AReportIsOpenedOnlyWithTheSecretCode() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        int viewed = 0;
        // Only the first task, the current-report viewer, is set; the other entries are empty, so
        // All Reports stays disabled.
        const SupervisorTasks tasks{[&](QWidget*) { ++viewed; }, {}, {}, {}, {}};
        const auto cancel = [](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            QTest::keyClick(box.Choice(InputBox::CancelInput), Qt::Key_Return);
        };
        const auto giveCode = [](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            QTest::keyClicks(box.InputField(), "z");
            QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
        };
        // One script serves both rounds: the first code box is cancelled and the second is given
        // the typed code, so viewed goes to 0 and then to 1 across the loop.
        ModalScript script({cancel, giveCode});
        for (const int expectedViews : {0, 1}) {
            SupervisorOptions screen(fixture.state, nullptr, tasks);
            ShowAndActivate(screen);
            QVERIFY(!screen.PrintOptionButton(SupervisorOptions::AllReports)->isEnabled());
            screen.PrintOptionButton(SupervisorOptions::CurrentReport)->setFocus();
            QCOMPARE(screen.MsgPanel()->text(),
                     QString("Use the arrow keys or mouse to choose print operation."));
            // Focusing the option lights it in bold and sets the status line; Space then checks
            // it.
            QVERIFY(screen.PrintOptionButton(SupervisorOptions::CurrentReport)->font().bold());
            QTest::keyClick(screen.PrintOptionButton(SupervisorOptions::CurrentReport),
                            Qt::Key_Space);
            // Execute asks for the code in an InputBox, which the next script step answers; the
            // screen hides whether the box was cancelled or answered.
            Execute(screen);
            QVERIFY(!screen.isVisible());
            QCOMPARE(viewed, expectedViews);
        }
        // Both script steps were used and no message box appeared, so a missing prompt or an extra
        // box fails here.
        QCOMPARE(script.Remaining(), 0u);
        QVERIFY(fixture.ui.Shown().empty());
    }

    // The supervisor tabs into the options, none chosen yet, and moves with the arrow
    // keys: the option lit when Execute is pressed is the one executed, as the status line
    // says, also when the supervisor only tabbed through.
    void TheLitOptionIsTheOneExecuted() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        std::vector<int> ran;
        const auto runs = [&ran](int option) {
            return [&ran, option](QWidget*) { ran.push_back(option); };
        };
        // The fourth entry is empty, so that option has no task; each walk starts on Current
        // Report and lists the keys pressed and the option they must end on, so four Downs must
        // end on Export All Scores.
        const SupervisorTasks tasks{runs(SupervisorOptions::CurrentReport),
                                    runs(SupervisorOptions::SelectedReports),
                                    runs(SupervisorOptions::AllReports),
                                    {},
                                    runs(SupervisorOptions::ExportAllScores)};
        const auto giveCode = [](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            QTest::keyClicks(box.InputField(), "z");
            QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
        };
        struct Walk {
            std::vector<Qt::Key> keys;
            int chosen;
        };
        const std::vector<Walk> walks = {
            {{}, SupervisorOptions::CurrentReport},
            {{Qt::Key_Down}, SupervisorOptions::SelectedReports},
            {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, SupervisorOptions::ExportAllScores},
            {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, SupervisorOptions::SelectedReports},
            {{Qt::Key_Up}, SupervisorOptions::CurrentReport},
            {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
             SupervisorOptions::ExportAllScores},
        };
        for (const auto& walk : walks) {
            // A fresh script for each walk, since each Execute raises exactly one code box, which
            // Remaining confirms at the end.
            ModalScript script({giveCode});
            ran.clear();
            SupervisorOptions screen(fixture.state, nullptr, tasks);
            ShowAndActivate(screen);
            // Tab focus alone has to check Current Report, which the walk with no keys relies on.
            screen.PrintOptionButton(SupervisorOptions::CurrentReport)
                ->setFocus(Qt::TabFocusReason);
            for (const Qt::Key key : walk.keys) {
                // Keys go to whatever has focus at that moment, since each arrow moves the focus
                // to another option.
                QTest::keyClick(QApplication::focusWidget(), key);
            }
            QCOMPARE(QApplication::focusWidget(), screen.PrintOptionButton(walk.chosen));
            QVERIFY(screen.PrintOptionButton(walk.chosen)->isChecked());
            QVERIFY(screen.PrintOptionButton(walk.chosen)->font().bold());
            Execute(screen);
            QCOMPARE(ran, std::vector<int>({walk.chosen}));
            QCOMPARE(script.Remaining(), 0u);
        }
    }

    void DeleteNamesAnsweredNoChangesNothing() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        const std::string before = fixture.DataFileBytes();
        fixture.ui.Answer(BoxAnswer::No);
        // The spy counts ClientsChanged from here on, so a refusal has to leave it at zero.
        const QSignalSpy changed(&fixture.state, &ClientSession::ClientsChanged);
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        Execute(screen);
        QVERIFY(!screen.isVisible());
        // Exactly one box is shown, the critical Yes/No warning answered No; no completion box
        // follows.
        QCOMPARE(fixture.ui.Shown(),
                 std::vector<Message>({{"WARNING!", BoxIcon::Critical, BoxButtons::YesNo,
                                        DeleteNamesWarning(""), BoxAnswer::No}}));
        // The bytes are compared whole, so any write that changed a byte fails, even one of equal
        // length.
        QVERIFY(fixture.DataFileBytes() == before);
        QCOMPARE(fixture.state.Clients.ClientTable[2].Text(Field::ClientName),
                 QString("CHO DANIEL").leftJustified(25).toStdString());
        QCOMPARE(changed.count(), 0);
    }

    void DeleteNamesAnsweredYesScramblesEveryName() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        const std::string before = fixture.DataFileBytes();
        // Yes answers the warning and OK answers the untitled completion box.
        fixture.ui.Answer(BoxAnswer::Yes);
        fixture.ui.Answer(BoxAnswer::OK);
        const QSignalSpy changed(&fixture.state, &ClientSession::ClientsChanged);
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        Execute(screen);
        QVERIFY(!screen.isVisible());
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"WARNING!", ""}));
        QCOMPARE(fixture.ui.Shown()[1], (Message{"", BoxIcon::None, BoxButtons::OK,
                                                 "Process complete. Press Enter to continue."}));
        QVERIFY(changed.count() > 0);
        // The session records that the names are deleted.
        QCOMPARE(fixture.state.Clients.CurrentNameDeleted, 1);

        const std::string after = fixture.DataFileBytes();
        QCOMPARE(after.size(), before.size());
        for (std::size_t slot = 1; slot <= kClients.size(); ++slot) {
            // Reads the data file as fixed 321-byte records, slot 1 at offset 0 and slot 2 at
            // offset 321, to compare each record before and after.
            const auto old = ClientRecord::FromBytes(before.substr((slot - 1) * 321, 321));
            const auto now = ClientRecord::FromBytes(after.substr((slot - 1) * 321, 321));
            // Each name becomes ScrambleName of its old value and is flagged deleted, while the
            // responses stay untouched and the in-memory table matches the disk.
            QCOMPARE(now.Get(Field::ClientName), ScrambleName(old.Get(Field::ClientName)));
            QCOMPARE(now.Get(Field::NameDeleted), std::string_view("1"));
            QVERIFY(now.Get(Field::Responses) == old.Get(Field::Responses));
            QVERIFY(fixture.state.Clients.ClientTable[slot] == now);
        }
    }

    // A box stands over the window active when it comes up and hands the focus back to
    // it when closed; one shown while none is active leaves the program without focus.
    void DeleteNamesKeepsItsBoxesOverTheScreenWhileTheFocusComesBack() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        // Lags after the warning: once it is answered, no window is active, as with a slow window
        // manager.
        WindowRecordingUi ui("WARNING!");
        // A separate AppState wired to the recording UI, holding a copy of the fixture's clients.
        AppState state(fixture.state.ProgramFolder, ui, fixture.state.Today);
        state.Clients = fixture.state.Clients;
        ui.Answer(BoxAnswer::Yes);
        ui.Answer(BoxAnswer::OK);
        SupervisorOptions screen(state);
        // The typed-ahead Return goes to Execute, as if the supervisor pressed Enter twice.
        ui.typeAhead = screen.Choice(SupervisorOptions::ExecuteSelection);
        ShowAndActivate(screen);
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        Execute(screen);

        QCOMPARE(Titles(ui), std::vector<std::string>({"WARNING!", ""}));
        // Both boxes came up over the screen, so the screen made itself active again before the
        // completion box, and the checked titles show the extra Return raised no third box.
        QCOMPARE(ui.activeAtShow, (std::vector<QWidget*>{&screen, &screen}));
        QVERIFY(!screen.isVisible());
    }

    void TheWarningNamesTheCompanyOfTheBranding() {
        // The branding argument picks the company line: "b" gives one company, while an empty
        // argument and "a" give the same other text.
        const auto maker = DeleteNamesWarning("b");
        const auto distributor = DeleteNamesWarning("");
        QCOMPARE(maker, std::string("You are about to delete the Client Name and ID# from\n"
                                    "all tests on this diskette. This should not be done\n"
                                    "until you have printed all reports and are finished\n"
                                    "with this diskette and ready to return it to\n\n"
                                    "Quillmark, Ltd.\n\nAre you SURE you want to do this?"));
        QVERIFY(distributor.find("\n\nMerrowind, Inc.\n\n") != std::string::npos);
        QCOMPARE(DeleteNamesWarning("a"), distributor);
    }

    void ADiskThatFailsMidwayIsReportedNotCompleted() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        // With the data file removed, the write fails after the supervisor has said Yes.
        std::filesystem::remove(fixture.state.Clients.DataFilePath);
        fixture.ui.Answer(BoxAnswer::Yes);
        fixture.ui.Answer(BoxAnswer::OK);
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        Execute(screen);
        // The second box reports the failure under the operation's title instead of the completion
        // message.
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"WARNING!", "Delete Names"}));
        QCOMPARE(fixture.ui.Shown()[1].icon, BoxIcon::Critical);
        // The in-memory record is not marked deleted when the disk write fails.
        QCOMPARE(fixture.state.Clients.ClientTable[1].Get(Field::NameDeleted),
                 std::string_view("0"));
    }

    // Another stick on the same mount point: nothing of it is overwritten, its clients
    // are read in and the supervisor is told.
    void DeleteNamesOnAnotherDiskReadsThatDiskAndWritesNothing() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        const auto file = fixture.state.Clients.DataFilePath;
        // The data file is replaced by one holding a single different record, so the same path now
        // reads as another disk.
        WriteBytes(file.parent_path() / "swap", SampleRecord("NEW DISK ONE").Raw());
        std::filesystem::rename(file.parent_path() / "swap", file);
        const std::string otherDisk = fixture.DataFileBytes();
        fixture.ui.Answer(BoxAnswer::Yes);
        fixture.ui.Answer(BoxAnswer::OK);
        const QSignalSpy changed(&fixture.state, &ClientSession::ClientsChanged);
        SupervisorOptions screen(fixture.state);
        ShowAndActivate(screen);
        GoToTab(screen, SupervisorOptions::Tab::DeleteNames);
        Execute(screen);

        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"WARNING!", "Data Disk Changed"}));
        QCOMPARE(fixture.ui.Shown()[1].icon, BoxIcon::Exclamation);
        QVERIFY(fixture.ui.Shown()[1].text.find("Nothing was written") != std::string::npos);
        // The other disk's bytes are left as found, while its one client is read into the table
        // and ClientsChanged fires.
        QVERIFY(fixture.DataFileBytes() == otherDisk);
        QCOMPARE(fixture.state.Clients.ClientCount, 1);
        QCOMPARE(fixture.state.Clients.ClientTable[1].Text(Field::ClientName),
                 QString("NEW DISK ONE").leftJustified(25).toStdString());
        QVERIFY(changed.count() > 0);
    }

    void AChangedDiskThatCannotBeReadIsSaidSoAndTheTableKept() {
        DialogFixture fixture;
        fixture.LoadClients(kClients);
        // The whole data drive folder is removed, so the reload can read nothing.
        std::filesystem::remove_all(fixture.state.Clients.DataDrive);
        fixture.ui.Answer(BoxAnswer::OK);

        // Called directly, without going through the screen.
        ReloadChangedDisk(fixture.state);

        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"Data Disk Changed"}));
        QVERIFY(fixture.ui.Shown()[0].text.find("Select Data Drive") != std::string::npos);
        // The table keeps its three clients when the new disk cannot be read.
        QCOMPARE(fixture.state.Clients.ClientCount, 3);
    }
};

}  // namespace zelj::testing

// Creates the application object the widgets need and runs every private slot as a test; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(zelj::testing::SupervisorOptionsTest)
#include "SupervisorOptionsTest.moc"
