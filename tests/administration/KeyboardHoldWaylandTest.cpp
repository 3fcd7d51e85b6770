// The keyboard held in a Wayland session, on a private headless compositor (run by
// run-with-compositor.sh, which names the case to run): where the compositor lets a
// program have every key, the hold asks for the window in front, follows it to a message
// box and back, and gives the compositor its shortcuts back on release, as the compositor
// itself confirms, and a whole onscreen test runs held until the Secret Code is given;
// where the compositor refuses, or offers no such thing, WhyNotHeld says so, which the
// supervisor reads before the test starts.
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "AdministrationFixture.h"
#include "administration/AdministerOnscreenTest.h"
#include "app/dialogs/DialogTestSupport.h"
#include "ui/InputBox.h"
#include "ui/KeyboardHold.h"

namespace zelj::testing {
namespace {

using namespace std::chrono_literals;

const QString kShortcut = "nop show the desktop";  // the compositor's binding of Mod4+d
const QString kEndMark = "nop end mark";           // Mod4+F12, run even while inhibited

// The compositor's own key bindings that run, as its IPC reports them, for keys typed on
// a virtual keyboard of its seat.
class CompositorBindings {
 public:
    CompositorBindings() {
        monitor_.start("swaymsg", {"-r", "-m", "-t", "subscribe", R"(["binding"])"});
        // The subscription is in force once the end mark typed is reported.
        for (int tries = 0; tries < 50 && !MarkSeen(200); ++tries) {
            Wtype({"-M", "logo", "-k", "F12", "-m", "logo"});
        }
    }
    ~CompositorBindings() {
        monitor_.kill();
        monitor_.waitForFinished();
    }
    CompositorBindings(const CompositorBindings&) = delete;
    CompositorBindings& operator=(const CompositorBindings&) = delete;

    // The bindings Mod4+d runs: typed with the end mark after it, every binding it ran
    // is reported before the mark.
    QStringList TypeShortcut() {
        pending_.clear();
        Wtype({"-M", "logo", "d", "-k", "F12", "-m", "logo"});
        if (!MarkSeen(10000)) {
            return {"(the end mark was not reported)"};
        }
        return pending_;
    }

    // Whether the shortcut stops working within a few seconds: a window just shown has
    // the hold only once the compositor has put it in front.
    bool ShortcutBecomesInert() {
        for (int tries = 0; tries < 20; ++tries) {
            if (TypeShortcut().isEmpty()) {
                return true;
            }
            QTest::qWait(100);  // the program takes up the compositor's news meanwhile
        }
        return false;
    }

 private:
    static void Wtype(const QStringList& arguments) {
        QProcess wtype;
        wtype.start("wtype", arguments);
        wtype.waitForFinished(10000);
    }

    // Reads the reports until the end mark comes, at most `waitMs`.
    bool MarkSeen(int waitMs) {
        QElapsedTimer waited;
        waited.start();
        do {
            while (monitor_.canReadLine()) {
                const QJsonObject event = QJsonDocument::fromJson(monitor_.readLine()).object();
                const QString command = event["binding"].toObject()["command"].toString();
                if (command == kEndMark) {
                    return true;
                }
                pending_ << command;
            }
        } while (monitor_.waitForReadyRead(std::max<int>(1, waitMs - waited.elapsed())) ||
                 monitor_.canReadLine());
        return false;
    }

    QProcess monitor_;
    QStringList pending_;
};

struct ShownWindow {
    ShownWindow() {
        window.resize(400, 300);
        window.show();
    }
    QWidget window;
};

}  // namespace

class KeyboardHoldWaylandTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith("wayland")) {
            QSKIP("needs a Wayland compositor (run-with-compositor.sh)");
        }
    }

    // On a compositor that grants the request.
    void theHoldFollowsTheFrontWindowUntilReleased() {
        ShownWindow shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        CompositorBindings bindings;
        // The premise: without the hold, the compositor's shortcut works here.
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});
        QCOMPARE(KeyboardHold::WhyNotHeld(shown.window), std::nullopt);
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});  // the trial ended

        KeyboardHold hold;
        hold.Start();
        QTRY_COMPARE(hold.Holder(), &shown.window);
        QTRY_VERIFY(hold.Held());
        QCOMPARE(bindings.TypeShortcut(), QStringList{});

        // A box of the program takes the hold while it shows, and gives it back.
        QMessageBox box(QMessageBox::NoIcon, "Presentation Note", "A note.", QMessageBox::Ok,
                        &shown.window);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QTRY_COMPARE(hold.Holder(), &box);
        QTRY_VERIFY(hold.Held());
        QCOMPARE(bindings.TypeShortcut(), QStringList{});
        box.accept();
        QTRY_COMPARE(hold.Holder(), &shown.window);
        QTRY_VERIFY(hold.Held());
        QCOMPARE(bindings.TypeShortcut(), QStringList{});

        hold.Release();
        QVERIFY(!hold.Held());
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});
    }

    // On a compositor that grants the request: the compositor's shortcut does nothing from
    // the first instruction until the code is given, with no warning before.
    void theOnscreenTestIsHeldUntilTheCode() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"English"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        CompositorBindings bindings;
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});

        fixture.ui.Answer(BoxAnswer::OK);  // the supervisor hands the keyboard over
        ModalScript script({
            [&](QWidget& modal) {
                auto& screen = dynamic_cast<PresentQA&>(modal);
                QVERIFY(bindings.ShortcutBecomesInert());
                QVERIFY(screen.isVisible() && screen.InstructionsShowing());
                QTest::keyClick(&screen, Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
            },
            [&](QWidget& modal) {
                auto& box = dynamic_cast<InputBox&>(modal);
                QVERIFY(bindings.ShortcutBecomesInert());
                QTest::keyClicks(box.InputField(), "Z");
                QTest::keyClick(box.InputField(), Qt::Key_Return);
                QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
            },
        });
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        for (const auto& shown : fixture.ui.Shown()) {
            QVERIFY2(shown.title != "Keyboard Not Held", shown.text.c_str());
        }
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});
    }

    // On a compositor set never to grant it: the request stays unanswered.
    void anUnansweredRequestIsTold() {
        ShownWindow shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const auto why = KeyboardHold::WhyNotHeld(shown.window, 2s);
        QCOMPARE(why.value_or(""),
                 "The desktop was asked to let the program hold the keyboard and did not allow "
                 "it within 2 seconds (where the desktop asks first, choose \"Allow\").");

        // The hold asks all the same, and the compositor keeps its shortcuts.
        KeyboardHold hold;
        hold.Start();
        QTRY_COMPARE(hold.Holder(), &shown.window);
        QVERIFY(!hold.Held());
        CompositorBindings bindings;
        QCOMPARE(bindings.TypeShortcut(), QStringList{kShortcut});
    }

    // On a compositor without the protocol.
    void aDesktopWithoutInhibitionIsTold() {
        ShownWindow shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QCOMPARE(KeyboardHold::WhyNotHeld(shown.window).value_or(""),
                 "This Wayland desktop does not let a program hold the keyboard.");
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::KeyboardHoldWaylandTest)
#include "KeyboardHoldWaylandTest.moc"
