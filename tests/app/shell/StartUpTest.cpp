// Start-up and data drive selection: the remembered drive, the questions asked when a
// drive cannot be used, and what is remembered afterwards.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "ShellFixture.h"
#include "app/StartUp.h"
#include "settings/ProfileFile.h"
#include "shell/DataDrive.h"
#include "shell/DriveSelectScreen.h"
#include "shell/MainMenu.h"
#include "store/ClientFile.h"

namespace zelj::testing {
namespace {

// Builds the exact question shown when a drive holds no client data; tests compare it with the
// whole box text.
std::string NotFoundText(const std::filesystem::path& drive) {
    return "No test information found on drive " + drive.string() +
           ", would you like to try another drive?";
}

// The box that every write-protected attempt produces, compared by equality with what the scripted
// interface recorded, once per attempt.
const Message kWriteProtected{"Data Disk Error", BoxIcon::Critical, BoxButtons::OKCancel,
                              "Data disk write protected!\n\nSet the data disk to writable and "
                              "replace in drive."};

// A drive chooser that hands out the given drives in turn and counts its calls; nullopt
// stands for the window left with Escape.
struct ScriptedChooser {
    // Handed out one per call, in order; std::nullopt means the window was left with Escape.
    std::vector<std::optional<std::filesystem::path>> drives;
    // Holds the lastTried argument of each call. Its size is the number of times the window was
    // shown, and its entries are the drives it opened on.
    std::vector<std::filesystem::path> preselected;

