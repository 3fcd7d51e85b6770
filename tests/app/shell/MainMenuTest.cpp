// The main menu: its client list, its choices and the settings of its menu bar.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "ShellFixture.h"
#include "settings/ProfileFile.h"
#include "shell/MainMenu.h"
#include "ui/ScreenHelpers.h"

namespace zelj::testing {

// A Num Lock key that remembers what it was set to.
class RecordingNumLockKey : public NumLockKey {
 public:
    // Appends each value handed to Set to a vector the test owns; that vector has to outlive the
    // key, which the menu takes over.
    explicit RecordingNumLockKey(std::vector<bool>& sets) : sets_(sets) {}
    void Set(bool on) override { sets_.push_back(on); }

 private:
    std::vector<bool>& sets_;
};

class MainMenuTest : public QObject {
    Q_OBJECT

 private:
    // Gives Edit, Add and Supervisor Options tasks that record their choice in ran; a choice with
    // no task stays disabled, as choicesWithoutTheirScreensStayUnavailable checks.
    static void WireAll(MainMenu& menu, std::vector<int>& ran) {
        for (auto choice :
             {MainMenu::EditCurrentClient, MainMenu::AddNewClient, MainMenu::SupervisorOptions}) {
            menu.SetTask(choice, [&ran, choice] { ran.push_back(choice); });
        }
    }

    // Collects the text of every list line in order.
    static QStringList Lines(const MainMenu& menu) {
        QStringList lines;
        for (int i = 0; i < menu.ClientList()->count(); ++i) {
            lines << menu.ClientList()->item(i)->text();
        }
        return lines;
    }

 private slots:
    void listLinesKeepTheStoredName() {
        ShellFixture f;
        auto names = NumberedNames(11);
        names.push_back("SMITH-JONES 7-B");  // a name may hold "-" and digits itself
        PutClients(*f.state, names);
        MainMenu menu(*f.state);
        menu.Activate();

        const QStringList lines = Lines(menu);
        QCOMPARE(lines.size(), 12);
        // Each line is the slot number, a dash and the stored name padded to 25: CLIENT 1 is 8
        // characters plus 17 spaces and SMITH-JONES 7-B is 15 plus 10, so the dash and digits
        // inside a name come through unchanged.
        QCOMPARE(lines[0], QString("1-CLIENT 1") + QString(17, ' '));
        QCOMPARE(lines[11], QString("12-SMITH-JONES 7-B") + QString(10, ' '));
        // Building the list selects nothing.
        QCOMPARE(menu.ClientList()->selectedItems().size(), 0);
    }

    void selectingALineMakesItsSlotCurrent() {
        ShellFixture f;
        auto names = NumberedNames(11);
        names.push_back("SMITH-JONES 7-B");
        PutClients(*f.state, names);
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        QVERIFY(Activate(menu));
        menu.Activate();
        // Edit waits until a client is selected.
        QVERIFY(!menu.Choice(MainMenu::EditCurrentClient)->isEnabled());

        menu.ClientList()->setFocus(Qt::TabFocusReason);
        QCOMPARE(menu.MsgPanel()->text(),
                 QString("Use up or down arrow keys or mouse to select client."));
        // The client frame turns cyan while the list has focus.
        QCOMPARE(menu.ClientFrame()->palette().color(QPalette::Window), kPanelCyan);
        // The first arrow chooses the first client, the line the list marks as current.
        QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        QCOMPARE(f.state->Clients.CurrentClient, 1);
        for (int i = 1; i < 12; ++i) {
            QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        }
        // Twelve Downs in all reach the last slot, 12, and one Up goes back to 11.
        QCOMPARE(f.state->Clients.CurrentClient, 12);
        QVERIFY(menu.Choice(MainMenu::EditCurrentClient)->isEnabled());
        QTest::keyClick(menu.ClientList(), Qt::Key_Up);
        QCOMPARE(f.state->Clients.CurrentClient, 11);

        // Leaving the list puts the frame back to blue and empties the status panel.
        menu.Choice(MainMenu::EditCurrentClient)->setFocus(Qt::TabFocusReason);
        QCOMPARE(menu.ClientFrame()->palette().color(QPalette::Window), kPanelBlue);
        QCOMPARE(menu.MsgPanel()->text(), QString("Edit client's information."));

        // The task runs with the group hidden; on return the list is rebuilt, nothing is
        // selected and the Edit choice waits for a selection again.
        bool groupHidden = false;
        // Replaces the edit task with one that records whether the group was hidden while it ran.
        menu.SetTask(MainMenu::EditCurrentClient,
                     [&] { groupHidden = !menu.Group()->isVisible(); });
        QTest::keyClick(menu.Choice(MainMenu::EditCurrentClient), Qt::Key_Return);
        QVERIFY(groupHidden);
        QVERIFY(menu.Group()->isVisible());
        QCOMPARE(menu.ClientList()->count(), 12);
        QCOMPARE(menu.ClientList()->selectedItems().size(), 0);
        QVERIFY(!menu.Choice(MainMenu::EditCurrentClient)->isEnabled());
    }

