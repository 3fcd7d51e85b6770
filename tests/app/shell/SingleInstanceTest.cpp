// One copy per program folder: a second start brings the first copy's window forward.
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include "ShellFixture.h"
#include "shell/SingleInstance.h"

namespace zelj::testing {

class SingleInstanceTest : public QObject {
    Q_OBJECT

 private slots:
    void aSecondCopyAsksTheFirstToComeForward() {
        TempFolder folder;
        SingleInstance first(folder.path());
        QVERIFY(first.IsFirst());
        QSignalSpy comeForward(&first, &SingleInstance::ComeForwardRequested);

        SingleInstance second(folder.path());
        QVERIFY(!second.IsFirst());
        QVERIFY(second.AskFirstToComeForward());
        QTRY_COMPARE(comeForward.count(), 1);

        // Another program folder is another program.
        TempFolder otherFolder;
        SingleInstance other(otherFolder.path());
        QVERIFY(other.IsFirst());
    }

    void theSecondProgramEndsWithoutAWindow() {
        TempFolder folder;
        SingleInstance first(folder.path());
        QVERIFY(first.IsFirst());
        QSignalSpy comeForward(&first, &SingleInstance::ComeForwardRequested);

        QProcess second;
        second.start(ZELJ_EXECUTABLE, {"--home", QString::fromStdString(folder.path().string())});
        QVERIFY(second.waitForStarted());
        // The request arrives while the second copy waits for it to be taken.
        QTRY_COMPARE_WITH_TIMEOUT(comeForward.count(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Nothing of the program folder was touched: no settings file was written.
        QVERIFY(!std::filesystem::exists(folder / "zelj.ini"));
    }

    void comingForwardRestoresAMinimisedWindow() {
        QWidget window;
        window.showMinimized();
        QVERIFY(window.isMinimized());
        BringForward(window);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void aMainWindowNotShownYetStaysHidden() {
        QWidget window;
        BringForward(window);
        QVERIFY(!window.isVisible());
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::SingleInstanceTest)
#include "SingleInstanceTest.moc"