    // The returned lambda captures this, so the chooser must outlive the DataDriveSelection
    // holding it. Recording before indexing makes the first call return drives[0]. One call more
    // than there are drives throws, so an empty chooser asserts that the window never opens.
    DataDriveSelection::Chooser Function() {
        return [this](const std::filesystem::path& lastTried) {
            preselected.push_back(lastTried);
            if (preselected.size() > drives.size()) {
                throw std::logic_error("the drive window was shown once too often");
            }
            return drives[preselected.size() - 1];
        };
    }
};

// Reads FilePath from the Path section of zelj.ini in the program folder. std::nullopt means
// nothing was stored, which tests use to show that no drive was remembered.
std::optional<std::string> RememberedDrive(const ShellFixture& f) {
    return ReadProfileString(f.program / "zelj.ini", "Path", "FilePath");
}

// Throws on a failed write, so a broken setup stops the test instead of passing as a missing
// setting.
void Remember(const ShellFixture& f, const std::filesystem::path& drive) {
    if (!WriteProfileString(f.program / "zelj.ini", "Path", "FilePath", drive.string())) {
        throw std::runtime_error("cannot write the settings file");
    }
}

// A folder under `root` whose path is `length` bytes long, with blanks and letters
// beyond ASCII in its name ("é" and "ü" are two bytes each in UTF-8).
std::filesystem::path PathOfLength(const std::filesystem::path& root, std::size_t length) {
    // These are 13 bytes in UTF-8: the slash, Daten, three blanks and two two-byte letters.
    const std::string start = "/Daten é ü ";
    // The padding needed to reach length. With a 30-byte root and a length of 49 it is 49 - 30 -
    // 13 = 6 letters x. length must be at least the root size plus 13, or the unsigned subtraction
    // wraps.
    const std::size_t rest = length - root.string().size() - start.size();
    return root.string() + start + std::string(rest, 'x');
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

 private slots:
    // A remembered drive that is gone, answered No, ends start-up before the chooser or the menu
    // appears, and it leaves the remembered drive as it was.
    void aMissingDriveAnsweredNoEndsTheRun() {
        ShellFixture f;
        const auto absent = f.root / "absent";
        Remember(f, absent);
        ScriptedChooser chooser;
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        MainMenu menu(*f.state);
        f.ui.Answer(BoxAnswer::No);

        QVERIFY(!StartUp(*f.state, menu, drives, {}));

        QCOMPARE(f.ui.Shown().size(), std::size_t{1});
        // The not-found question carries no title and no icon, only Yes and No.
        QCOMPARE(f.ui.Shown()[0],
                 (Message{"", BoxIcon::None, BoxButtons::YesNo, NotFoundText(absent)}));
        QVERIFY(chooser.preselected.empty());
        QVERIFY(!menu.isVisible());
        QCOMPARE(RememberedDrive(f), std::optional<std::string>(absent.string()));
    }

    // Answered Yes, the chooser opens once on the failed drive. The chosen empty folder gets an
    // empty DATA401.ZEL and becomes the remembered drive.
    void aMissingDriveAnsweredYesTakesTheChosenDrive() {
        ShellFixture f;
        const auto absent = f.root / "absent";
        Remember(f, absent);
        ScriptedChooser chooser{{f.drive}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        MainMenu menu(*f.state);
        f.ui.Answer(BoxAnswer::Yes);

        // The spy is attached before StartUp, so signals sent while loading are counted.
        const QSignalSpy changed(f.state.get(), &ClientSession::ClientsChanged);
        QVERIFY(StartUp(*f.state, menu, drives, {}));

        QCOMPARE(chooser.preselected, std::vector<std::filesystem::path>{absent});
        // The file exists and is empty, so the drive is ready to take clients.
        QCOMPARE(ReadBytes(f.drive / "DATA401.ZEL"), std::string());
        QCOMPARE(f.state->Clients.ClientCount, 0);
        QCOMPARE(f.state->Clients.DataDrive, f.drive);
        QCOMPARE(RememberedDrive(f), std::optional<std::string>(f.drive.string()));
        QCOMPARE(menu.ClientList()->count(), 0);
        QVERIFY(changed.count() > 0);
        QCOMPARE(f.state->SectionEnd, (std::array<int, 3>{0, 202, 230}));
        // The queued Yes was taken, so exactly one question was asked.
        QCOMPARE(f.ui.PendingAnswers(), std::size_t{0});
    }

    void theRememberedDriveIsUsedWithoutAQuestion() {
        ShellFixture f;
        // The file is written in lower case, yet its two clients are listed, so the data file is
        // found whatever the case of its name.
        WriteBytes(f.drive / "data401.zel", ClientFileBytes({"ADAMS KIM", "BROWN LEE"}));
        Remember(f, f.drive);
        WriteProfileString(f.program / "zelj.ini", "Settings", "PrintDOS", "False").value();
        MainMenu menu(*f.state);
        ScriptedChooser chooser;
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");

        QVERIFY(StartUp(*f.state, menu, drives, {}));

        QVERIFY(f.ui.Shown().empty());
        QCOMPARE(menu.ClientList()->count(), 2);
        // No Settings section for Num Lock: on. The printing choice is applied as read.
        QVERIFY(menu.NumLockOn());
        QVERIFY(!f.state->DosPortPrinting);
        // With no sound folder stored, sounds come from the program folder. The question database
        // path is set but the database is not opened.
        QCOMPARE(f.state->SoundPath, f.program);
        QCOMPARE(f.state->QuestionDbPath, f.program / "ZELj.db");
        QVERIFY(!f.state->QuestionDb.has_value());
    }

    // A folder where the printing route was never chosen prints to the system's printer;
    // a stored choice is applied either way.
    void thePrintingRouteIsTheStoredOneAndThePrinterWhenNoneIsStored() {
        // Each case runs in a fresh fixture, so no settings file carries over. No PrintDOS value
        // gives false, and True and False are applied as stored.
        const std::pair<std::optional<std::string>, bool> cases[] = {
            {std::nullopt, false}, {"True", true}, {"False", false}};
        for (const auto& [stored, portRoute] : cases) {
            ShellFixture f;
            WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes({"ADAMS KIM"}));
            Remember(f, f.drive);
            if (stored) {
                WriteProfileString(f.program / "zelj.ini", "Settings", "PrintDOS", *stored).value();
            }
            MainMenu menu(*f.state);
            ScriptedChooser chooser;
            DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");

            QVERIFY(StartUp(*f.state, menu, drives, {}));

            QCOMPARE(f.state->DosPortPrinting, portRoute);
            // The menu's action shows the same route as the state.
            QCOMPARE(menu.DosPortAction()->isChecked(), portRoute);
        }
    }

    // With no settings file at all, the home data folder is taken without a box and without
    // opening the chooser, which would throw.
    void withoutSettingsTheHomeDataFolderIsUsed() {
        ShellFixture f;
        const auto home = f.root / "home-data";
        ScriptedChooser chooser;
        DataDriveSelection drives(*f.state, chooser.Function(), home);

        QCOMPARE(drives.Select(true), DriveOutcome::Accepted);

        // An empty data file is made in the home folder, and that folder is remembered.
        QVERIFY(std::filesystem::exists(home / "DATA401.ZEL"));
        QCOMPARE(RememberedDrive(f), std::optional<std::string>(home.string()));
        QVERIFY(f.ui.Shown().empty());
    }

    void aWriteProtectedDriveIsRefused() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes({"ADAMS KIM"}));
        Remember(f, f.drive);
        // A new settings file is private to its owner, and the run below is another user.
        std::filesystem::permissions(f.program / "zelj.ini", std::filesystem::perms(0644));
        MakeReadOnly(f.drive);
        // Root writes through any protection, so the drive is tried as another user.
        const int status = RunUnprivileged([&] {
            ScriptedUserInterface ui;
            // A second state over the same program folder reads the remembered drive, with the
            // same fixed date.
            AppState state(f.program, ui, f.state->Today);
            ScriptedChooser chooser;
            DataDriveSelection drives(state, chooser.Function(), f.root / "home-data");
            ui.Answer(BoxAnswer::OK);      // try again: still protected
            ui.Answer(BoxAnswer::Cancel);  // give up: nothing to work on, the run ends
            const bool ended = drives.Select(true) == DriveOutcome::ProgramEnds;
            const bool boxes = ui.Shown() == std::vector<Message>{kWriteProtected, kWriteProtected};
            return ended && boxes && state.Clients.ClientCount == 0 ? 0 : 1;
        });
        // The folder is made writable again before the comparison, so the restore happens whatever
        // the comparison gives.
        MakeWritable(f.drive);
        QCOMPARE(status, 0);
        // A refused drive leaves the remembered one unchanged.
        QCOMPARE(RememberedDrive(f), std::optional<std::string>(f.drive.string()));
    }