    void addNewClientStopsAtAFullTable_data() {
        QTest::addColumn<int>("clients");
        QTest::addColumn<bool>("canAdd");
        // Fifty clients still allow another; at 51 the Add choice is disabled and a click runs
        // nothing.
        QTest::newRow("50 clients") << 50 << true;
        QTest::newRow("51 clients") << 51 << false;
    }

    void addNewClientStopsAtAFullTable() {
        QFETCH(int, clients);
        QFETCH(bool, canAdd);
        ShellFixture f;
        PutClients(*f.state, NumberedNames(clients));
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        QVERIFY(Activate(menu));
        menu.Activate();
        QCOMPARE(menu.Choice(MainMenu::AddNewClient)->isEnabled(), canAdd);
        QTest::mouseClick(menu.Choice(MainMenu::AddNewClient), Qt::LeftButton);
        QCOMPARE(ran, canAdd ? std::vector<int>{MainMenu::AddNewClient} : std::vector<int>{});
    }

    void anEmptyListSendsTheFocusToAddNewClient() {
        ShellFixture f;
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        QVERIFY(Activate(menu));
        menu.Activate();
        QCOMPARE(menu.ClientList()->count(), 0);
        // With no lines to select, the focus and the highlight go to Add New Client instead of the
        // list, and Edit stays disabled.
        QVERIFY(menu.Choice(MainMenu::AddNewClient)->hasFocus());
        QVERIFY(menu.IsHighlighted(MainMenu::AddNewClient));
        QVERIFY(!menu.Choice(MainMenu::EditCurrentClient)->isEnabled());
    }

    // The drive window closes, focus comes back to the list, and then the new drive's
    // table turns out empty.
    void aDriveChangeToAnEmptyDiskSendsTheFocusToAddNewClient() {
        ShellFixture f;
        PutClients(*f.state, NumberedNames(2));
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        // The drive task closes a dialog at once, leaves no window active, then empties the table
        // and announces it; the menu has to reactivate itself and move the focus from the list to
        // Add.
        menu.SetSelectDataDriveTask([&] {
            QDialog driveWindow(&menu);
            QTimer::singleShot(0, &driveWindow, &QDialog::accept);
            driveWindow.exec();
            QApplication::setActiveWindow(nullptr);  // the window manager is slow
            PutClients(*f.state, {});
            f.state->NotifyClientsChanged();
        });
        QVERIFY(Activate(menu));
        menu.Activate();
        QVERIFY(menu.ClientList()->hasFocus());

        menu.SelectDriveAction()->trigger();

        QCOMPARE(QApplication::activeWindow(), &menu);
        QCOMPARE(menu.ClientList()->count(), 0);
        QVERIFY(menu.Choice(MainMenu::AddNewClient)->hasFocus());
        QVERIFY(menu.IsHighlighted(MainMenu::AddNewClient));
        QCOMPARE(menu.MsgPanel()->text(),
                 QString("Enter a new client. Test client on computer or enter data from answer "
                         "sheet."));
        // Leaving the list puts the frame back to blue.
        QCOMPARE(menu.ClientFrame()->palette().color(QPalette::Window), kPanelBlue);
    }

