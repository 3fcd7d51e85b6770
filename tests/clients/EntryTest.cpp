// The response entry grid and the verification screen, driven by keys.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "ClientTestSupport.h"
#include "administration/AdministrationFixture.h"
#include "entry/GridRules.h"
#include "entry/NewEntry.h"
#include "entry/Verify.h"
#include "intake/CourtHistory.h"

namespace zelj::testing {
namespace {

// A new client as the identification screen leaves it: in the slot after the last
// client, with no answers yet.
void StartNewClient(DialogFixture& f, const std::string& name) {
    // The client goes into the slot after the last one, but ClientCount is not raised. The tests
    // expect only Save to raise it.
    ClientData& clients = f.state.Clients;
    clients.CurrentClient = clients.ClientCount + 1;
    ClientRecord& slot = clients.Current();
    slot = CompleteRecord(name);
    // All 230 answers are set to '0', which the grid's prompt calls "No answer", so no item starts
    // answered.
    slot.Set(Field::Responses, std::string(230, '0'));
}

void Keys(QWidget* widget, const std::string& keys) {
    for (char key : keys) {
        QTest::keyClick(widget, key);
    }
}

void Press(QWidget* widget, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(widget, key);
    }
}

// This returns the answer string CompleteRecord stores. Keying it back gives a second keying that
// matches the first exactly.
std::string StoredAnswers() {
    return std::string(CompleteRecord("").Get(Field::Responses));
}

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT

 private slots:
    // Each row gives a current row and a grid size, and the first row that should be visible. In
    // "near the end" (186-202) and "last row" (12-28), the expected first row leaves exactly 17
    // rows down to the last, so the view never scrolls past the end.
    void theCurrentRowIsScrolledIntoView_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("firstVisible");
        QTest::newRow("first row") << 1 << 202 << 1;
        QTest::newRow("below the window") << 18 << 202 << 17;
        QTest::newRow("near the end") << 200 << 202 << 186;
        QTest::newRow("last row") << 28 << 28 << 12;
        QTest::newRow("a short grid") << 5 << 10 << 1;
    }

    void theCurrentRowIsScrolledIntoView() {
        QFETCH(int, row);
        QFETCH(int, rowCount);
        QFETCH(int, firstVisible);
        // FirstVisibleRow is tested as a plain function, with no table widget involved.
        QCOMPARE(FirstVisibleRow(row, rowCount), firstVisible);
    }

    // A bank whose English items break the rules does not shape the grids: they hold the
    // items of the sections, 1-202 and 203-230, as without a bank.
    void aBrokenBankLeavesTheGridsToTheSections_data() {
        // Each row is an SQL statement run against the English table of a small bank after it is
        // written.
        QTest::addColumn<QString>("change");
        QTest::newRow("only 210 items") << "DELETE FROM English WHERE ID > 210";
        QTest::newRow("item 5 twice") << "UPDATE English SET ID = 5 WHERE ID = 6";
        QTest::newRow("item 999") << "UPDATE English SET ID = 999 WHERE ID = 210";
        QTest::newRow("no item 1") << "DELETE FROM English WHERE ID = 1";
    }

    void aBrokenBankLeavesTheGridsToTheSections() {
        QFETCH(QString, change);
        DialogFixture f;
        const auto bank = f.root.path() / "program" / "ZELj.db";
        // The bank is written where the entry screen looks for it: program/ZELj.db under the
        // fixture's root.
        WriteSmallBank(bank, {"English"});
        ChangeBank(bank, change.toStdString());
        StartNewClient(f, "NEWCOMB TARA");
        NewEntry entry(f.state, EditMode::NewClient);
        // Whatever the change did to the bank, the split stays at 202 and 28 rows.
        QCOMPARE(entry.GridCount(), 2);
        QCOMPARE(entry.Grid(0)->rowCount(), 202);
        QCOMPARE(entry.Grid(1)->rowCount(), 28);
        QCOMPARE(entry.Grid(0)->item(0, 0)->text(), QString("1."));
        // Labels follow row position, so row 5 reads "6." even in the "item 5 twice" case.
        QCOMPARE(entry.Grid(0)->item(5, 0)->text(), QString("6."));
        QCOMPARE(entry.Grid(1)->item(27, 0)->text(), QString("230."));
    }

    // A new client's answers keyed across both grids: codes, refused keys, the edges of
    // each grid, the section boundary both ways; Save adds the client to the file.
    void aNewClientsAnswersAreKeyedAndSaved() {
        DialogFixture f;
        // One client is already on file, so the new client goes into slot 2.
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        StartNewClient(f, "NEWCOMB TARA");
        NewEntry entry(f.state, EditMode::NewClient);
        ShowActive(entry);
        QCOMPARE(entry.GridCount(), 2);
        QTableWidget* trueFalse = entry.Grid(0);
        QTableWidget* fourAnswers = entry.Grid(1);
        QCOMPARE(trueFalse->rowCount(), 202);
        QCOMPARE(fourAnswers->rowCount(), 28);
        QCOMPARE(fourAnswers->item(0, 0)->text(), QString("203."));
        QVERIFY(trueFalse->hasFocus());
        // The first grid takes only the codes 0-2, as its prompt shows.
        QCOMPARE(entry.MsgPanel()->text(), QString("0=No answer, 1=True, 2=False, Tab=Next grid"));

        // Key '1' stores code 1 and marks column 1 with a green X. The cursor then moves to row 2,
        // which is shown cyan.
        QTest::keyClick(trueFalse, '1');
        QCOMPARE(entry.Code(1), '1');
        QCOMPARE(trueFalse->item(0, 1)->text(), QString("X"));
        QCOMPARE(trueFalse->item(0, 1)->background().color(), QColor(0, 255, 0));
        QCOMPARE(entry.CurrentRow(0), 2);
        QCOMPARE(trueFalse->item(1, 1)->background().color(), QColor(0, 255, 255));
        // The three refused keys and the Backspace below each beep once, for 4 beeps. Item 2 stays
        // unanswered and the cursor stays on row 2.
        for (char refused : {'3', '5', 'a'}) {
            QTest::keyClick(trueFalse, refused);
        }
        QTest::keyClick(trueFalse, Qt::Key_Backspace);
        QCOMPARE(f.ui.Beeps(), 4);
        QCOMPARE(entry.Code(2), '0');
        QCOMPARE(entry.CurrentRow(0), 2);
        // Left adds no beep. Only the Up past item 1 brings the count to 5. Leaving row 2 returns
        // it to white.
        Press(trueFalse, Qt::Key_Left, 1);
        Press(trueFalse, Qt::Key_Up, 2);  // the second Up is past item 1
        QCOMPARE(entry.CurrentRow(0), 1);
        QCOMPARE(f.ui.Beeps(), 5);
        QCOMPARE(trueFalse->item(1, 1)->background().color(), QColor(Qt::white));

        // Forty Downs from row 1 land on row 41.
        Press(trueFalse, Qt::Key_Down, 40);
        // Row 34 was the first out of view: it came in second from the top, and 41 is in view.
        QCOMPARE(trueFalse->verticalScrollBar()->value() + 1, 33);
        // 41 + 160 = 201, the second-to-last row of the first grid.
        Press(trueFalse, Qt::Key_Down, 160);
        QCOMPARE(entry.CurrentRow(0), 201);
        // Keying on row 202 does not beep. Instead it carries the cursor into the second grid,
        // whose prompt lists the codes 0-4.
        Keys(trueFalse, "02");  // items 201 and 202: the second moves on to item 203
        QCOMPARE(entry.CurrentGrid(), 1);
        QCOMPARE(entry.CurrentRow(1), 1);
        QVERIFY(fourAnswers->hasFocus());
        QCOMPARE(entry.MsgPanel()->text(),
                 QString("0=No answer, 1=1, 2=2,  3=3, 4=4, Tab=Next grid"));
        // Up on the first row of the second grid goes back to row 202 of the first grid. Down from
        // there returns.
        QTest::keyClick(fourAnswers, Qt::Key_Up);
        QVERIFY(trueFalse->hasFocus());
        QCOMPARE(entry.CurrentRow(0), 202);
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QVERIFY(fourAnswers->hasFocus());
        Keys(fourAnswers, "3");
        QCOMPARE(entry.Code(203), '3');
        // The column index equals the code, so code 3 is marked in column 3, as code 1 was in
        // column 1.
        QCOMPARE(fourAnswers->item(0, 3)->text(), QString("X"));
        // After the '3' the cursor is on row 2, so 26 Downs reach row 28, which is item 230.
        Press(fourAnswers, Qt::Key_Down, 26);
        QCOMPARE(entry.CurrentRow(1), 28);
        const int beeps = f.ui.Beeps();
        QTest::keyClick(fourAnswers, '4');  // stored; there is no row after item 230
        QCOMPARE(f.ui.Beeps(), beeps + 1);
        QCOMPARE(entry.CurrentRow(1), 28);

        // Tab leaves the grid for the Save choice, and Enter on Save stores the client.
        QTest::keyClick(fourAnswers, Qt::Key_Tab);
        QVERIFY(entry.Choice(NewEntry::Save)->hasFocus());
        Enter(entry.Choice(NewEntry::Save));
        QVERIFY(!entry.isVisible());
        QCOMPARE(entry.result(), int(QDialog::Accepted));
        // The count rises only now. StartNewClient left it at 1.
        QCOMPARE(f.state.Clients.ClientCount, 2);

        ClientRecord expected = CompleteRecord("NEWCOMB TARA");
        // The answer string index is the item minus one. Item 201 was keyed '0' and already is
        // '0'.
        std::string answers(230, '0');
        answers[0] = '1';
        answers[201] = '2';
        answers[202] = '3';
        answers[229] = '4';
        expected.Set(Field::Responses, answers);
        QCOMPARE(RecordOnDisk(f, 2), std::string(expected.Raw()));
        // Slot 1 is rewritten byte for byte unchanged.
        QCOMPARE(RecordOnDisk(f, 1), std::string(CompleteRecord("FIRST CLIENT").Raw()));
    }

    void anEditedClientIsRewrittenInPlace() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT"), CompleteRecord("SECOND CLIENT")});
        f.state.Clients.CurrentClient = 1;
        {
            NewEntry entry(f.state, EditMode::ExistingClient);
            ShowActive(entry);
            // CompleteRecord stores item 1 as '2' ('1' + 1 % 2), so its X is in column 2.
            QCOMPARE(entry.Grid(0)->item(0, 2)->text(), QString("X"));  // item 1 answered 2
            // The three keys overwrite items 1-3 in order.
            Keys(entry.Grid(0), "010");
            entry.Choice(NewEntry::Save)->click();
        }
        // The block closes the dialog before the disk is read. Editing leaves the client count
        // unchanged.
        QCOMPARE(f.state.Clients.ClientCount, 2);
        ClientRecord expected = CompleteRecord("FIRST CLIENT");
        expected.SetResponse(1, '0');
        expected.SetResponse(2, '1');
        expected.SetResponse(3, '0');
        QCOMPARE(RecordOnDisk(f, 1), std::string(expected.Raw()));
        QCOMPARE(RecordOnDisk(f, 2), std::string(CompleteRecord("SECOND CLIENT").Raw()));
    }

    void cancelStoresNothing() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        const std::string before = f.DataFileBytes();
        {
            NewEntry entry(f.state, EditMode::ExistingClient);
            ShowActive(entry);
            // Four answers are changed and then cancelled. The in-memory record must still equal
            // the one loaded.
            Keys(entry.Grid(0), "0000");
            entry.Choice(NewEntry::Cancel)->click();
        }
        QCOMPARE(f.state.Clients.Current(), CompleteRecord("FIRST CLIENT"));
        // Cancelling a new client blanks its slot 2 name to 25 spaces and makes client 1 current
        // again.
        StartNewClient(f, "NEWCOMB TARA");
        {
            NewEntry entry(f.state, EditMode::NewClient);
            ShowActive(entry);
            Keys(entry.Grid(0), "12");
            entry.Choice(NewEntry::Cancel)->click();
        }
        QCOMPARE(f.state.Clients.ClientCount, 1);
        QCOMPARE(f.state.Clients.CurrentClient, 1);
        QCOMPARE(f.state.Clients.ClientTable[2].Get(Field::ClientName), std::string(25, ' '));
        // Neither cancel writes to the data file.
        QCOMPARE(f.DataFileBytes(), before);
    }

    // The data disk gone at Save: the retry box, then the answers are still there to be
    // saved once it is back.
    void aFailedSaveKeepsWhatWasKeyed() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        StartNewClient(f, "NEWCOMB TARA");
        NewEntry entry(f.state, EditMode::NewClient);
        ShowActive(entry);
        Keys(entry.Grid(0), "21");
        const auto drive = f.root.path() / "drive";
        const auto away = f.root.path() / "pulled";
        // Moving the drive directory away makes the data file unreachable when Save runs.
        std::filesystem::rename(drive, away);
        // The reply is queued before the click that raises the error box.
        f.ui.Answer(BoxAnswer::Cancel);
        entry.Choice(NewEntry::Save)->click();
        QCOMPARE(f.ui.Shown().back().title, std::string("Data Disk Error"));
        QCOMPARE(f.ui.Shown().back().buttons, BoxButtons::OKCancel);
        QVERIFY(entry.isVisible());
        QVERIFY(entry.Choice(NewEntry::Save)->isEnabled());
        QVERIFY(entry.result() != QDialog::Accepted);
        QCOMPARE(f.state.Clients.ClientCount, 1);
        // The dialog stays open and keeps its keyed answers, and the client is not counted.
        QCOMPARE(entry.Code(1), '2');

        std::filesystem::rename(away, drive);
        entry.Choice(NewEntry::Save)->click();
        QVERIFY(!entry.isVisible());
        QCOMPARE(f.state.Clients.ClientCount, 2);
        // Bytes 88-90 hold answers 1-3: the keyed '2' and '1', then an unanswered '0'.
        QCOMPARE(RecordOnDisk(f, 2).substr(88, 3), std::string("210"));
    }

    void keyingTheStoredAnswersNeedsNoCorrection() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        const std::string before = f.DataFileBytes();
        // The only box expected is the completion message, so one OK is queued.
        f.ui.Answer(BoxAnswer::OK);
        Verify verify(f.state);
        ShowActive(verify);
        // Keying all 230 stored answers ends the pass. The screen closes by itself and the file is
        // unchanged.
        Keys(verify.CurrentAnswer(), StoredAnswers());
        QVERIFY(!verify.isVisible());
        QCOMPARE(f.ui.Shown(),
                 std::vector<Message>({{"Data Verification.", BoxIcon::None, BoxButtons::OK,
                                        "Data Verification complete. No corrections needed."}}));
        QCOMPARE(f.DataFileBytes(), before);
    }

    // Item 17 keyed differently and item 40 never stored are listed and asked again; the
    // correction decides them and the other answers are those of the second keying.
    void theDifferingItemsAreCorrected() {
        DialogFixture f;
        ClientRecord record = CompleteRecord("FIRST CLIENT");
        record.SetResponse(40, '0');  // the second keying answers it: that answer stays
        LoadRecords(f, {record});
        // The second keying matches the stored answers except item 17. Item 40 is keyed '1' by the
        // parity pattern while the stored value is '0'.
        std::string second = StoredAnswers();
        second[16] = '0';  // item 17 stored as 2
        f.ui.Answer(BoxAnswer::OK);
        // Two boxes are answered: the correction notice, then the completion message.
        f.ui.Answer(BoxAnswer::OK);
        Verify verify(f.state);
        ShowActive(verify);
        Keys(verify.CurrentAnswer(), second);
        QVERIFY(verify.CorrectionPass());
        QCOMPARE(f.ui.Shown().back(),
                 (Message{"Data Corrections", BoxIcon::None, BoxButtons::OK,
                          "Data Correction needed. Please correct the following questions."}));
        QVERIFY(verify.DifferencesFrame()->isVisible());
        // 2 of 230 items differ: 228/230 = 99.13 %, which is shown as 99.1.
        QCOMPARE(verify.Agreement()->text(), QString("228 of 230 agree, 99.1 %"));
        QCOMPARE(verify.Differences()->count(), 2);
        QCOMPARE(verify.Differences()->item(0)->text(),
                 QString("Question #17:  stored 2, keyed 0"));
        QCOMPARE(verify.Differences()->item(1)->text(),
                 QString("Question #40:  stored 0, keyed 1"));
        QCOMPARE(verify.CurrentQuestion()->text(), QString("Question #17"));
        // The correction pass starts at the first differing item and shows no previous-answer
        // frame.
        QVERIFY(!verify.PreviousFrame()->isVisible());

        // Each key decides one listed item in list order: item 17 becomes '1' and item 40 stays
        // '1'.
        Keys(verify.CurrentAnswer(), "11");  // item 17 corrected to 1, item 40 kept at 1
        QVERIFY(!verify.isVisible());
        QCOMPARE(f.ui.Shown().back(), (Message{"Data Verification", BoxIcon::None, BoxButtons::OK,
                                               "Data Verification complete."}));
        ClientRecord expected = CompleteRecord("FIRST CLIENT");
        expected.SetResponse(17, '1');
        expected.SetResponse(40, '1');
        // Every item apart from the two corrected ones takes its value from the second keying.
        QCOMPARE(RecordOnDisk(f, 1), std::string(expected.Raw()));
    }

    void keysOutsideTheSectionAndBackspace() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        Verify verify(f.state);
        ShowActive(verify);
        QCOMPARE(verify.Message()->text(),
                 QString("Enter response data from answer sheet. Press Backspace for previous "
                         "question."));
        // Backspace on question 1 has nothing to go back to, so it beeps.
        QTest::keyClick(verify.CurrentAnswer(), Qt::Key_Backspace);
        QCOMPARE(f.ui.Beeps(), 1);
        Keys(verify.CurrentAnswer(), "2");
        // After an answer, the previous frame shows the item just keyed and its value.
        QVERIFY(verify.PreviousFrame()->isVisible());
        QCOMPARE(verify.PreviousQuestion()->text(), QString("Question #1"));
        QCOMPARE(verify.PreviousAnswer()->text(), QString("2"));
        // Backspace returns to question 1 and hides the frame again.
        QTest::keyClick(verify.CurrentAnswer(), Qt::Key_Backspace);
        QCOMPARE(verify.CurrentQuestion()->text(), QString("Question #1"));
        QVERIFY(!verify.PreviousFrame()->isVisible());
        Keys(verify.CurrentAnswer(), "1111");
        // In this part of the questions, '3', '5' and 'x' are each refused with a beep. With the
        // first Backspace that makes 4.
        Keys(verify.CurrentAnswer(), "35x");
        QCOMPARE(f.ui.Beeps(), 4);
        QCOMPARE(verify.CurrentQuestion()->text(), QString("Question #5"));
        // 205 more answers move from question 5 to question 210.
        Keys(verify.CurrentAnswer(), std::string(205, '1'));
        QCOMPARE(verify.CurrentQuestion()->text(), QString("Question #210"));
        // '3' is accepted past item 202, where codes up to 4 are taken.
        Keys(verify.CurrentAnswer(), "3");
        QCOMPARE(verify.CurrentQuestion()->text(), QString("Question #211"));
        QCOMPARE(verify.PreviousAnswer()->text(), QString("3"));
        QTest::keyClick(verify.CancelButton(), Qt::Key_Tab);
        // The prompt changes to the cancel message once the Cancel button holds focus.
        verify.CancelButton()->setFocus(Qt::TabFocusReason);
        QCOMPARE(verify.Message()->text(),
                 QString("Press Enter to Cancel Data Verification and return to Main Menu"));
    }

    void cancelInTheCorrectionPassStoresNothing() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        const std::string before = f.DataFileBytes();
        f.ui.Answer(BoxAnswer::OK);
        Verify verify(f.state);
        ShowActive(verify);
        // Every first-section item is keyed '0' against a stored '1' or '2', so at least 202 items
        // differ and a correction pass opens.
        Keys(verify.CurrentAnswer(), std::string(202, '0') + std::string(28, '4'));
        QVERIFY(verify.CorrectionPass());
        // Three items are corrected before Cancel, to show that partial corrections are dropped
        // too.
        Keys(verify.CurrentAnswer(), "000");
        verify.CancelButton()->setFocus(Qt::TabFocusReason);
        Enter(verify.CancelButton());
        QVERIFY(!verify.isVisible());
        QCOMPARE(f.state.Clients.Current(), CompleteRecord("FIRST CLIENT"));
        QCOMPARE(f.DataFileBytes(), before);
    }

    // The close button or Alt+F4 on a screen holding keyed answers asks first: No keeps
    // the screen open with what was keyed, Yes leaves it as Cancel does. A screen with
    // nothing keyed closes without a word.
    void closingWithKeyedAnswersAsksFirst_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("keyed");
        // The loop builds six rows: three screens, each keyed and not keyed.
        for (const char* screen : {"grid", "verify", "court history"}) {
            QTest::addRow("%s, keyed", screen) << screen << true;
            QTest::addRow("%s, nothing keyed", screen) << screen << false;
        }
    }

    void closingWithKeyedAnswersAsksFirst() {
        QFETCH(QString, screen);
        QFETCH(bool, keyed);
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        const std::string before = f.DataFileBytes();
        const ClientRecord slotBefore = f.state.Clients.ClientTable[1];
        // All three screens are held through the ClientScreen base, so close() takes the same path
        // for each.
        std::unique_ptr<ClientScreen> shown;
        if (screen == "grid") {
            auto entry = std::make_unique<NewEntry>(f.state, EditMode::ExistingClient);
            ShowActive(*entry);
            if (keyed) {
                Keys(entry->Grid(0), "12");
            }
            shown = std::move(entry);
        } else if (screen == "verify") {
            auto verify = std::make_unique<Verify>(f.state);
            ShowActive(*verify);
            if (keyed) {
                QTest::keyClick(verify->CurrentAnswer(), '1');
            }
            shown = std::move(verify);
        } else {
            auto history = std::make_unique<CourtHistory>(f.state, EditMode::ExistingClient);
            ShowActive(*history);
            if (keyed) {
                history->Box(1)->setText("7");
            }
            shown = std::move(history);
        }
        // This is the single box a keyed screen must show on close.
        const Message question{"", BoxIcon::Question, BoxButtons::YesNo,
                               "Discard the answers keyed so far?", BoxAnswer::No};
        if (keyed) {
            f.ui.Answer(BoxAnswer::No);
            shown->close();  // what the close button and Alt+F4 ask of the window
            // Answering No leaves the screen open and shows the question exactly once.
            QCOMPARE(f.ui.Shown(), std::vector<Message>{question});
            QVERIFY(shown->isVisible());
            f.ui.Answer(BoxAnswer::Yes);
        }
        shown->close();
        // A keyed screen asks twice in all, once answered No and once Yes. A screen with nothing
        // keyed closes without asking.
        QCOMPARE(f.ui.Shown().size(), std::size_t{keyed ? 2u : 0u});
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
        QCOMPARE(f.DataFileBytes(), before);
        // Slot 1 in memory is as it was loaded, so nothing keyed reaches the table.
        QVERIFY(f.state.Clients.ClientTable[1] == slotBefore);
    }
};

}  // namespace zelj::testing

// QTEST_MAIN creates the QApplication that the widget tests need, and runs every private slot.
QTEST_MAIN(zelj::testing::EntryTest)
#include "EntryTest.moc"