    // From the menu, a write-protected new drive answered Cancel keeps the loaded drive and its
    // two clients, and nothing is remembered.
    void fromTheMenuAProtectedDriveKeepsThePreviousOne() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes({"ADAMS KIM", "BROWN LEE"}));
        const auto other = f.root / "other";
        std::filesystem::create_directories(other);
        WriteBytes(other / "DATA401.ZEL", ClientFileBytes({"CRUZ ANA"}));
        MakeReadOnly(other);
        // The drive in use stays writable for the unprivileged user.
        std::filesystem::permissions(f.drive, std::filesystem::perms::all);
        std::filesystem::permissions(f.drive / "DATA401.ZEL", std::filesystem::perms::all);
        const int status = RunUnprivileged([&] {
            ScriptedUserInterface ui;
            AppState state(f.program, ui, f.state->Today);
            // Status 2 separates a failed load of the drive in use from a failed check, which
            // gives 1.
            if (!LoadAll(state.Clients, f.drive)) {
                return 2;
            }
            ScriptedChooser chooser{{other}, {}};
            DataDriveSelection drives(state, chooser.Function(), f.root / "home-data");
            // Cancel answers the write-protected box for the other drive.
            ui.Answer(BoxAnswer::Cancel);
            const bool kept = drives.Select(false) == DriveOutcome::KeptPrevious;
            return kept && state.Clients.ClientCount == 2 && state.Clients.DataDrive == f.drive &&
                           ui.Shown() == std::vector<Message>{kWriteProtected}
                       ? 0
                       : 1;
        });
        MakeWritable(other);
        QCOMPARE(status, 0);
        QCOMPARE(RememberedDrive(f), std::nullopt);
    }

    // From the menu, a chosen folder without data answered No reloads the drive in use from disk.
    // The count then follows the file: 2, not the 3 loaded before.
    void fromTheMenuAnsweringNoReloadsThePreviousDrive() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL",
                   ClientFileBytes({"ADAMS KIM", "BROWN LEE", "CRUZ ANA"}));
        QVERIFY(LoadAll(f.state->Clients, f.drive).ok());
        // The file changed on the disk meanwhile: the reload reads it again.
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes({"ADAMS KIM", "BROWN LEE"}));
        const auto empty = f.root / "empty-slot";
        ScriptedChooser chooser{{empty}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        f.ui.Answer(BoxAnswer::No);

        QCOMPARE(drives.Select(false), DriveOutcome::KeptPrevious);

        // The window opened on the drive in use.
        QCOMPARE(chooser.preselected, std::vector<std::filesystem::path>{f.drive});
        QCOMPARE(f.ui.Shown().back().text, NotFoundText(empty));
        QCOMPARE(f.state->Clients.ClientCount, 2);
        QCOMPARE(f.state->Clients.DataDrive, f.drive);
        // Neither the empty folder nor the reloaded drive is written to the settings file.
        QCOMPARE(RememberedDrive(f), std::nullopt);
    }

    // Escape or the close button in the drive window is no choice: from the menu the drive
    // in use stays as it was, not even reloaded, with its current client; at start-up the
    // drive that failed is asked about again.
    void leavingTheDriveWindowWithoutAChoiceKeepsTheDriveAndTheClient() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL",
                   ClientFileBytes({"ADAMS KIM", "BROWN LEE", "CRUZ ANA"}));
        QVERIFY(LoadAll(f.state->Clients, f.drive).ok());
        // Client 3 is made current to show that the current client survives.
        f.state->Clients.CurrentClient = 3;
        Remember(f, f.drive);
        // Another disk in the drive meanwhile: a reload would show it.
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes({"DIAZ EVA"}));
        ScriptedChooser chooser{{std::nullopt}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");

        QCOMPARE(drives.Select(false), DriveOutcome::KeptPrevious);

        QCOMPARE(chooser.preselected, std::vector<std::filesystem::path>{f.drive});
        QVERIFY(f.ui.Shown().empty());
        QCOMPARE(f.state->Clients.DataDrive, f.drive);
        QCOMPARE(f.state->Clients.ClientCount, 3);
        QCOMPARE(f.state->Clients.CurrentClient, 3);
        // Only the first 8 characters, the length of CRUZ ANA, are compared.
        QCOMPARE(f.state->Clients.Current().Text(Field::ClientName).substr(0, 8),
                 std::string("CRUZ ANA"));
        QCOMPARE(RememberedDrive(f), std::optional<std::string>(f.drive.string()));
    }

    // At start-up, Yes opens the chooser and Escape gives no drive. The not-found question for the
    // same drive then comes again, and No ends the run.
    void leavingTheDriveWindowAtStartUpAsksAboutTheFailedDriveAgain() {
        ShellFixture f;
        const auto absent = f.root / "absent";
        Remember(f, absent);
        ScriptedChooser chooser{{std::nullopt}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        f.ui.Answer(BoxAnswer::Yes);
        f.ui.Answer(BoxAnswer::No);

        QCOMPARE(drives.Select(true), DriveOutcome::ProgramEnds);

        QCOMPARE(chooser.preselected, std::vector<std::filesystem::path>{absent});
        QCOMPARE(f.ui.Shown().size(), std::size_t{2});
        // The second box repeats the question about absent, not about some other drive.
        QCOMPARE(f.ui.Shown()[1].text, NotFoundText(absent));
    }

    // The window itself: Done hands back the chosen drive, Escape and the close button
    // hand back none, even after another entry was stepped onto.
    void theDriveWindowLeftWithoutDoneGivesNoDrive_data() {
        // The three ways of leaving, matched by string in the timer callback below.
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("Done") << "Done";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "close";
    }

    void theDriveWindowLeftWithoutDoneGivesNoDrive() {
        QFETCH(QString, leaveBy);
        ShellFixture f;
        const auto home = f.root / "home-data";
        f.state->Clients.DataDrive = f.drive;
        // ChooseDataDrive blocks in the modal window, so the steps run from a zero timer that
        // fires once that window's event loop is running.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<DriveSelectScreen*>(QApplication::activeModalWidget());
            QVERIFY(screen != nullptr);
            QApplication::setActiveWindow(screen);
            QVERIFY(QTest::qWaitForWindowActive(screen));
            // The window opens on the drive passed as current.
            QCOMPARE(screen->ChosenDrive(), f.drive);
            screen->DriveBox()->setFocus();
            QTest::keyClick(screen->DriveBox(), Qt::Key_Up);  // the folder in the home
            // Moving the highlight alone changes ChosenDrive, before any Done.
            QCOMPARE(screen->ChosenDrive(), home);
            if (leaveBy == "Done") {
                QTest::keyClick(screen->DriveBox(), Qt::Key_Return);
            } else if (leaveBy == "Escape") {
                QTest::keyClick(screen->DriveBox(), Qt::Key_Escape);
            } else {
                screen->close();
            }
        });
        const auto chosen = ChooseDataDrive(*f.state, home, f.drive, nullptr);
        // Every way out closes the modal window.
        QVERIFY(!QApplication::activeModalWidget());
        if (leaveBy == "Done") {
            QCOMPARE(chosen, std::optional<std::filesystem::path>(home));
        } else {
            // Escape and close give no drive, even though the highlight had moved to the home
            // folder.
            QCOMPARE(chosen, std::nullopt);
        }
    }

    // The data folder loaded earlier is removed, so when the chosen absent folder is refused, the
    // reload fails too.
    void aFailedReloadEndsTheRun() {
        ShellFixture f;
        const auto gone = f.root / "gone";
        std::filesystem::create_directories(gone);
        QVERIFY(LoadAll(f.state->Clients, gone).ok());
        std::filesystem::remove_all(gone);
        ScriptedChooser chooser{{f.root / "absent"}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        // No refuses the chosen folder, and OK answers the reload-failure box.
        f.ui.Answer(BoxAnswer::No);
        f.ui.Answer(BoxAnswer::OK);

        QCOMPARE(drives.Select(false), DriveOutcome::ProgramEnds);

        // The last box is the reload failure, which ends the program.
        QCOMPARE(f.ui.Shown().back(), (Message{"", BoxIcon::None, BoxButtons::OK,
                                               "Reload of original data disk failed, aborting "
                                               "Program"}));
    }

    void aChangedDriveIsRememberedAndListed() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes(NumberedNames(51)));
        QVERIFY(LoadAll(f.state->Clients, f.drive).ok());
        const auto other = f.root / "other";
        std::filesystem::create_directories(other);
        WriteBytes(other / "DATA401.ZEL", ClientFileBytes({"CRUZ ANA"}));
        MainMenu menu(*f.state);
        menu.SetTask(MainMenu::AddNewClient, [] {});
        menu.Activate();
        // With 51 clients loaded, the Add New Client choice is disabled.
        QVERIFY(!menu.Choice(MainMenu::AddNewClient)->isEnabled());
        ScriptedChooser chooser{{other}, {}};
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");

        QCOMPARE(drives.Select(false), DriveOutcome::Accepted);
        // The menu's list is rebuilt explicitly after the drive change, before it is checked.
        menu.RebuildClientList();

        QCOMPARE(RememberedDrive(f), std::optional<std::string>(other.string()));
        QCOMPARE(menu.ClientList()->count(), 1);
        // With one client on the new drive, the choice is enabled again.
        QVERIFY(menu.Choice(MainMenu::AddNewClient)->isEnabled());
    }

    // 53 clients on disk give one information box naming 53, and only 51 are loaded.
    void aDiskWithMoreThan51ClientsIsReportedOnce() {
        ShellFixture f;
        WriteBytes(f.drive / "DATA401.ZEL", ClientFileBytes(NumberedNames(53)));
        Remember(f, f.drive);
        ScriptedChooser chooser;
        DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
        f.ui.Answer(BoxAnswer::OK);

        QCOMPARE(drives.Select(true), DriveOutcome::Accepted);

        QCOMPARE(f.ui.Shown().size(), std::size_t{1});
        QCOMPARE(f.ui.Shown()[0].icon, BoxIcon::Information);
        QVERIFY(f.ui.Shown()[0].text.find("holds 53 clients") != std::string::npos);
        QCOMPARE(f.state->Clients.ClientCount, 51);
    }

    // Data folders on a stick are long: /media/<user>/<label>/... Each is remembered
    // whole, blanks and letters beyond ASCII included, and loaded at the next start.
    void longDrivePathsAreRememberedWholeAcrossARestart() {
        // Each length is built exactly, remembered as the drive, and read back by a second state
        // that plays the next start.
        for (const std::size_t length : {std::size_t{49}, std::size_t{50}, std::size_t{200}}) {
            ShellFixture f;
            const auto drive = PathOfLength(f.root.path(), length);
            QCOMPARE(drive.string().size(), length);
            std::filesystem::create_directories(drive);
            ScriptedChooser chooser{{drive}, {}};
            DataDriveSelection drives(*f.state, chooser.Function(), f.root / "home-data");
            QCOMPARE(drives.Select(false), DriveOutcome::Accepted);
            QVERIFY(f.ui.Shown().empty());
            QCOMPARE(RememberedDrive(f), std::optional<std::string>(drive.string()));

            // A new state over the same program folder acts as the next start, and its chooser
            // must not open.
            ScriptedUserInterface nextUi;
            AppState next(f.program, nextUi, f.state->Today);
            ScriptedChooser nextChooser;
            DataDriveSelection nextDrives(next, nextChooser.Function(), f.root / "home-data");
            QCOMPARE(nextDrives.Select(true), DriveOutcome::Accepted);
            QVERIFY(nextChooser.preselected.empty());
            QVERIFY(nextUi.Shown().empty());
            QCOMPARE(next.Clients.DataDrive, drive);

            // The sound folder follows the same rule: trimmed, never cut.
            QVERIFY(WriteProfileString(f.program / "zelj.ini", "Path", "SndPath",
                                       "  " + drive.string() + "  "));
            QCOMPARE(AppSettings(f.program).SoundFolder("c:"), drive.string());
        }
    }

    void removableMountsAreListed() {
        // Only the vfat mounts under /media, /mnt/usb and /run/media are kept, in file order. The
        // root filesystem, proc and the tmpfs on /mnt are left out, and the octal escape \040
        // becomes a blank.
        const std::string mounts =
            "/dev/sda1 / ext4 rw 0 0\n"
            "proc /proc proc rw 0 0\n"
            "/dev/sdb1 /media/alice/DATA\\040DISK vfat rw 0 0\n"
            "/dev/sdc1 /mnt/usb vfat rw 0 0\n"
            "tmpfs /mnt tmpfs rw 0 0\n"
            "/dev/sdd1 /run/media/bob/STICK vfat rw 0 0\n";
        QCOMPARE(RemovableMounts(mounts),
                 (std::vector<std::filesystem::path>{"/media/alice/DATA DISK", "/mnt/usb",
                                                     "/run/media/bob/STICK"}));
    }

    void theDriveWindowReturnsTheChosenEntry() {
        ShellFixture f;
        const auto home = f.root / "home-data";
        const auto entries =
            DriveList(home, f.drive, f.drive, "/dev/sdb1 /media/usb vfat rw 0 0\n");
        QCOMPARE(entries.size(), std::size_t{3});
        DriveSelectScreen screen(*f.state, entries, f.drive);
        QCOMPARE(screen.ChosenDrive(), f.drive);
        QVERIFY(Activate(screen));

        f.ui.Answer(BoxAnswer::OK);
        // The help button shows one box, taking the queued OK.
        QTest::mouseClick(screen.findChild<QPushButton*>("cmdhelp"), Qt::LeftButton);
        QCOMPARE(f.ui.Shown().size(), std::size_t{1});

        screen.DriveBox()->setFocus();
        // Home goes to the first entry, which is the removable mount, ahead of the home folder.
        QTest::keyClick(screen.DriveBox(), Qt::Key_Home);
        QCOMPARE(screen.ChosenDrive(), std::filesystem::path("/media/usb"));
        // Done closes the window and keeps the chosen entry.
        QTest::mouseClick(screen.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
        QVERIFY(!screen.isVisible());
    }

    void anyFolderCanBeChosen() {
        ShellFixture f;
        DriveSelectScreen screen(*f.state, DriveList(f.root / "home-data", f.drive, {}, ""),
                                 f.drive);
        QVERIFY(Activate(screen));
        screen.DriveBox()->setFocus();

        // Arrowing onto "Other Folder..." only shows it; Enter opens the folder chooser.
        QTest::keyClick(screen.DriveBox(), Qt::Key_End);
        // Arrowing onto the last entry asks for no folder.
        QCOMPARE(f.ui.Requests().size(), std::size_t{0});
        // A cancelled folder request leaves the choice on the drive in use and the window open.
        f.ui.Choose(std::nullopt);  // cancelled: the choice stays
        QTest::keyClick(screen.DriveBox(), Qt::Key_Return);
        QCOMPARE(screen.ChosenDrive(), f.drive);
        QVERIFY(screen.isVisible());

        const auto elsewhere = f.root / "elsewhere";
        f.ui.Choose(elsewhere);
        QTest::keyClick(screen.DriveBox(), Qt::Key_End);
        QTest::keyClick(screen.DriveBox(), Qt::Key_Return);
        QCOMPARE(screen.ChosenDrive(), elsewhere);
        // Two requests so far: the cancelled one and this one.
        QCOMPARE(f.ui.Requests().size(), std::size_t{2});
        QVERIFY(screen.isVisible());

        // Chosen in the opened list, it asks at once.
        f.ui.Choose(std::nullopt);
        screen.DriveBox()->showPopup();
        QAbstractItemView* list = screen.DriveBox()->view();
        // The last row is the Other Folder entry, chosen in the open list.
        list->setCurrentIndex(list->model()->index(screen.DriveBox()->count() - 1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        // Choosing it there asks for a folder at once; when that is cancelled, the earlier folder
        // stays chosen.
        QCOMPARE(f.ui.Requests().size(), std::size_t{3});
        QCOMPARE(screen.ChosenDrive(), elsewhere);

        // Enter on a drive is Done.
        QTest::keyClick(screen.DriveBox(), Qt::Key_Home);
        // Home moves to the home folder, the first entry here, and Enter on it closes the window
        // like Done.
        QTest::keyClick(screen.DriveBox(), Qt::Key_Return);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.ChosenDrive(), f.root / "home-data");
    }

    void enterOnAButtonActsAsThatButton() {
        ShellFixture f;
        const auto other = f.root / "other";
        DriveSelectScreen screen(*f.state, DriveList(f.root / "home-data", f.drive, other, ""),
                                 f.drive);
        QVERIFY(Activate(screen));
        screen.DriveBox()->setFocus();
        // Down from the drive in use reaches other, the next entry.
        QTest::keyClick(screen.DriveBox(), Qt::Key_Down);
        QCOMPARE(screen.ChosenDrive(), other);

        auto* help = screen.findChild<QPushButton*>("cmdhelp");
        help->setFocus(Qt::TabFocusReason);
        f.ui.Answer(BoxAnswer::OK);
        // Return on the focused help button shows help, and the window stays open.
        QTest::keyClick(help, Qt::Key_Return);
        QCOMPARE(f.ui.Shown().size(), std::size_t{1});
        QVERIFY(screen.isVisible());

        auto* done = screen.findChild<QPushButton*>("cmdDone");
        done->setFocus(Qt::TabFocusReason);
        // Return on the focused Done button closes the window with other still chosen.
        QTest::keyClick(done, Qt::Key_Return);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.ChosenDrive(), other);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::StartUpTest)
#include "StartUpTest.moc"