    // The task's last screen may close with no window of the program active, as when the
    // window manager is slow to hand the focus back after a box.
    void aFinishedTaskMakesTheMenuActiveAgain() {
        ShellFixture f;
        PutClients(*f.state, NumberedNames(2));
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        // The task runs a dialog closed at once by a zero-delay timer and then clears the active
        // window, so the menu has to activate itself on return.
        menu.SetTask(MainMenu::SupervisorOptions, [&] {
            QDialog screen(&menu);
            QTimer::singleShot(0, &screen, &QDialog::accept);
            screen.exec();
            QApplication::setActiveWindow(nullptr);
        });
        QVERIFY(Activate(menu));
        menu.Activate();
        QPushButton* supervisor = menu.Choice(MainMenu::SupervisorOptions);
        supervisor->setFocus(Qt::TabFocusReason);

        QTest::keyClick(supervisor, Qt::Key_Return);

        QCOMPARE(QApplication::activeWindow(), &menu);
        // The focus goes back to the client list after the task.
        QVERIFY(menu.ClientList()->hasFocus());
    }

    void choicesWithoutTheirScreensStayUnavailable() {
        ShellFixture f;
        PutClients(*f.state, NumberedNames(3));
        MainMenu menu(*f.state);
        // Only Supervisor Options is given a task, so Edit and Add stay disabled even with a
        // client selected, while Exit needs no task.
        menu.SetTask(MainMenu::SupervisorOptions, [] {});
        QVERIFY(Activate(menu));
        menu.Activate();
        menu.ClientList()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        QVERIFY(!menu.Choice(MainMenu::EditCurrentClient)->isEnabled());
        QVERIFY(!menu.Choice(MainMenu::AddNewClient)->isEnabled());
        QVERIFY(menu.Choice(MainMenu::SupervisorOptions)->isEnabled());
        QVERIFY(menu.Choice(MainMenu::ExitApplication)->isEnabled());
    }

    void returningToTheMenuClosesLeftoverScreens() {
        ShellFixture f;
        MainMenu menu(*f.state);
        QWidget leftover;
        leftover.show();
        menu.Activate();
        QVERIFY(leftover.isVisible());  // not before start-up has finished

        // With closing turned on, Activate hides the other windows that are still shown.
        menu.SetCloseOthersOnActivate(true);
        menu.Activate();
        QVERIFY(!leftover.isVisible());
    }

    void anEditClosesItsLeftoverScreensOnReturn() {
        ShellFixture f;
        PutClients(*f.state, NumberedNames(2));
        MainMenu menu(*f.state);
        menu.SetCloseOthersOnActivate(true);  // as start-up leaves it
        QWidget leftover;
        // The edit task leaves a window open; the menu closes it when it becomes active again on
        // return.
        menu.SetTask(MainMenu::EditCurrentClient, [&leftover] { leftover.show(); });
        QVERIFY(Activate(menu));
        menu.Activate();
        menu.ClientList()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu.ClientList(), Qt::Key_Down);
        QTest::keyClick(menu.Choice(MainMenu::EditCurrentClient), Qt::Key_Return);
        QVERIFY(!leftover.isVisible());
    }

