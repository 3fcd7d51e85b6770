// The keyboard held during the onscreen test, on a real X server with a window manager
// (run by run-with-window-manager.sh under Xvfb and openbox): the window manager's keys
// for another workspace, the desktop, its menu and the window list reach the presentation
// and nobody else, message boxes still get their keys, and the keyboard is free again
// once the Secret Code is given.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "AdministrationFixture.h"
#include "KeyboardProbe.h"
#include "administration/AdministerOnscreenTest.h"
#include "app/dialogs/DialogTestSupport.h"
#include "ui/InputBox.h"
#include "ui/KeyboardHold.h"
#include "ui/QtUserInterface.h"

namespace zelj::testing {
namespace {

QString XdoTool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(10000)) {
        return "(xdotool did not finish)";
    }
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

QString Desktop() {
    return XdoTool({"get_desktop"});
}

QString ActiveWindow() {
    return XdoTool({"getactivewindow"});
}

// As a person types them: through the X server, where grabs and the window manager's
// bindings apply.
void TypeOnServer(const QString& keys) {
    XdoTool({"key", keys});
    QTest::qWait(150);  // the window manager acts, or the program receives the key
}

// Every key press any of the program's widgets receives, with its modifiers.
class KeyWitness : public QObject {
 public:
    KeyWitness() { qApp->installEventFilter(this); }
    ~KeyWitness() override { qApp->removeEventFilter(this); }

    bool Saw(int key, Qt::KeyboardModifiers modifiers) const {
        for (const auto& [k, m] : seen_) {
            if (k == key && m == modifiers) {
                return true;
            }
        }
        return false;
    }

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            seen_.emplace_back(key.key(), key.modifiers());
        }
        return false;
    }

 private:
    std::vector<std::pair<int, Qt::KeyboardModifiers>> seen_;
};

}  // namespace

class KeyboardHoldTest : public QObject {
    Q_OBJECT

 private:
    // Run while the presentation shows, before it is left.
    static void CheckHeldBy(PresentQA& screen) {
        QTRY_VERIFY(screen.isActiveWindow());
        QTRY_VERIFY(KeyboardHeldByOther());
        const QString presentation = QString::number(screen.winId());
        QTRY_COMPARE(ActiveWindow(), presentation);

        const KeyWitness witness;
        const std::pair<const char*, std::pair<int, Qt::KeyboardModifiers>> keys[] = {
            {"ctrl+alt+Right", {Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier}},
            {"ctrl+alt+Left", {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier}},
            {"shift+alt+Right", {Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier}},
            {"super+d", {Qt::Key_D, Qt::MetaModifier}},
            {"super+F2", {Qt::Key_F2, Qt::MetaModifier}},
            {"alt+Tab", {Qt::Key_Tab, Qt::AltModifier}},
        };
        for (const auto& [typed, received] : keys) {
            TypeOnServer(typed);
            QVERIFY2(witness.Saw(received.first, received.second), typed);
            QCOMPARE(Desktop(), QString("0"));
            QCOMPARE(ActiveWindow(), presentation);
            QVERIFY(screen.isVisible() && screen.isFullScreen());
        }
        QVERIFY(screen.InstructionsShowing());

        // A box of the program gets the keyboard while it shows: Enter closes it.
        QtUserInterface ui("ZEL-J");
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            QTRY_VERIFY(QApplication::activeModalWidget()->isActiveWindow());
            QTest::qWait(200);
            TypeOnServer("Return");
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->reject();  // the key did not arrive: the check below fails
            }
        });
        watchdog.start(5000);
        const BoxAnswer answer =
            ui.Show({"Presentation Note", BoxIcon::None, BoxButtons::OK, "A note."});
        QVERIFY(watchdog.isActive());
        QCOMPARE(answer, BoxAnswer::OK);
        QTRY_VERIFY(screen.isActiveWindow());
        QTRY_VERIFY(KeyboardHeldByOther());
        TypeOnServer("ctrl+alt+Right");
        QCOMPARE(Desktop(), QString("0"));
    }

    static void CheckHeldByCodeBox(InputBox& box) {
        QTRY_VERIFY(box.isActiveWindow());
        QTRY_VERIFY(KeyboardHeldByOther());
        TypeOnServer("ctrl+alt+Right");
        QCOMPARE(Desktop(), QString("0"));
    }

 private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP("needs an X server with a window manager (run-with-window-manager.sh)");
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void theWindowManagersKeysReachOnlyThePresentation() {
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"English"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QVERIFY(!KeyboardHeldByOther());

        // The premise: without the hold, the window manager's keys work here.
        TypeOnServer("ctrl+alt+Right");
        QTRY_COMPARE(Desktop(), QString("1"));
        XdoTool({"set_desktop", "0"});
        QTRY_COMPARE(Desktop(), QString("0"));
        QTRY_VERIFY(host.isActiveWindow());

        fixture.ui.Answer(BoxAnswer::OK);  // the supervisor hands the keyboard over
        ModalScript script({
            [&](QWidget& modal) {
                auto& screen = dynamic_cast<PresentQA&>(modal);
                CheckHeldBy(screen);
                // The supervisor abandons the test, whatever the checks found.
                QTest::keyClick(&screen, Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
            },
            [&](QWidget& modal) {
                // Held until the code is given.
                auto& box = dynamic_cast<InputBox&>(modal);
                CheckHeldByCodeBox(box);
                QTest::keyClicks(box.InputField(), "Z");
                QTest::keyClick(box.InputField(), Qt::Key_Return);
                QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
            },
        });
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        QTRY_VERIFY(!KeyboardHeldByOther());
    }

    // The same X server inside a Wayland session would take the grab, but the desktop's
    // keys would still work there: the supervisor is told instead of trusting it.
    void anX11ServerInsideAWaylandSessionIsNotTrusted() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!KeyboardHold::WhyNotHeld(window).has_value());
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        const auto why = KeyboardHold::WhyNotHeld(window);
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(why.has_value());
        QVERIFY(why->contains("X11 compatibility"));
        QTRY_VERIFY(!KeyboardHeldByOther());  // the trial grab of the first call is over
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::KeyboardHoldTest)
#include "KeyboardHoldTest.moc"
