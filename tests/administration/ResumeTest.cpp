/*
 * Checks how a test left by an interrupted run is resumed. One test kills a child process midway
 * through a test and then resumes it; the others write a journal directly and call
 * ResumeInterruptedTest after Restart reloads the drive. Boxes are answered from the fixture's
 * scripted queue and modal screens by a ModalScript. Each test then checks what was shown, the
 * client table and count, the data file and what became of the journal file.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "AdministrationFixture.h"
#include "administration/AdministerOnscreenTest.h"
#include "app/dialogs/DialogTestSupport.h"
#include "store/ClientFile.h"
#include "ui/InputBox.h"

namespace zelj::testing {
namespace {

// Types the code and confirms it, without checking the box's texts.
ModalScript::Step TypeCode(const QString& code) {
    return [code](QWidget& modal) {
        auto& box = dynamic_cast<InputBox&>(modal);
        QTest::keyClicks(box.InputField(), code);
        QTest::keyClick(box.InputField(), Qt::Key_Return);
        QTest::keyClick(box.Choice(InputBox::InformationOK), Qt::Key_Return);
    };
}

// The state of a fresh start on the fixture's folders: the new client is nowhere.
void Restart(AdministrationFixture& fixture) {
    // Reloads the clients from the drive, as a new run of the program would.
    if (!LoadAll(fixture.state.Clients, fixture.drive)) {
        QFAIL("the drive does not load");
    }
}

// A journal header for the new client, in English, on the fixture's data file, at the given slot.
JournalHeader HeaderOf(const AdministrationFixture& fixture, int slot) {
    return {"English", fixture.state.Clients.DataFilePath, slot,
            std::string(fixture.newClient.Raw())};
}

}  // namespace

class ResumeTest : public QObject {
    Q_OBJECT

 private slots:
    void init() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void ARunKilledAtItem117ResumesThereWithTheFirst116Answers() {
        AdministrationFixture fixture(ShippedBank());
        const std::string before = fixture.DataFileBytes();
        QProcess child;
        child.setProgram(PRESENTATION_CHILD);
        child.setArguments({QString::fromStdString(fixture.program.string()),
                            QString::fromStdString(fixture.drive.string()), "117"});
        // The child runs without a display server and with a silent sound driver.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        child.setProcessEnvironment(environment);
        const auto announced = fixture.root / "child.out";
        // The child's standard output goes to a file, where it prints 117 on reaching item 117.
        child.setStandardOutputFile(QString::fromStdString(announced.string()));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        // Waits up to two minutes for the number, or stops early if the child has ended.
        QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(announced).find("117") != std::string::npos ||
                                     child.state() == QProcess::NotRunning,
                                 120000);
        // Still running means the number was printed and the child is idle at item 117.
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();  // SIGKILL: nothing of the child runs after this
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The killed run wrote nothing to the data file.
        QCOMPARE(fixture.DataFileBytes(), before);

        Restart(fixture);
        // After the restart the table still counts two clients.
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        TestHost host(fixture.state);
        // Yes to the Interrupted Test box resumes the test; the secret code is asked for before
        // the screen opens.
        fixture.ui.Answer(BoxAnswer::Yes);
        ModalScript script({
            TypeCode("z"),
            [&](QWidget& modal) {
                auto& screen = dynamic_cast<PresentQA&>(modal);
                // Item 117 is current, items 1 to 116 hold the first answers the child gave, and
                // item 117 has none.
                QCOMPARE(screen.CurrentItem(), 117);
                for (int item = 1; item <= 116; ++item) {
                    QCOMPARE(screen.Answer(item), 1);
                }
                QCOMPARE(screen.Answer(117), 0);
                QVERIFY(screen.Instructions()->toPlainText().contains("Section 1"));
                DismissInstructions(screen);
                QVERIFY(screen.Question()->toPlainText().startsWith("117. "));
                // Row 1 answers item 117 with 2, and every later item gets the first answer.
                ChooseAnswer(screen, 1);
                AnswerFirstUntil(screen, fixture.ui, 231);
            },
            TypeCode("z"),
        });
        ResumeInterruptedTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        QCOMPARE(fixture.ui.Shown()[0].title, std::string("Interrupted Test"));
        QVERIFY(fixture.ui.Shown()[0].text.find("GARZA LUCIA stopped at item 117") !=
                std::string::npos);

        auto expected = fixture.newClient;
        std::string responses(230, '1');
        // Item 117 is index 116 of the responses string, which counts from 0.
        responses[116] = '2';
        expected.Set(Field::Responses, responses);
        QCOMPARE(fixture.state.Clients.ClientCount, 3);
        QCOMPARE(fixture.DataFileBytes(), before + std::string(expected.Raw()));
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    void ADamagedOrForeignJournalIsReportedSetAsideAndNotApplied_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << 3 << true << "does not match its checksum";
        QTest::newRow("another slot")
            << 5 << false << "the next client of the data disk is number 3";
    }

    void ADamagedOrForeignJournalIsReportedSetAsideAndNotApplied() {
        QFETCH(int, slot);
        QFETCH(bool, damage);
        QFETCH(QString, reason);
        AdministrationFixture fixture(ShippedBank());
        {
            // The journal lives only inside this block, so it is gone before its bytes are
            // changed.
            auto created = TestJournal::Create(fixture.Journal(), HeaderOf(fixture, slot));
            QVERIFY(created.ok());
            auto journal = std::move(created).value();
            QVERIFY(journal.Append({1, 2}).ok());
        }
        if (damage) {
            auto bytes = ReadBytes(fixture.Journal());
            // The byte 12 from the end is overwritten with '1', after which the contents no longer
            // match their checksum.
            bytes[bytes.size() - 12] = '1';
            WriteBytes(fixture.Journal(), bytes);
        }
        Restart(fixture);
        const auto slotBefore = fixture.state.Clients.ClientTable[3];
        TestHost host(fixture.state);
        fixture.ui.Answer(BoxAnswer::OK);
        ResumeInterruptedTest(fixture.state, host);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>{"Interrupted Test"});
        const auto& box = fixture.ui.Shown()[0];
        QCOMPARE(box.icon, BoxIcon::Critical);
        QVERIFY2(box.text.find(reason.toStdString()) != std::string::npos, box.text.c_str());
        // The refused journal is renamed beside the program rather than deleted, and slot 3 and
        // both counts stay as loaded.
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
        QVERIFY(std::filesystem::exists(fixture.program / "zelj-test.jnl.refused"));
        QVERIFY(fixture.state.Clients.ClientTable[3] == slotBefore);
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QCOMPARE(fixture.state.Clients.CurrentClient, 1);
    }

    // No is behind the Secret Code as Yes is: the question comes back until the code is
    // given, and then the journal is kept for the next start and nothing is presented.
    void DecliningAsksTheCodeAndKeepsTheJournalForTheNextStart_data() {
        // Whether the code box is cancelled once before the code is given.
        QTest::addColumn<bool>("cancelledOnce");
        QTest::newRow("code given") << false;
        QTest::newRow("code cancelled, then given") << true;
    }

    void DecliningAsksTheCodeAndKeepsTheJournalForTheNextStart() {
        QFETCH(bool, cancelledOnce);
        AdministrationFixture fixture(ShippedBank());
        QVERIFY(TestJournal::Create(fixture.Journal(), HeaderOf(fixture, 3)).ok());
        const std::string journal = ReadBytes(fixture.Journal());
        Restart(fixture);
        const auto slotBefore = fixture.state.Clients.ClientTable[3];
        TestHost host(fixture.state);
        std::vector<ModalScript::Step> steps;
        std::vector<std::string> titles{"Interrupted Test"};
        fixture.ui.Answer(BoxAnswer::No);
        if (cancelledOnce) {
            // Cancelling the code brings the Interrupted Test question back, so a second No is
            // queued and that title is expected twice.
            steps.push_back([](QWidget& modal) {
                auto& box = dynamic_cast<InputBox&>(modal);
                QTest::keyClick(box.Choice(InputBox::CancelInput), Qt::Key_Return);
            });
            fixture.ui.Answer(BoxAnswer::No);
            titles.push_back("Interrupted Test");
        }
        steps.push_back(TypeCode("z"));
        ModalScript script(std::move(steps));
        ResumeInterruptedTest(fixture.state, host);
        QCOMPARE(script.Remaining(), 0u);
        QCOMPARE(Titles(fixture.ui), titles);
        // The journal is left byte for byte as written, and nothing was presented: the count, the
        // current client and slot 3 are unchanged.
        QCOMPARE(ReadBytes(fixture.Journal()), journal);
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QCOMPARE(fixture.state.Clients.CurrentClient, 1);
        QVERIFY(fixture.state.Clients.ClientTable[3] == slotBefore);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::ResumeTest)
#include "ResumeTest.moc"
