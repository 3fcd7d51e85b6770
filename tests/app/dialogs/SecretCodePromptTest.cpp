/*
 * Tests AskForSecretCode and InputBox by driving each prompt with ModalScript steps and queuing
 * answers for the message boxes it shows. A step types an entry, presses Enter to move to
 * "Information OK" and presses Enter again. A wrong code shows a critical box and the prompt comes
 * back, while Cancel ends it with no access. A code stored in the program folder replaces the
 * built-in one, and matching ignores case.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "DialogTestSupport.h"
#include "settings/SecretCode.h"
#include "ui/InputBox.h"
#include "ui/SecretCodePrompt.h"

namespace zelj::testing {
namespace {

// Types `text` into the prompt's field, then Enter (to "Information OK") and Enter again,
// as the supervisor does.
ModalScript::Step Type(const QString& text) {
    // Every new prompt must open with an empty field; the first Return only moves focus to
    // "Information OK" and the second chooses it.
    return [text](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QVERIFY(box.InputField()->text().isEmpty());
        QTest::keyClicks(box.InputField(), text);
        QTest::keyClick(box.InputField(), Qt::Key_Return);
        QVERIFY(box.Choice(InputBox::InformationOK)->hasFocus());
        QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
    };
}

ModalScript::Step Cancel() {
    return [](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QTest::keyClick(box.Choice(InputBox::CancelInput), Qt::Key_Return);
    };
}

}  // namespace

class SecretCodePromptTest : public QObject {
    Q_OBJECT

 private slots:
    void TheBuiltInCodeIsAcceptedInLowerCase() {
        DialogFixture fixture;
        // The script is created before AskForSecretCode, so its timer is already running when the
        // prompt's modal loop starts.
        ModalScript script({[](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            QCOMPARE(box.windowTitle(), QString("Enter Secret Code"));
            QCOMPARE(box.HelpMessage(), QString("Enter the Secret Code to continue.  For "
                                                "security, asterisks (*) will show as you type."));
            QCOMPARE(box.InputField()->echoMode(), QLineEdit::Password);
            QCOMPARE(box.InputField()->maxLength(), 8);
            QVERIFY(box.InputField()->hasFocus());
            // Neither choice is highlighted while the field has focus.
            QVERIFY(!box.IsHighlighted(0) && !box.IsHighlighted(1));
            Type("z")(modal);
        }});
        QVERIFY(AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(script.Remaining(), 0u);
        QVERIFY(fixture.ui.Shown().empty());
    }

    void AWrongCodeIsReportedAndAskedAgainEachTime() {
        DialogFixture fixture;
        for (int i = 0; i < 3; ++i) {
            // One queued OK for each of the three wrong-code boxes to come.
            fixture.ui.Answer(BoxAnswer::OK);
        }
        // Four prompts in a row; only the last entry, which differs from the built-in code only in
        // case, is accepted.
        ModalScript script({Type("y"), Type("zz"), Type("1"), Type("Z")});
        QVERIFY(AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(script.Remaining(), 0u);
        const Message wrong{"Incorrect Secret Code", BoxIcon::Critical, BoxButtons::OK,
                            "Incorrect Secret Code.  Please try again."};
        QCOMPARE(fixture.ui.Shown(), std::vector<Message>(3, wrong));
    }

    void AnEmptyEntryAsksForDataAndIsNotAWrongCode() {
        DialogFixture fixture;
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({[](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            // Choosing OK with an empty field shows the "Input required" box but keeps the same
            // prompt open with focus back in the field.
            QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
            QVERIFY(box.isVisible());
            QVERIFY(box.InputField()->hasFocus());
            Type("z")(modal);
        }});
        QVERIFY(AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(fixture.ui.Shown(),
                 std::vector<Message>({{"Input required", BoxIcon::Question, BoxButtons::OK,
                                        "Please enter the required data."}}));
    }

    void ANinthCharacterCannotBeTyped() {
        DialogFixture fixture;
        QVERIFY(WriteSecretCode(fixture.state.ProgramFolder, SecretCode::Create("Owl7-fox")));
        ModalScript script({[](QWidget& modal) {
            auto& box = dynamic_cast<InputBox&>(modal);
            // The field's maximum length of 8 drops the ninth character, and each typed character
            // shows as an asterisk.
            QTest::keyClicks(box.InputField(), "owl7-foxy");
            QCOMPARE(box.InputField()->text(), QString("owl7-fox"));
            QCOMPARE(box.InputField()->displayText(), QString("********"));
            QTest::keyClick(box.InputField(), Qt::Key_Return);
            QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
        }});
        QVERIFY(AskForSecretCode(fixture.state, nullptr));
        QVERIFY(fixture.ui.Shown().empty());
    }

    void CancellingGivesNoAccessEvenAfterWrongCodes() {
        DialogFixture fixture;
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({Type("x"), Cancel()});
        // Cancelling returns false even after a wrong code.
        QVERIFY(!AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(script.Remaining(), 0u);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Incorrect Secret Code"});
    }

    void ASetCodeReplacesTheBuiltInOne() {
        DialogFixture fixture;
        QVERIFY(WriteSecretCode(fixture.state.ProgramFolder, SecretCode::Create("kite")));
        fixture.ui.Answer(BoxAnswer::OK);
        // Once a code is set, the built-in entry counts as wrong and the set code, typed in
        // different case, is accepted.
        ModalScript script({Type("z"), Type("KiTe")});
        QVERIFY(AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Incorrect Secret Code"});
    }

    void ADamagedSettingLetsNobodyIn() {
        DialogFixture fixture;
        // The written value is not read as a valid code, so even typing it gives no access; the
        // box names the set-secret-code command instead.
        WriteBytes(fixture.state.ProgramFolder / "zelj.ini", "[Security]\r\nSecretCode=Z\r\n");
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({Type("Z")});
        QVERIFY(!AskForSecretCode(fixture.state, nullptr));
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Secret Code"});
        QVERIFY(fixture.ui.Shown()[0].text.find("set-secret-code") != std::string::npos);
    }

    void TheInputBoxKeepsItsPropertiesAndClosingIsACancel() {
        DialogFixture fixture;
        InputBox box(fixture.state);
        box.setWindowTitle("Client Number");
        // The input length limits what can be typed: "12345" becomes "123".
        box.SetInputLength(3);
        box.SetHelpMessage("Type the number.");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.InputField()->echoMode(), QLineEdit::Normal);
        QTest::keyClicks(box.InputField(), "12345");
        QCOMPARE(box.InputField()->displayText(), QString("123"));
        // Closing the window counts as cancelling and leaves the value empty.
        QVERIFY(box.close());
        QVERIFY(box.Cancelled());
        QVERIFY(box.InputValue().isEmpty());
    }
};

}  // namespace zelj::testing

// Q_OBJECT in a .cpp file needs the moc output included below.
QTEST_MAIN(zelj::testing::SecretCodePromptTest)
#include "SecretCodePromptTest.moc"
