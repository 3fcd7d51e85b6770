// The program folder of a run: what the user is told while it is seeded, and the user
// data home the program shares with zelj-cli.
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

#include "app/ProgramFolderSetUp.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempFolder.h"

namespace zelj::testing {

// root_ is one scratch folder kept for the whole test object. shipped_ plays the installed copy
// and folder_ the user's program folder, and both lie inside root_.
class ProgramFolderSetUpTest : public QObject {
    Q_OBJECT

    TempFolder root_;
    // root_ is declared before these paths, so it already exists when they are built from it.
    std::filesystem::path shipped_ = root_ / "usr/share/zelj";
    std::filesystem::path folder_ = root_ / "home/.local/share/zelj";

 private slots:
    // Runs before each test function, so every test starts with no user folder and a shipped
    // ZELjB.TXT of version 1.
    void init() {
        std::filesystem::remove_all(root_.path() / "usr");
        std::filesystem::remove_all(root_.path() / "home");
        std::filesystem::create_directories(shipped_);
        WriteBytes(shipped_ / "ZELjB.TXT", "key version 1\r\n");
    }

    void aBuildTreeFolderIsUsedAsItIs() {
        ScriptedUserInterface ui;
        // With no shipped folder, the given path is used as it is: nothing is created under build
        // and no box is shown.
        QVERIFY(SetUpProgramFolder({root_ / "build/bin", std::nullopt}, ui));
        QVERIFY(!std::filesystem::exists(root_ / "build"));
        QVERIFY(ui.Shown().empty());
    }

    void aNewerInstalledFileIsToldOnceAndTheCopyKept() {
        ScriptedUserInterface ui;
        const ProgramFolderPlace place{folder_, shipped_};
        QVERIFY(SetUpProgramFolder(place, ui));
        QCOMPARE(ReadBytes(folder_ / "ZELjB.TXT"), std::string("key version 1\r\n"));
        QVERIFY(ui.Shown().empty());

        // Making the shipped file differ from the copy leads to one information box, and the copy
        // is left at version 1.
        WriteBytes(shipped_ / "ZELjB.TXT", "key version 2\r\n");
        ui.Answer(BoxAnswer::OK);
        QVERIFY(SetUpProgramFolder(place, ui));
        QCOMPARE(ui.Shown().size(), std::size_t{1});
        const Message& box = ui.Shown().front();
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.buttons, BoxButtons::OK);
        QVERIFY(box.text.starts_with("A newer version of ZELjB.TXT is installed in " +
                                     shipped_.string()));
        QCOMPARE(ReadBytes(folder_ / "ZELjB.TXT"), std::string("key version 1\r\n"));

        // A third run with the same newer shipped file adds no box, so the notice is given only
        // once.
        QVERIFY(SetUpProgramFolder(place, ui));
        QCOMPARE(ui.Shown().size(), std::size_t{1});
    }

    void aFolderThatCannotBeMadeEndsTheRunAfterSayingWhy() {
        std::filesystem::create_directories(root_ / "home/.local");
        // A plain file where the share folder belongs makes folder_ impossible to create.
        WriteBytes(root_ / "home/.local/share", "a file where a folder belongs");
        ScriptedUserInterface ui;
        ui.Answer(BoxAnswer::OK);
        QVERIFY(!SetUpProgramFolder({folder_, shipped_}, ui));
        QCOMPARE(ui.Shown().size(), std::size_t{1});
        const Message& box = ui.Shown().front();
        QCOMPARE(box.title, std::string("Program Folder Error"));
        QCOMPARE(box.icon, BoxIcon::Critical);
        QVERIFY(box.text.starts_with("The program folder " + folder_.string() +
                                     " cannot be prepared:\n"));
    }

    // zelj-cli reads the user data home from the environment itself; the program must
    // find the same folder Qt's own file locations name.
    void theUserDataHomeIsWhereQtPutsApplicationData() {
        // qgetenv gives an empty value for an unset variable too, so whether XDG_DATA_HOME was set
        // is kept separately for the restore at the end.
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("HOME", QByteArray::fromStdString((root_ / "ann").string()));
        // An explicit data home and an empty value are each compared with the folder Qt reports.
        for (const char* dataHome : {"/srv/people/ann/data", ""}) {
            qputenv("XDG_DATA_HOME", dataHome);
            QCOMPARE(
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(),
                UserDataHome().string());
        }
        // Unset is the third case, where both must fall back to a folder under HOME.
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(),
            UserDataHome().string());
        qputenv("HOME", savedHome);
        // If it was unset before, it stays unset, since qunsetenv has already run.
        if (hadDataHome) {
            qputenv("XDG_DATA_HOME", savedDataHome);
        }
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::ProgramFolderSetUpTest)
#include "ProgramFolderSetUpTest.moc"
