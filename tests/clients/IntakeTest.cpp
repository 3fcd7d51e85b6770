// Client identification and court history: the entry rules, the new-client and edit
// flows by keyboard, the edit limit, the locks, the paragraph variants and the abort key.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ClientTestSupport.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"
#include "intake/IntakeRules.h"

namespace zelj::testing {

class IntakeTest : public QObject {
    Q_OBJECT

 private slots:
    void entryRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Age takes 11-99 or N, with a trailing space allowed. A birth date needs two-digit MM/DD
        // and a real calendar day: 02/29/2003 is refused and the leap day of 2004 accepted. Counts
        // take 0-99 in digits only. A first-conviction age takes 5-99.
        const std::tuple<const char*, const char*, bool> cases[] = {
            {"age", "10", false},         {"age", "11", true},
            {"age", "99", true},          {"age", "n", true},
            {"age", "N ", true},          {"age", "", false},
            {"age", "x", false},          {"dob", "1/2/2003", false},
            {"dob", "13/45/2003", false}, {"dob", "02/29/2003", false},
            {"dob", "02/29/2004", true},  {"dob", "01/02/2003", true},
            {"dob", "n", true},           {"dob", "01-02-2003", false},
            {"dob", "1a/02/2003", false}, {"count", "0", true},
            {"count", "99", true},        {"count", "100", false},
            {"count", "-5", false},       {"count", "1.5", false},
            {"count", "7x", false},       {"count", "", false},
            {"firstAge", "4", false},     {"firstAge", "5", true},
            {"firstAge", "99", true},
        };
        for (const auto& [rule, text, accepted] : cases) {
            // Row names join rule and text, for example "age '10'".
            QTest::addRow("%s '%s'", rule, text) << rule << text << accepted;
        }
    }

    void entryRules() {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const std::string value = text.toStdString();
        // Any rule name other than the first three, which here means "firstAge", is checked by the
        // last branch.
        const bool result = rule == "age"     ? AgeAccepted(value)
                            : rule == "dob"   ? BirthDateAccepted(value)
                            : rule == "count" ? CountAccepted(value)
                                              : FirstConvictionAgeAccepted(value);
        QCOMPARE(result, accepted);
    }

    void aDamagedEditCountLocks() {
        for (const auto& [digit, count] :
             std::vector<std::pair<std::string, int>>{{"0", 0}, {"3", 3}, {"7", 3}, {" ", 3}}) {
            ClientRecord record;
            record.Set(Field::EditCount, digit);
            QCOMPARE(EditCountOf(record), count);
        }
    }

