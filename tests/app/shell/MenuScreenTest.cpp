// The keyboard convention every screen inherits from MenuScreen.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ShellFixture.h"
#include "ui/MenuScreen.h"
#include "ui/ScreenHelpers.h"

namespace zelj::testing {

// A screen with four choices (the last without a status text) and two fields.
class SampleScreen : public MenuScreen {
 public:
    // The two label and field pairs are registered with AddField before any choice exists, so the
    // field indices are 0 and 1 and the choice indices follow the AddChoice calls, 0 to 3. The
    // editors are also kept in fields so that the tests can focus them directly.
    explicit SampleScreen(AppState& state) : MenuScreen(state, nullptr) {
        auto* layout = new QVBoxLayout(Body());
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(QString("Field %1").arg(i));
            auto* field = new QLineEdit(QString("value %1").arg(i));
            layout->addWidget(label);
            layout->addWidget(field);
            AddField(label, field);
            fields.push_back(field);
        }
        layout->addWidget(AddChoice("Zero", QString("Status zero.")));
        layout->addWidget(AddChoice("One", QString("Status one.")));
        layout->addWidget(AddChoice("Two", QString("Status two.")));
        // Passing std::nullopt gives this choice no status text, which the focus test uses to show
        // that the message panel keeps the text it held before.
        layout->addWidget(AddChoice("Three", std::nullopt));
    }
    // Each index handed to CarryOut, in call order. Tests compare it with an empty or one-element
    // vector to show that a key or click carried out exactly once or not at all.
    std::vector<int> carriedOut;
    std::vector<QLineEdit*> fields;

 protected:
    void CarryOut(int choice) override { carriedOut.push_back(choice); }
};

class MenuScreenTest : public QObject {
    Q_OBJECT

 private:
    // Collects the indices of the lit choices, where a choice counts as lit when its panel's
    // window colour is kPanelCyan. It throws if a panel's colour and its caption's boldness
    // disagree, so every call also checks that the two change together. With choice 2 focused the
    // result is {2}.
    static std::vector<int> Lit(const SampleScreen& screen) {
        std::vector<int> lit;
        for (int i = 0; i < screen.ChoiceCount(); ++i) {
            const bool cyan =
                screen.ChoicePanel(i)->palette().color(QPalette::Window) == kPanelCyan;
            const bool bold = screen.Choice(i)->font().bold();
            if (cyan != bold) {
                throw std::logic_error("panel colour and caption weight disagree");
            }
            if (cyan) {
                lit.push_back(i);
            }
        }
        return lit;
    }

 private slots:
    void namesFollowTheConvention() {
        ShellFixture f;
        SampleScreen screen(*f.state);
        QCOMPARE(screen.Choice(2)->objectName(), QString("cmdMenuChoice2"));
        QCOMPARE(screen.ChoicePanel(2)->objectName(), QString("sspMenuChoice2"));
        QCOMPARE(screen.FieldLabel(1)->objectName(), QString("lblInfo1"));
        QCOMPARE(screen.MsgPanel()->objectName(), QString("MsgPanel"));
        // The screen is never activated here, so no choice has focus and panel 0 still shows the
        // unlit blue.
        QCOMPARE(screen.ChoicePanel(0)->palette().color(QPalette::Window), QColor(0, 0, 255));
    }