    void theGroupStandsCentredAboveTheMiddle() {
        ShellFixture f;
        PutClients(*f.state, NumberedNames(3));
        MainMenu menu(*f.state);
        menu.Activate();  // start-up activates the window before it is first shown
        QVERIFY(Activate(menu));
        QApplication::processEvents();
        // The group is centred across its parent and vertically as if it were taller by lift, 1000
        // twips in pixels: with a stage of 800 by 600, a group of 400 by 300 and a lift of 66 px,
        // left is 200 and top is 300 - 183 = 117.
        const QWidget* stage = menu.Group()->parentWidget();
        const QRect group = menu.Group()->geometry();
        const int lift = TwipsToPixels(menu, 1000);
        QVERIFY(stage->width() > group.width());
        QCOMPARE(group.left(), stage->width() / 2 - group.width() / 2);
        QCOMPARE(group.top(), stage->height() / 2 - (group.height() + lift) / 2);

        // However small the window is made, the group stays clear of the logo.
        menu.resize(menu.minimumSizeHint());
        QApplication::processEvents();
        const QWidget* logo = menu.findChild<QLabel*>("imgQXBLogo");
        QVERIFY(!logo->geometry().intersects(menu.Group()->geometry()));
    }

    void exitEndsTheRun() {
        ShellFixture f;
        MainMenu menu(*f.state);
        QVERIFY(Activate(menu));
        // Exit closes the menu as accepted.
        QTest::keyClick(menu.Choice(MainMenu::ExitApplication), Qt::Key_Return);
        QVERIFY(!menu.isVisible());
        QCOMPARE(menu.result(), int(QDialog::Accepted));
    }

    void theMenuBarAnswersItsKeysOnAChoice() {
        ShellFixture f;
        MainMenu menu(*f.state);
        QVERIFY(Activate(menu));
        menu.Choice(MainMenu::SupervisorOptions)->setFocus(Qt::TabFocusReason);
        // Alt+X reaches the menu bar's shortcut even with the focus on a button, and closes the
        // menu as accepted.
        QTest::keyClick(menu.Choice(MainMenu::SupervisorOptions), Qt::Key_X, Qt::AltModifier);
        QVERIFY(!menu.isVisible());
        QCOMPARE(menu.result(), int(QDialog::Accepted));
    }

    void aboutFromTheKeyboardGivesTheFocusBackWhereItWas_data() {
        QTest::addColumn<bool>("fromTheList");
        QTest::newRow("Alt+A on a choice") << false;
        QTest::newRow("the list, then the menu bar") << true;
    }

    void aboutFromTheKeyboardGivesTheFocusBackWhereItWas() {
        QFETCH(bool, fromTheList);
        ShellFixture f;
        PutClients(*f.state, NumberedNames(2));
        MainMenu menu(*f.state);
        std::vector<int> ran;
        WireAll(menu, ran);
        int shown = 0;
        // The About task runs a dialog closed at once by a zero-delay timer and counts how often
        // it ran.
        menu.SetAboutTask([&] {
            QDialog about(&menu);
            QTimer::singleShot(0, &about, &QDialog::accept);
            about.exec();
            ++shown;
        });
        QVERIFY(Activate(menu));
        menu.Activate();
        // The widget focused before About, which has to get the focus back afterwards.
        QWidget* focused = fromTheList ? static_cast<QWidget*>(menu.ClientList())
                                       : menu.Choice(MainMenu::SupervisorOptions);
        focused->setFocus(Qt::TabFocusReason);

        if (fromTheList) {
            // Alt and the arrow keys walk the menu bar, which takes the focus meanwhile.
            auto* bar = menu.findChild<QMenuBar*>("mnuMain");
            // While the menu bar holds the focus the status panel is empty; the About action is
            // then triggered directly.
            bar->setFocus(Qt::MenuBarFocusReason);
            QCOMPARE(menu.MsgPanel()->text(), QString());
            menu.findChild<QAction*>("mnuAbout")->trigger();
        } else {
            // Alt+A from a focused choice opens About through the menu bar.
            QTest::keyClick(focused, Qt::Key_A, Qt::AltModifier);
        }

        QCOMPARE(shown, 1);
        QVERIFY(focused->hasFocus());
        // The status line has to match the widget focused again: the list's text, or the
        // Supervisor Options choice's text.
        const QString status =
            fromTheList ? QString("Use up or down arrow keys or mouse to select client.")
                        : QString("Print client report, verify data entry or delete client names.");
        QCOMPARE(menu.MsgPanel()->text(), status);
    }

