// Keys typed while the program is busy, on a real X server (run by
// run-with-window-manager.sh under Xvfb and openbox): the busy pointer's own event
// processing must not hand them to a screen in the middle of the work, as it once
// started a second test while the Secret Code after the first was being checked. They
// are kept, and the event loop delivers them once the work is done.
#include <QLineEdit>
#include <QProcess>
#include <QtTest>
#include <chrono>
#include <thread>

#include "ui/ScreenHelpers.h"

namespace zelj::testing {

class BusyPointerTest : public QObject {
    Q_OBJECT

 private slots:
    void keysTypedWhileBusyWaitForTheWorkToEnd() {
        QLineEdit field;
        field.setAccessibleName("Typed");
        field.show();
        field.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setFocus();
        {
            const BusyPointer busy;
            QProcess xdotool;
            xdotool.start("xdotool", {"type", "abc"});
            QVERIFY(xdotool.waitForFinished(10000));
            QCOMPARE(xdotool.exitCode(), 0);
            // The work goes on for a while; the keys have reached the program's queue.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        QCOMPARE(field.text(), QString());
        QTRY_COMPARE(field.text(), QString("abc"));
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::BusyPointerTest)
#include "BusyPointerTest.moc"