    void highlightAndStatusFollowTheFocus() {
        ShellFixture f;
        SampleScreen screen(*f.state);
        // Without an active window, setFocus would not reach the choices and nothing would light.
        QVERIFY(Activate(screen));

        screen.Choice(2)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Lit(screen), std::vector<int>{2});
        // Lit has already shown that panel 2 equals kPanelCyan; this pins that colour to pure
        // cyan.
        QCOMPARE(screen.ChoicePanel(2)->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(screen.MsgPanel()->text(), QString("Status two."));
        QCOMPARE(screen.LastChoice(), 2);

        // Tab moves to the next choice in AddChoice order, here from 2 to 3.
        QTest::keyClick(screen.Choice(2), Qt::Key_Tab);
        QVERIFY(screen.Choice(3)->hasFocus());
        QCOMPARE(Lit(screen), std::vector<int>{3});
        // Choice 3 has no status text of its own: the panel keeps the last one.
        QCOMPARE(screen.MsgPanel()->text(), QString("Status two."));

        QTest::keyClick(screen.Choice(3), Qt::Key_Up);
        QCOMPARE(Lit(screen), std::vector<int>{2});

        // Leaving the choices for a field lights nothing; the field's label turns bold
        // and its whole text is selected with the caret at the start.
        screen.fields[1]->setFocus(Qt::TabFocusReason);
        QCOMPARE(Lit(screen), std::vector<int>{});
        QVERIFY(screen.FieldLabel(1)->font().bold());
        QVERIFY(!screen.FieldLabel(0)->font().bold());
        // Both hold at once: the whole text is selected and the caret is at position 0.
        QCOMPARE(screen.fields[1]->selectedText(), QString("value 1"));
        QCOMPARE(screen.fields[1]->cursorPosition(), 0);

        // Focusing the other field moves the bold weight with it, so only one label is bold at a
        // time.
        screen.fields[0]->setFocus(Qt::TabFocusReason);
        QVERIFY(screen.FieldLabel(0)->font().bold());
        QVERIFY(!screen.FieldLabel(1)->font().bold());
    }

    // Only Return, keypad Enter and the space bar carry a choice out; letters, digits, Escape and
    // function keys are ignored.
    void keysOnAChoice_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("carriesOut");
        QTest::newRow("letter") << int(Qt::Key_A) << false;
        QTest::newRow("digit") << int(Qt::Key_7) << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("function key") << int(Qt::Key_F1) << false;
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("space bar") << int(Qt::Key_Space) << true;
    }

    void keysOnAChoice() {
        QFETCH(int, key);
        QFETCH(bool, carriesOut);
        ShellFixture f;
        SampleScreen screen(*f.state);
        QVERIFY(Activate(screen));
        screen.Choice(1)->setFocus(Qt::TabFocusReason);

        QTest::keyClick(screen.Choice(1), static_cast<Qt::Key>(key));

        // Carrying keys record exactly index 1. The checks after it show that no key, Escape
        // included, hides the screen or moves focus off the choice.
        QCOMPARE(screen.carriedOut, carriesOut ? std::vector<int>{1} : std::vector<int>{});
        QVERIFY(screen.isVisible());
        QVERIFY(screen.Choice(1)->hasFocus());
    }

    void aDisabledChoiceIgnoresEnter() {
        ShellFixture f;
        SampleScreen screen(*f.state);
        QVERIFY(Activate(screen));
        screen.Choice(1)->setFocus(Qt::TabFocusReason);
        // The choice is disabled after it has taken focus, and Return sent to it must not reach
        // CarryOut.
        screen.Choice(1)->setEnabled(false);
        QTest::keyClick(screen.Choice(1), Qt::Key_Return);
        QCOMPARE(screen.carriedOut, std::vector<int>{});
    }

    void aClickCarriesOut() {
        ShellFixture f;
        SampleScreen screen(*f.state);
        QVERIFY(Activate(screen));
        // A left click alone, with no key press, carries out choice 0.
        QTest::mouseClick(screen.Choice(0), Qt::LeftButton);
        QCOMPARE(screen.carriedOut, std::vector<int>{0});
    }

    void centring() {
        // The top left is half the spare room on each axis: (1000 - 400) / 2 = 300 and (800 - 300)
        // / 2 = 250.
        QCOMPARE(CentredTopLeft(QSize(400, 300), QRect(0, 0, 1000, 800)), QPoint(300, 250));
        // A window larger than the screen stays centred, with a negative top and left.
        QCOMPARE(CentredTopLeft(QSize(1200, 900), QRect(0, 0, 1000, 800)), QPoint(-100, -50));
        // InRange includes its upper bound: 5 lies in 1 to 5, and 6 does not.
        QVERIFY(InRange(5, 1, 5));
        QVERIFY(!InRange(6, 1, 5));
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::MenuScreenTest)
#include "MenuScreenTest.moc"