    void menuTogglesAreWrittenToTheSettingsFile() {
        ShellFixture f;
        MainMenu menu(*f.state);
        // NumLock starts on, and one trigger turns it off and unchecks its action, while the DOS
        // port action turns DosPortPrinting on.
        menu.SetNumLockOn(true);
        menu.NumLockAction()->trigger();
        QVERIFY(!menu.NumLockOn());
        QVERIFY(!menu.NumLockAction()->isChecked());
        menu.DosPortAction()->trigger();
        QVERIFY(f.state->DosPortPrinting);
        QVERIFY(menu.DosPortAction()->isChecked());

        const auto ini = f.program / "zelj.ini";
        // Both toggles reach the Settings section of zelj.ini, as False and True, with no box
        // shown.
        QCOMPARE(ReadProfileString(ini, "Settings", "NumLock"),
                 std::optional<std::string>("False"));
        QCOMPARE(ReadProfileString(ini, "Settings", "PrintDOS"),
                 std::optional<std::string>("True"));
        QVERIFY(f.ui.Shown().empty());
    }

    // "Printer..." opens the print dialog on what was chosen before; a choice is kept in
    // zelj.ini, a cancelled dialog changes nothing.
    void thePrinterChoiceIsRemembered() {
        ShellFixture f;
        MainMenu menu(*f.state);
        const PrinterSetup office{.printer = "Office_Laser", .paper = "A4", .copies = 2};
        // The first trigger meets a chosen setup and the second a cancelled dialog; each request
        // carries what was saved before, the default setup at first and office after that.
        f.ui.ChoosePrinterAs(office);
        menu.PrinterAction()->trigger();
        f.ui.ChoosePrinterAs(std::nullopt);
        menu.PrinterAction()->trigger();

        QCOMPARE(f.ui.PrinterRequests().size(), std::size_t{2});
        QVERIFY(f.ui.PrinterRequests()[0] == PrinterSetup{});
        QVERIFY(f.ui.PrinterRequests()[1] == office);
        const auto ini = f.program / "zelj.ini";
        // The cancelled dialog leaves the saved printer, paper and copies in place, and
        // AppSettings reads them back equal to office.
        QCOMPARE(ReadProfileString(ini, "Settings", "PrinterName"),
                 std::optional<std::string>("Office_Laser"));
        QCOMPARE(ReadProfileString(ini, "Settings", "PaperSize"), std::optional<std::string>("A4"));
        QCOMPARE(ReadProfileString(ini, "Settings", "Copies"), std::optional<std::string>("2"));
        QVERIFY(AppSettings(f.program).Printer() == office);
        QVERIFY(f.ui.Shown().empty());
        // The action text keeps its & mnemonic on r.
        QCOMPARE(menu.PrinterAction()->text(), QString("P&rinter..."));
    }

    void theNumLockKeyIsKeptEverySecond() {
        ShellFixture f;
        MainMenu menu(*f.state);
        std::vector<bool> sets;
        menu.SetNumLockKey(std::make_unique<RecordingNumLockKey>(sets));
        menu.SetNumLockOn(false);
        // The 2500 ms waits leave room for the menu's repeated setting: the first set after
        // SetNumLockOn(false) has to carry off, and a later one after SetNumLockOn(true) has to
        // carry on.
        QTRY_VERIFY_WITH_TIMEOUT(!sets.empty(), 2500);
        QCOMPARE(sets.back(), false);
        menu.SetNumLockOn(true);
        const auto before = sets.size();
        QTRY_VERIFY_WITH_TIMEOUT(sets.size() > before, 2500);
        QCOMPARE(sets.back(), true);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::MainMenuTest)
#include "MainMenuTest.moc"
