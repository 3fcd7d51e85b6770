#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "AdministrationFixture.h"
#include "administration/AdministerOnscreenTest.h"
#include "administration/SelectLanguage.h"
#include "app/dialogs/DialogTestSupport.h"
#include "ui/InputBox.h"

namespace zelj::testing {
namespace {

ModalScript::Step TypeCode(const QString& code, TestHost& host) {
    return [code, &host](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QCOMPARE(box.windowTitle(), QString("Enter Secret Code"));
        QCOMPARE(host.MsgPanel()->text(), QString("Enter secret code to continue."));
        QTest::keyClicks(box.InputField(), code);
        QTest::keyClick(box.InputField(), Qt::Key_Return);
        QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
    };
}

ModalScript::Step CancelCode() {
    return [](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QTest::keyClick(box.Choice(InputBox::CancelInput), Qt::Key_Return);
    };
}

// The presentation in `language`, left at once with Shift+Alt+F10 as the supervisor may.
ModalScript::Step AbandonPresentation(const QString& language, TestHost& host) {
    return [language, &host](QWidget& modal) {
        auto& screen = dynamic_cast<PresentQA&>(modal);
        QCOMPARE(QString::fromStdString(screen.Language()), language);
        QVERIFY(screen.isFullScreen());
        QCOMPARE(host.MsgPanel()->text(), QString("When ready press Enter to continue."));
        QTest::keyClick(&screen, Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
    };
}

}  // namespace

class OnscreenTestTest : public QObject {
    Q_OBJECT

 private slots:
    void init() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void TwoLanguagesAreOfferedAndTheSecretCodeIsAskedUntilItIsGiven() {
        AdministrationFixture fixture(ShippedBank());
        TestHost host(fixture.state);
        host.show();
        fixture.ui.Answer(BoxAnswer::OK);  // Onscreen Presentation
        fixture.ui.Answer(BoxAnswer::OK);  // Incorrect Secret Code
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({
            [](QWidget& modal) {
                auto& screen = dynamic_cast<SelectLanguage&>(modal);
                QCOMPARE(screen.windowTitle(), QString("Select Presentation Language"));
                QCOMPARE(screen.Choice(0)->text(), QString("English"));
                QCOMPARE(screen.Choice(1)->text(), QString("Spanish"));
                QVERIFY(!screen.ChoicePanel(2)->isVisible());
                QVERIFY(screen.Choice(0)->hasFocus());
                QTest::keyClick(screen.Choice(0), Qt::Key_Down);
                QCOMPARE(screen.MsgPanel()->text(), QString("Present in Spanish"));
                QTest::keyClick(screen.Choice(1), Qt::Key_Return);
            },
            AbandonPresentation("Spanish", host),
            TypeCode("y", host),
            CancelCode(),
            TypeCode("q", host),
            TypeCode("z", host),
        });
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        QCOMPARE(Titles(fixture.ui),
                 (std::vector<std::string>{"Onscreen Presentation", "Incorrect Secret Code",
                                           "Incorrect Secret Code"}));
        QCOMPARE(fixture.ui.Shown()[0].text, std::string("Press the Enter key to begin the test."));
    }

    void ABankOfOneLanguageSkipsTheChoice() {
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"Spanish"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        host.show();
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({
            [&](QWidget& modal) {
                // The journal holds the new client from the first item on.
                const auto journal = ParseJournal(ReadBytes(fixture.Journal()));
                QVERIFY(journal.ok());
                QCOMPARE(journal.value().header.slot, 3);
                QCOMPARE(journal.value().header.language, std::string("Spanish"));
                QVERIFY(journal.value().header.record == std::string(fixture.newClient.Raw()));
                AbandonPresentation("Spanish", host)(modal);
            },
            TypeCode("Z", host),
        });
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
    }

    void CancellingTheLanguageReturnsWithoutTheSecretCode() {
        AdministrationFixture fixture(ShippedBank());
        TestHost host(fixture.state);
        host.show();
        ModalScript script({[](QWidget& modal) {
            auto& screen = dynamic_cast<SelectLanguage&>(modal);
            QTest::keyClick(screen.Choice(SelectLanguage::CancelPresentation), Qt::Key_Return);
        }});
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QVERIFY(fixture.ui.Shown().empty());
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    void ABankWithoutLanguagesIsReportedAndNothingIsShown() {
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"French"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        fixture.ui.Answer(BoxAnswer::OK);
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Question Bank"});
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::OnscreenTestTest)
#include "OnscreenTestTest.moc"
