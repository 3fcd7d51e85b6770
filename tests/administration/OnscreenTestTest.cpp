/*
 * Drives AdministerOnscreenTest and RunAddNewClient through a TestHost. A ModalScript gives one
 * step per modal screen, and the fixture's scripted interface answers message boxes from a queue
 * filled beforehand. Each test queues the box answers, lists the steps in the order the screens
 * should appear, runs the flow to its end, then checks what was shown, how many steps were left,
 * the client count, the data file and whether a journal file exists. Broken banks are a small
 * two-language bank changed by one SQL statement from BrokenBanks.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "AdministrationFixture.h"
#include "administration/AdministerOnscreenTest.h"
#include "administration/SelectEntryMethod.h"
#include "administration/SelectLanguage.h"
#include "app/dialogs/DialogTestSupport.h"
#include "ui/InputBox.h"

namespace zelj::testing {
namespace {

// Checks that both the code box and the host's status panel ask for the code, types the code, then
// presses Return in the field and again on the OK choice.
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

// Leaves the code box by its cancel choice; the first test expects the code to be asked for again
// after this, with no box in between.
ModalScript::Step CancelCode() {
    return [](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QTest::keyClick(box.Choice(InputBox::CancelInput), Qt::Key_Return);
    };
}

// The presentation in `language`, left at once with Shift+Alt+F10 as the supervisor may.
ModalScript::Step AbandonPresentation(const QString& language, TestHost& host) {
    // Checks the language shown and that the screen covers the display before pressing the key
    // that abandons it.
    return [language, &host](QWidget& modal) {
        auto& screen = dynamic_cast<PresentQA&>(modal);
        QCOMPARE(QString::fromStdString(screen.Language()), language);
        QVERIFY(screen.isFullScreen());
        QCOMPARE(host.MsgPanel()->text(), QString("When ready press Enter to continue."));
        QTest::keyClick(&screen, Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
    };
}

// Banks that break the rules of the items, each as the change that breaks a whole bank
// of English and Spanish, and the fault the supervisor is told.
void BrokenBanks() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("fault");
    QTest::newRow("item 999") << "UPDATE Spanish SET ID = 999 WHERE ID = 100"
                              << "table Spanish, item 999: has a number outside 1 to 230";
    QTest::newRow("item 5 twice") << "UPDATE English SET ID = 5 WHERE ID = 6"
                                  << "table English, item 5: is there twice";
    QTest::newRow("only 210 items")
        << "DELETE FROM English WHERE ID > 210"
        << "table English, item 211: is missing, and so are the items after it up to 230";
    QTest::newRow("no item 1")
        << "DELETE FROM Spanish WHERE ID = 1"
        << "table Spanish, item 1: is missing: item 2 stands in its place (items 1 to 230 in "
           "order)";
}

// Writes a bank with both languages and applies one SQL statement from BrokenBanks to it; the path
// is only good while the folder lives.
std::filesystem::path BrokenBank(const TempFolder& banks, const QString& change) {
    const auto bank = banks / "bank.db";
    WriteSmallBank(bank, {"English", "Spanish"});
    ChangeBank(bank, change.toStdString());
    return bank;
}

}  // namespace

class OnscreenTestTest : public QObject {
    Q_OBJECT

 private slots:
    // The dummy SDL driver lets sound play without a device; setenv with 1 overwrites whatever
    // value a previous test left.
    void init() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void TwoLanguagesAreOfferedAndTheSecretCodeIsAskedUntilItIsGiven() {
        AdministrationFixture fixture(ShippedBank());
        TestHost host(fixture.state);
        host.show();
        fixture.ui.Answer(BoxAnswer::OK);  // Onscreen Presentation
        fixture.ui.Answer(BoxAnswer::OK);  // Incorrect Secret Code
        // Answers the second Incorrect Secret Code box: the codes y and q both fail, while the
        // cancel between them shows no box.
        fixture.ui.Answer(BoxAnswer::OK);
        // Steps in screen order: choose Spanish, abandon the presentation, then y (wrong), cancel,
        // q (wrong) and z, after which the code is no longer asked for.
        ModalScript script({
            [](QWidget& modal) {
                auto& screen = dynamic_cast<SelectLanguage&>(modal);
                QCOMPARE(screen.windowTitle(), QString("Select Presentation Language"));
                QCOMPARE(screen.Choice(0)->text(), QString("English"));
                QCOMPARE(screen.Choice(1)->text(), QString("Spanish"));
                // The bank has two languages, so the third row stays hidden.
                QVERIFY(!screen.ChoicePanel(2)->isVisible());
                QVERIFY(screen.Choice(0)->hasFocus());
                // Down moves the focus to the second choice and the status names it, before Return
                // picks it.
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
        // The Onscreen Presentation box comes only once a language is chosen; cancelling the
        // choice shows no box at all, as the next test but one checks.
        QCOMPARE(fixture.ui.Shown()[0].text, std::string("Press the Enter key to begin the test."));
    }

    void ABankOfOneLanguageSkipsTheChoice() {
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"Spanish"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        host.show();
        // One OK for the Onscreen Presentation box; with one language no choice screen opens, so
        // the first step meets the presentation itself.
        fixture.ui.Answer(BoxAnswer::OK);
        ModalScript script({
            [&](QWidget& modal) {
                // The journal holds the new client from the first item on.
                const auto journal = ParseJournal(ReadBytes(fixture.Journal()));
                QVERIFY(journal.ok());
                // The fixture holds two clients, so the new one takes slot 3.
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
        // Cancelling the language keeps two clients, shows no box and writes no journal.
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QVERIFY(fixture.ui.Shown().empty());
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    // "Administer Test to Client" checks the bank before the identification is asked for:
    // a bank that fails is told, no screen of the new client opens, no test starts, and
    // the entry-method screen stays for another choice.
    void ABrokenBankIsToldBeforeTheIdentification_data() { BrokenBanks(); }

    void ABrokenBankIsToldBeforeTheIdentification() {
        QFETCH(QString, change);
        QFETCH(QString, fault);
        const TempFolder banks;
        AdministrationFixture fixture(BrokenBank(banks, change));
        auto& clients = fixture.state.Clients;
        // Sets an empty current record at client 2; the checks at the end show that both are left
        // as they were.
        clients.Current() = ClientRecord{};
        clients.CurrentClient = 2;
        // The data file's bytes before the run, to show nothing gets written.
        const std::string before = fixture.DataFileBytes();
        int testsStarted = 0;
        // Passed as the test to start; it only counts its calls, and the count must stay 0.
        const OnscreenTest test = [&](AppState&, MenuScreen&) { ++testsStarted; };
        // The one OK answers the Question Bank box that reports the fault.
        fixture.ui.Answer(BoxAnswer::OK);
        bool stayed = false;
        ModalScript script({
            [&](QWidget& modal) {
                auto& method = dynamic_cast<SelectEntryMethod&>(modal);
                // Queued, so the presses run once control is back in an event loop with the
                // entry-method screen shown, not inside the step's own call.
                QMetaObject::invokeMethod(
                    &method,
                    [&] {
                        QTest::keyClick(method.Choice(SelectEntryMethod::AdministerTest),
                                        Qt::Key_Return);
                        // Read after the Question Bank box is answered: the screen must still be
                        // up for another choice.
                        stayed = method.isVisible();
                        QTest::keyClick(method.Choice(SelectEntryMethod::CancelNewClient),
                                        Qt::Key_Return);
                    },
                    Qt::QueuedConnection);
            },
            [](QWidget& modal) { QFAIL(qPrintable("opened " + modal.objectName())); },
        });
        RunAddNewClient(fixture.state, nullptr, test);

        // Only the first step ran; the second fails on any modal, so one left over shows that no
        // screen of the new client opened.
        QCOMPARE(script.Remaining(), 1u);
        QVERIFY(stayed);
        QCOMPARE(testsStarted, 0);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Question Bank"});
        // The box must contain the row's fault; on failure the whole text is printed.
        QVERIFY2(fixture.ui.Shown()[0].text.find(fault.toStdString()) != std::string::npos,
                 fixture.ui.Shown()[0].text.c_str());
        QCOMPARE(fixture.DataFileBytes(), before);
        QCOMPARE(clients.ClientCount, 2);
        QCOMPARE(clients.CurrentClient, 2);
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    // A bank that broke after the check (or the test of an interrupted run, resumed) is
    // refused when the test would open it: nothing aborts and no test starts.
    void ABrokenBankStartsNoTest_data() { BrokenBanks(); }

    void ABrokenBankStartsNoTest() {
        QFETCH(QString, change);
        QFETCH(QString, fault);
        const TempFolder banks;
        const auto bank = banks / "bank.db";
        WriteSmallBank(bank, {"English"});
        // The change is made after the fixture is built, to the copy in the program folder, with
        // each row's table name turned to English.
        AdministrationFixture fixture(bank);
        // One language, so no language choice: the test would start at once.
        ChangeBank(fixture.program / "ZELj.db", change.replace("Spanish", "English").toStdString());
        TestHost host(fixture.state);
        fixture.ui.Answer(BoxAnswer::OK);
        // Its one step fails on any modal, so one step left over proves that no screen opened.
        ModalScript script(
            {[](QWidget& modal) { QFAIL(qPrintable("opened " + modal.objectName())); }});
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 1u);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Question Bank"});
        // The expected fault also has Spanish turned to English; QString::replace changes fault
        // itself, as it changed change above.
        QVERIFY2(fixture.ui.Shown()[0].text.find(
                     fault.replace("Spanish", "English").toStdString()) != std::string::npos,
                 fixture.ui.Shown()[0].text.c_str());
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    void ABankWithoutLanguagesIsReportedAndNothingIsShown() {
        const TempFolder banks;
        // A bank holding only a French table counts as one without languages: the Question Bank
        // box is all that is shown.
        WriteSmallBank(banks / "bank.db", {"French"});
        AdministrationFixture fixture(banks / "bank.db");
        TestHost host(fixture.state);
        // Answers that Question Bank box; no script is set, as no screen should open.
        fixture.ui.Answer(BoxAnswer::OK);
        AdministerOnscreenTest(fixture.state, host);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Question Bank"});
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::OnscreenTestTest)
#include "OnscreenTestTest.moc"