    // Each field's prompt fits the status line as the window opened: the window does not
    // grow (and slide off centre) as the supervisor moves through the fields.
    void theWindowKeepsItsWidthFromFieldToField() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        ClientInfo info(f.state, EditMode::NewClient);
        ShowActive(info);
        const QRect opened = info.geometry();
        const QWidget* fields[] = {info.AgeBox(),
                                   info.GenderList(),
                                   info.BirthDateBox(),
                                   info.RaceList(),
                                   info.EducationList(),
                                   info.Choice(ClientInfo::InformationOK),
                                   info.Choice(ClientInfo::CancelInput)};
        for (const QWidget* field : fields) {
            // The array holds const pointers, and setFocus needs a non-const widget.
            const_cast<QWidget*>(field)->setFocus(Qt::TabFocusReason);
            // Pending events are processed so that the new field's prompt is laid out before the
            // geometry is compared.
            QCoreApplication::processEvents();
            QCOMPARE(info.geometry(), opened);
        }
    }

    // The whole identification of a new client by keyboard, with a refusal in each kind
    // of field on the way; nothing reaches the file.
    void aNewClientIsEnteredByKeyboard() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        const std::string before = f.DataFileBytes();
        ClientInfo info(f.state, EditMode::NewClient);
        ShowActive(info);
        QVERIFY(info.NameBox()->hasFocus());

        TypeAndEnter(info.NameBox(), "NEWCOMB TARA");
        for (int i = 0; i < 6; ++i) {
            // OK replies are queued ahead of the refusals below, because each refusal raises a
            // box.
            f.ui.Answer(BoxAnswer::OK);
        }
        TypeAndEnter(info.AgeBox(), "10");
        QVERIFY(info.AgeBox()->hasFocus());
        // A refused age is cleared from the box and keeps the focus.
        QCOMPARE(info.AgeBox()->text(), QString());
        QCOMPARE(f.ui.Shown().back(),
                 (Message{"", BoxIcon::Critical, BoxButtons::OK,
                          "Enter age of client in number of years. Press Enter to continue."}));
        TypeAndEnter(info.AgeBox(), "n");
        // 'n' is shown uppercased. The record stores it padded to "N ".
        QCOMPARE(info.AgeBox()->text(), QString("N"));
        QVERIFY(info.GenderList()->hasFocus());

        // No gender starts with 'X', so there is a beep and no selection. Enter with nothing
        // selected keeps the focus.
        QTest::keyClick(info.GenderList(), 'X');
        QCOMPARE(info.GenderList()->currentIndex(), -1);
        QCOMPARE(f.ui.Beeps(), 2);  // the refused age, then X
        Enter(info.GenderList());
        QVERIFY(info.GenderList()->hasFocus());
        QTest::keyClick(info.GenderList(), '2');
        QCOMPARE(info.GenderList()->currentText(), QString("Female"));
        Enter(info.GenderList());

        // 2003 has no February 29, so the focus stays. The box is cleared so that the retyped date
        // starts empty.
        TypeAndEnter(info.BirthDateBox(), "02/29/2003");
        QVERIFY(info.BirthDateBox()->hasFocus());
        info.BirthDateBox()->clear();
        TypeAndEnter(info.BirthDateBox(), "02/29/2004");
        QVERIFY(info.RaceList()->hasFocus());
        QTest::keyClick(info.RaceList(), '3');
        // Tab moves on as Enter does.
        QTest::keyClick(info.RaceList(), Qt::Key_Tab);
        QVERIFY(info.EducationList()->hasFocus());
        QTest::keyClick(info.EducationList(), '9');
        // '9' selects "9th Grade". The record keeps that entry's code "4 " and not the typed key.
        QTest::keyClick(info.EducationList(), '0');  // matches nothing: the list opens
        QTRY_VERIFY(info.EducationList()->view()->isVisible());
        info.EducationList()->hidePopup();
        QCOMPARE(info.EducationList()->currentText(), QString("9th Grade"));
        Enter(info.EducationList());
        QVERIFY(info.Choice(ClientInfo::InformationOK)->hasFocus());
        QCOMPARE(info.MsgPanel()->text(),
                 QString("If information is correct press Enter or press Tab to change an "
                         "entry."));
        Enter(info.Choice(ClientInfo::InformationOK));

        QVERIFY(!info.isVisible());
        QCOMPARE(info.result(), int(QDialog::Accepted));
        // The new client is current in slot 2, but not counted and not written. Identification
        // only fills memory.
        QCOMPARE(f.state.Clients.CurrentClient, 2);
        QCOMPARE(f.state.Clients.ClientCount, 1);
        const ClientRecord& record = f.state.Clients.Current();
        QCOMPARE(record.Text(Field::ClientName),
                 std::string("NEWCOMB TARA") + std::string(13, ' '));
        QCOMPARE(record.Get(Field::Age), "N ");
        QCOMPARE(record.Get(Field::Gender), "2");
        QCOMPARE(record.Get(Field::BirthDate), "02/29/2004");
        QCOMPARE(record.Get(Field::Race), "3");
        QCOMPARE(record.Get(Field::Education), "4 ");
        QCOMPARE(record.Get(Field::TestDate), "03/15/2024");
        QCOMPARE(record.Get(Field::Responses), std::string(230, '0'));
        QCOMPARE(record.Get(Field::NameDeleted), "0");
        QCOMPARE(record.Get(Field::EditCount), "0");
        QCOMPARE(f.DataFileBytes(), before);
    }

    void aNameTheDataDiskCannotHoldIsRefused() {
        DialogFixture f;
        LoadRecords(f, {});
        ClientInfo info(f.state, EditMode::NewClient);
        ShowActive(info);
        f.ui.Answer(BoxAnswer::OK);
        // The name box takes the text, but the data file cannot encode it.
        info.NameBox()->setText(QString::fromUtf8("\xC5\x81UKASZ"));  // not in Windows-1252
        Enter(info.NameBox());
        QVERIFY(info.NameBox()->hasFocus());
        QCOMPARE(f.ui.Beeps(), 1);
        QVERIFY(f.ui.Shown().back().text.find("cannot be stored") != std::string::npos);
        // "Information OK" refuses it as well.
        f.ui.Answer(BoxAnswer::OK);
        // Information OK applies the same check, so the refused name cannot slip past with a
        // click.
        info.Choice(ClientInfo::InformationOK)->click();
        QVERIFY(info.isVisible());
        QVERIFY(info.NameBox()->hasFocus());
    }

    // The window's own close button cancels as "Cancel Input" does.
    void cancellingANewClientClearsItsSlotOnly_data() {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("Cancel Input") << false;
        QTest::newRow("close button") << true;
    }

    void cancellingANewClientClearsItsSlotOnly() {
        QFETCH(bool, byCloseButton);
        DialogFixture f;
        LoadRecords(f, {});
        const std::string before = f.DataFileBytes();
        // Slot 1 holds leftover data. Cancel blanks its name but leaves its paragraph variant as
        // it was.
        f.state.Clients.ClientTable[1].Set(Field::ClientName, "LEFT OVER");
        f.state.Clients.ClientTable[1].Set(Field::ParagraphVariant, "3");
        ClientInfo info(f.state, EditMode::NewClient);
        ShowActive(info);
        QTest::keyClicks(info.NameBox(), "SOMEONE");
        if (byCloseButton) {
            info.close();
        } else {
            info.Choice(ClientInfo::CancelInput)->click();
        }
        QCOMPARE(info.result(), int(QDialog::Rejected));
        QVERIFY(info.result() != QDialog::Accepted);
        QCOMPARE(f.state.Clients.ClientTable[1].Get(Field::ClientName), std::string(25, ' '));
        QCOMPARE(f.state.Clients.ClientTable[1].Get(Field::ParagraphVariant), "3");
        // No client 1 exists, so none is current.
        QCOMPARE(f.state.Clients.CurrentClient, 0);
        QCOMPARE(f.DataFileBytes(), before);
    }

    // Three counted changes lock the identification; the lock holds on reopening.
    void theThirdEditLocksTheClient() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT"), CompleteRecord("SECOND CLIENT")});
        f.state.Clients.CurrentClient = 2;
        {
            ClientInfo info(f.state, EditMode::ExistingClient);
            ShowActive(info);
            // An existing client opens with the focus on Information OK, ready to confirm
            // unchanged data.
            QVERIFY(info.Choice(ClientInfo::InformationOK)->hasFocus());
            info.NameBox()->setFocus(Qt::TabFocusReason);
            info.NameBox()->setText("SECOND CLIENT JR");
            Enter(info.NameBox());
            info.AgeBox()->setText("16");
            Enter(info.AgeBox());
            Enter(info.GenderList());  // unchanged: not counted
            // The name and the age each count one change. The unchanged gender does not.
            QCOMPARE(info.EditCount(), 2);
            // The third counted change raises the limit box, so its reply is queued first.
            f.ui.Answer(BoxAnswer::OK);
            info.BirthDateBox()->setText("04/02/2009");
            Enter(info.BirthDateBox());
            // QTRY polls until the fields are disabled, since the lock may follow the box through
            // the event loop.
            QTRY_VERIFY(!info.NameBox()->isEnabled());
            QCOMPARE(f.ui.Shown().back(),
                     (Message{"Edit Limit Reached", BoxIcon::Information, BoxButtons::OK,
                              "This client's information has been edited\n3 times already. "
                              "Further editing of this\ninformation is no longer permitted."}));
            QVERIFY(!info.EducationList()->isEnabled());
            QVERIFY(info.Choice(ClientInfo::InformationOK)->hasFocus());
            Enter(info.Choice(ClientInfo::InformationOK));
            QCOMPARE(info.result(), int(QDialog::Accepted));
        }
        // The stored edit count is "3", and the test date is replaced as well as the edited
        // fields.
        ClientRecord expected = CompleteRecord("SECOND CLIENT JR", "3");
        expected.Set(Field::Age, "16");
        expected.Set(Field::BirthDate, "04/02/2009");
        expected.Set(Field::TestDate, "03/15/2024");
        QCOMPARE(RecordOnDisk(f, 2), std::string(expected.Raw()));
        QCOMPARE(RecordOnDisk(f, 1), std::string(CompleteRecord("FIRST CLIENT").Raw()));

        f.ui.Answer(BoxAnswer::OK);
        ClientInfo again(f.state, EditMode::ExistingClient);
        ShowActive(again);
        // Reopening an identification already at the limit shows the box again and keeps the
        // fields disabled.
        QTRY_COMPARE(f.ui.Shown().back().title, std::string("Edit Limit Reached"));
        QCOMPARE(again.MsgPanel()->text(),
                 QString("Exceeded limits of editting. Press Enter to continue."));
        QVERIFY(!again.NameBox()->isEnabled());
    }

    void changingAFieldAndBackCountsTwice() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        ClientInfo info(f.state, EditMode::ExistingClient);
        ShowActive(info);
        info.AgeBox()->setFocus(Qt::TabFocusReason);
        info.AgeBox()->setText("16");
        Enter(info.AgeBox());
        info.AgeBox()->setFocus(Qt::TabFocusReason);
        info.AgeBox()->setText("15");
        Enter(info.AgeBox());
        // Each confirmed change counts, even one that restores the stored value: 15 to 16 to 15
        // gives 2.
        QCOMPARE(info.EditCount(), 2);
    }

    // Another stick put in the drive while a client is edited: the edit is not written onto
    // the other disk, the table is read again from it and the screen closes without putting
    // the edited client back over the slot that now belongs to that disk.
    void anEditIsNotWrittenOntoAnotherDisk() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT"), CompleteRecord("SECOND CLIENT")});
        f.state.Clients.CurrentClient = 2;
        ClientInfo info(f.state, EditMode::ExistingClient);
        ShowActive(info);
        info.AgeBox()->setFocus(Qt::TabFocusReason);
        info.AgeBox()->setText("16");
        Enter(info.AgeBox());

        const std::string otherDisk = std::string(CompleteRecord("OTHER DISK ONE").Raw()) +
                                      std::string(CompleteRecord("OTHER DISK TWO").Raw());
        const auto file = f.root.path() / "drive" / "DATA401.ZEL";
        // The data file is replaced by two other records while the edit is open.
        std::filesystem::remove(file);
        WriteBytes(file, otherDisk);
        f.ui.Answer(BoxAnswer::OK);
        Enter(info.Choice(ClientInfo::InformationOK));

        QCOMPARE(f.ui.Shown().back().title, std::string("Data Disk Changed"));
        // Confirming the edit leaves the other disk's bytes untouched and rejects the dialog.
        QCOMPARE(f.DataFileBytes(), otherDisk);
        QCOMPARE(info.result(), int(QDialog::Rejected));
        QVERIFY(info.result() != QDialog::Accepted);
        QCOMPARE(f.state.Clients.ClientTable[2].Text(Field::ClientName),
                 std::string(CompleteRecord("OTHER DISK TWO").Text(Field::ClientName)));
    }

    void aClientWithADeletedNameCannotBeEdited() {
        DialogFixture f;
        ClientRecord deleted = CompleteRecord("QXZRT WVBNM");
        deleted.Set(Field::NameDeleted, "1");
        LoadRecords(f, {deleted});
        f.ui.Answer(BoxAnswer::OK);
        ClientInfo info(f.state, EditMode::ExistingClient);
        ShowActive(info);
        QTRY_COMPARE(f.ui.Shown().size(), std::size_t{1});
        QCOMPARE(f.ui.Shown().back(),
                 (Message{"Name Deleted", BoxIcon::Information, BoxButtons::OK,
                          "This client's name has been deleted.\nEditing this information is "
                          "no longer permitted."}));
        QCOMPARE(info.MsgPanel()->text(),
                 QString("Client name has been deleted. Editing is not permitted. Press Enter "
                         "to continue."));
        // Every identification field is disabled, and the deleted flag is copied into the shared
        // state.
        for (int field = 0; field < ClientInfo::kFieldCount; ++field) {
            QVERIFY(!info.FieldWidget(field)->isEnabled());
        }
        QCOMPARE(f.state.Clients.CurrentNameDeleted, 1);
    }

    // Court history of a new client by keyboard: the box rules, N, the true/false keys;
    // "Information OK" stores it in memory and draws the paragraph variant.
    void aNewClientsCourtHistoryIsEnteredByKeyboard() {
        DialogFixture f;
        LoadRecords(f, {});
        const std::string before = f.DataFileBytes();
        f.state.Clients.CurrentClient = 1;
        f.state.Clients.ClientTable[1].Set(Field::ClientName, "NEWCOMB TARA");
        CourtHistory history(f.state, EditMode::NewClient);
        ShowActive(history);
        QCOMPARE(history.ClientName()->text(), QString("NEWCOMB TARA"));
        QVERIFY(history.Box(0)->hasFocus());

        f.ui.Answer(BoxAnswer::OK);
        // 4 is below the minimum age of 5, so it is refused with a box and the focus stays.
        TypeAndEnter(history.Box(0), "4");
        QCOMPARE(f.ui.Shown().back(),
                 (Message{"Data Entry Error", BoxIcon::Critical, BoxButtons::OK,
                          "Enter age in years from 5 to 99 or N for Not Available. Press Enter "
                          "to continue."}));
        QVERIFY(history.Box(0)->hasFocus());
        history.Box(0)->clear();
        TypeAndEnter(history.Box(0), "13");
        // The counts for boxes 1-9 mix lowercase n, padded text and one over-range value. Box 6
        // first gets 100, which is refused, and then 99.
        const char* counts[] = {"3", "n", " 1 ", "0", "0", "100", "0", "2", "1"};
        for (int box = 1; box < CourtHistory::kBoxCount; ++box) {
            QVERIFY(history.Box(box)->hasFocus());
            if (std::string(counts[box - 1]) == "100") {
                f.ui.Answer(BoxAnswer::OK);
                TypeAndEnter(history.Box(box), "100");
                QVERIFY(history.Box(box)->hasFocus());
                QCOMPARE(f.ui.Shown().back().text,
                         std::string("Enter a number from 0 to 99 or N for Not Available. Press "
                                     "Enter to continue."));
                history.Box(box)->setText("99");
                Enter(history.Box(box));
            } else {
                history.Box(box)->setText(counts[box - 1]);
                QTest::keyClick(history.Box(box), Qt::Key_Tab);
            }
        }
        // Lowercase n is shown as N.
        QCOMPARE(history.Box(2)->text(), QString("N"));
        QVERIFY(history.SexOffenderList()->hasFocus());
        f.ui.Answer(BoxAnswer::OK);
        Enter(history.SexOffenderList());
        // Enter with no choice made asks for True or False and keeps the focus.
        QCOMPARE(f.ui.Shown().back().text, std::string("Please select True or False."));
        // 'T' selects True, and 'f' below selects False.
        QTest::keyClick(history.SexOffenderList(), 'T');
        QCOMPARE(history.SexOffenderList()->currentText(), QString("True"));
        QVERIFY(history.SexOffenderList()->hasFocus());
        Enter(history.SexOffenderList());
        QTest::keyClick(history.TreatmentList(), 'f');
        Enter(history.TreatmentList());
        QVERIFY(history.Choice(CourtHistory::InformationOK)->hasFocus());
        Enter(history.Choice(CourtHistory::InformationOK));

        QCOMPARE(history.result(), int(QDialog::Accepted));
        const ClientRecord& record = f.state.Clients.ClientTable[1];
        // The 26 bytes from offset 62 hold the court history as one run, so box order and padding
        // are all checked at once.
        QCOMPARE(std::string(record.Raw().substr(62, 26)),
                 std::string("133   N 1 0 0 990 2 1   12"));
        QCOMPARE(record.Get(Field::ParagraphVariant), "1");
        // Drawing variant 1 advances the sequence file to 2. The data file stays unwritten.
        QCOMPARE(ReadBytes(f.root.path() / "program" / "PSEQ"), std::string("2\r\n"));
        QCOMPARE(f.DataFileBytes(), before);
    }

    // With the sequence starting at 1, four new clients receive 1, 2, 3 and then 1 again.
    void newClientsReceiveTheVariantsInTurn() {
        DialogFixture f;
        LoadRecords(f, {});
        WriteBytes(f.root.path() / "program" / "PSEQ", "1\r\n");
        for (const char* expected : {"1", "2", "3", "1"}) {
            ClientRecord& slot = f.state.Clients.ClientTable[1];
            // The same slot is refilled each round, so only the sequence file carries state from
            // round to round.
            slot = CompleteRecord("NEW");
            f.state.Clients.CurrentClient = 1;
            CourtHistory history(f.state, EditMode::NewClient);
            ShowActive(history);
            for (int box = 0; box < CourtHistory::kBoxCount; ++box) {
                history.Box(box)->setText("N");
            }
            // Index 1 in each list is a given answer, so Information OK accepts.
            history.SexOffenderList()->setCurrentIndex(1);
            history.TreatmentList()->setCurrentIndex(1);
            history.Choice(CourtHistory::InformationOK)->click();
            QCOMPARE(slot.Get(Field::ParagraphVariant), expected);
        }
    }

    void theAbortKeyLeavesEverythingAndCancelClears() {
        DialogFixture f;
        LoadRecords(f, {});
        f.state.Clients.CurrentClient = 1;
        f.state.Clients.ClientTable[1] = CompleteRecord("NEW");
        {
            CourtHistory history(f.state, EditMode::NewClient);
            ShowActive(history);
            history.Box(3)->setFocus(Qt::TabFocusReason);
            // Alt+Shift+F10 closes the screen without accepting and leaves the slot exactly as it
            // was.
            QTest::keyClick(history.Box(3), Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier);
            QVERIFY(!history.isVisible());
            QVERIFY(history.result() != QDialog::Accepted);
        }
        QCOMPARE(f.state.Clients.ClientTable[1], CompleteRecord("NEW"));
        {
            CourtHistory history(f.state, EditMode::NewClient);
            ShowActive(history);
            // The same abort works when the focus is in a list rather than a count box.
            QTest::keyClick(history.SexOffenderList(), Qt::Key_F10,
                            Qt::AltModifier | Qt::ShiftModifier);
            QVERIFY(!history.isVisible());
        }
        QCOMPARE(f.state.Clients.ClientTable[1], CompleteRecord("NEW"));
        {
            CourtHistory history(f.state, EditMode::NewClient);
            ShowActive(history);
            // Cancel, unlike the abort key, blanks the new client's name and leaves no client
            // current.
            history.Choice(CourtHistory::CancelInput)->click();
            QVERIFY(history.result() != QDialog::Accepted);
        }
        QCOMPARE(f.state.Clients.ClientTable[1].Get(Field::ClientName), std::string(25, ' '));
        QCOMPARE(f.state.Clients.CurrentClient, 0);
    }

    // An existing client's history: shown from the record, written on confirmation, and a
    // true/false answer never given stops "Information OK".
    void anExistingClientsHistoryIsWritten() {
        DialogFixture f;
        ClientRecord record = CompleteRecord("FIRST CLIENT");
        // SexOffender "0" is an answer never given, so that list opens with no selection.
        record.Set(Field::SexOffender, "0");
        LoadRecords(f, {record});
        CourtHistory history(f.state, EditMode::ExistingClient);
        ShowActive(history);
        QCOMPARE(history.Box(0)->text(), QString("12"));
        // Box 6 shows CourtCount8, which CompleteRecord sets to "N".
        QCOMPARE(history.Box(6)->text(), QString("N"));
        QCOMPARE(history.SexOffenderList()->currentIndex(), -1);
        QCOMPARE(history.TreatmentList()->currentText(), QString("False"));
        QVERIFY(history.Choice(CourtHistory::InformationOK)->hasFocus());
        f.ui.Answer(BoxAnswer::OK);
        // Information OK is refused: the focus moves to the unanswered list and the disk is
        // untouched.
        history.Choice(CourtHistory::InformationOK)->click();
        QVERIFY(history.isVisible());
        QVERIFY(history.SexOffenderList()->hasFocus());
        QCOMPARE(RecordOnDisk(f, 1), std::string(record.Raw()));

        QTest::keyClick(history.SexOffenderList(), '1');
        // Box 1 holds CourtCount2, so the record's CourtCount2 becomes "7".
        history.Box(1)->setText("7");
        history.Choice(CourtHistory::InformationOK)->click();
        QVERIFY(!history.isVisible());
        QCOMPARE(history.result(), int(QDialog::Accepted));
        record.Set(Field::SexOffender, "1");
        record.Set(Field::CourtCount2, "7");
        QCOMPARE(RecordOnDisk(f, 1), std::string(record.Raw()));
    }

    // The bold label follows the focus onto the choices: no label stays bold once
    // "Information OK" has the focus, whether Enter took it there from Education or the
    // "Edit Limit Reached" box left it there.
    void noLabelIsBoldOnAChoice_data() {
        // Row "0" reaches the choices through Enter alone. Row "2" makes the third edit, and row
        // "3" opens already locked.
        QTest::addColumn<QString>("editCount");
        QTest::newRow("Education, Enter") << "0";
        QTest::newRow("the third edit, on Education") << "2";
        QTest::newRow("opened at the limit") << "3";
    }

    void noLabelIsBoldOnAChoice() {
        QFETCH(QString, editCount);
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT", editCount.toStdString())});
        // Both non-zero rows raise the limit box, so one OK reply is queued.
        const bool limitBox = editCount != "0";
        if (limitBox) {
            f.ui.Answer(BoxAnswer::OK);  // Edit Limit Reached
        }
        ClientInfo info(f.state, EditMode::ExistingClient);
        ShowActive(info);
        if (editCount != "3") {
            info.EducationList()->setFocus(Qt::TabFocusReason);
            QVERIFY(info.FieldLabel(ClientInfo::Education)->font().bold());
            // In row "2", this Enter must be a counted change so that the client reaches the
            // limit.
            info.EducationList()->setCurrentIndex(editCount == "2" ? 5 : 4);
            Enter(info.EducationList());
        }
        if (limitBox) {
            QTRY_COMPARE(f.ui.Shown().size(), std::size_t{1});
            QCOMPARE(f.ui.Shown()[0].title, std::string("Edit Limit Reached"));
            // The box closes and then pending events settle the focus before the labels are read.
            QApplication::processEvents();
        }
        QVERIFY(info.Choice(ClientInfo::InformationOK)->hasFocus());
        for (int field = 0; field < ClientInfo::kFieldCount; ++field) {
            QVERIFY2(!info.FieldLabel(field)->font().bold(),
                     qPrintable(info.FieldLabel(field)->text()));
        }
    }

    // A count typed with leading zeros that would not fit its 2-character field is
    // stored without them; every other input as typed. Only the exhibitionism box takes
    // a third character.
    void countsAreStoredToFitTheirField_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        constexpr int kExhibitBox = 6;
        // Seven inputs for each of the ten boxes give 70 rows.
        for (int box = 0; box < CourtHistory::kBoxCount; ++box) {
            const bool three = box == kExhibitBox;
            // In the 2-character boxes the third typed character is not kept: "099" leaves "09"
            // and "007" leaves "00". The exhibitionism box keeps all three and stores the number
            // without leading zeros, so "099" becomes "99".
            const std::pair<const char*, const char*> inputs[] = {
                {"099", three ? "99" : "09"},
                {"007", three ? "7" : "00"},
                {"000", three ? "0" : "00"},
                {"07", "07"},
                {"5", "5"},
                {"n", "N"},
                {"99", "99"},
            };
            for (const auto& [typed, stored] : inputs) {
                QTest::addRow("box %d '%s'", box, typed) << box << typed << stored;
            }
        }
    }

    void countsAreStoredToFitTheirField() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // This maps each box to its court-count slot. Slot 3 has no box.
        constexpr int kCourtSlots[CourtHistory::kBoxCount] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        CourtHistory history(f.state, EditMode::ExistingClient);
        ShowActive(history);
        // The loaded value is cleared so that only the typed characters remain.
        history.Box(box)->clear();
        QTest::keyClicks(history.Box(box), typed);
        Enter(history.Choice(CourtHistory::InformationOK));
        QCOMPARE(history.result(), int(QDialog::Accepted));
        const Field field = CourtCountField(kCourtSlots[box]);
        const auto onDisk = ClientRecord::FromBytes(RecordOnDisk(f, 1));
        // The field comes back padded to its width, so the expected value is left-justified: "7"
        // becomes "7 ".
        QCOMPARE(QString::fromStdString(std::string(onDisk.Get(field))), stored.leftJustified(2));
        // Memory and disk hold the same record after the write.
        QVERIFY(f.state.Clients.ClientTable[1] == onDisk);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::IntakeTest)
#include "IntakeTest.moc"
