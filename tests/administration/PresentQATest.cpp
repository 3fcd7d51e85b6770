/*
 * Opens the full-screen question-and-answer screen through ShownPresentation for a fixture whose
 * new client goes to slot 3, and drives it by key presses. The checks cover focus, highlighting,
 * status texts, which answer rows show, and the current item. Helpers answer by choosing a row, or
 * by taking the first row up to a given item, while the fixture's scripted interface answers notes
 * and warnings and records what was shown. Other tests check what finishing or abandoning does to
 * the client table, the data file and the journal, and that the window keeps its size and cannot
 * be closed by ordinary means.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "AdministrationFixture.h"
#include "administration/PresentationTexts.h"
#include "administration/journal/TestJournal.h"
#include "store/ClientFile.h"

namespace zelj::testing {

class PresentQATest : public QObject {
    Q_OBJECT

 private slots:
    // The disk driver gives SDL a working device that writes into a file under scratch_, so sound
    // is on unless a test sets another driver.
    void init() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (scratch_.path() / "played.raw").c_str(), 1);
    }

    void TheFirstAnswerEverywhereStoresTheRecordAndCountsTheClient_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("noteTitle");
        QTest::newRow("English") << "English"
                                 << "Presentation Note";
        QTest::newRow("Spanish") << "Spanish"
                                 << "Nota de Presentación";
    }

    void TheFirstAnswerEverywhereStoresTheRecordAndCountsTheClient() {
        QFETCH(QString, language);
        QFETCH(QString, noteTitle);
        AdministrationFixture fixture(ShippedBank());
        const std::string before = fixture.DataFileBytes();
        // Shows the presentation for the new client in the row's language; the window title comes
        // from that language's texts.
        ShownPresentation screen(fixture, language.toStdString());
        QCOMPARE(screen->windowTitle(),
                 QString::fromStdString(std::string(TextsFor(language.toStdString()).windowTitle)));
        // Taking the first row until item 231 answers all 230 items, passing both notes.
        AnswerFirstUntil(*screen, fixture.ui, 231);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Accepted));

        auto expected = fixture.newClient;
        // Each first-row answer is stored as the digit 1, one per item, 230 in all.
        expected.Set(Field::Responses, std::string(230, '1'));
        QCOMPARE(fixture.state.Clients.ClientCount, 3);
        QVERIFY(fixture.state.Clients.ClientTable[3] == expected);
        // The record is appended to the data file as its raw bytes, with nothing else changed.
        QCOMPARE(fixture.DataFileBytes(), before + std::string(expected.Raw()));
        QCOMPARE(fixture.state.Clients.CurrentClient, 3);
        // The journal is deleted once the record is stored.
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
        const auto& texts = TextsFor(language.toStdString());
        // The two notes in order, the one after item 202 and the one at the end, each titled in
        // the row's language.
        const std::vector<Message> notes{
            {noteTitle.toStdString(), BoxIcon::None, BoxButtons::OK,
             std::string(texts.sectionNote)},
            {noteTitle.toStdString(), BoxIcon::None, BoxButtons::OK, std::string(texts.endNote)}};
        QCOMPARE(fixture.ui.Shown(), notes);
    }

    // Another stick in the drive when the last answer is given: nothing is written to it,
    // its clients are read in and the supervisor told, the test ends as finished (so the
    // secret code follows) and the journal keeps the answers for the first stick.
    void AnotherDiskAtTheFinalStoreIsReadAndNotWritten() {
        AdministrationFixture fixture(ShippedBank());
        // A journal for slot 3 is handed to the screen, so the answers are kept in it.
        auto journal =
            TestJournal::Create(fixture.Journal(), {"English", fixture.state.Clients.DataFilePath,
                                                    3, std::string(fixture.newClient.Raw())});
        QVERIFY(journal.ok());
        ShownPresentation screen(fixture, "English", std::move(journal).value());
        // Stops with item 230 current, the last item still unanswered.
        AnswerFirstUntil(*screen, fixture.ui, 230);
        const std::string otherDisk(NewClientRecord("OTHER STICK").Raw());
        // Writes the other stick's one-record file aside and renames it over the data file, so the
        // file is replaced in one step.
        WriteBytes(fixture.drive / "swap", otherDisk);
        std::filesystem::rename(fixture.drive / "swap", fixture.state.Clients.DataFilePath);
        // Queued for the Data Disk Changed box that the last answer brings up.
        fixture.ui.Answer(BoxAnswer::OK);  // Data Disk Changed
        AnswerFirstUntil(*screen, fixture.ui, 231);

        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Accepted));
        QCOMPARE(fixture.ui.Shown().back().title, std::string("Data Disk Changed"));
        QVERIFY(fixture.ui.Shown().back().text.find("Nothing was written") != std::string::npos);
        QCOMPARE(fixture.DataFileBytes(), otherDisk);
        // The other stick's single client replaces the table that was held.
        QCOMPARE(fixture.state.Clients.ClientCount, 1);
        QCOMPARE(fixture.state.Clients.ClientTable[1], NewClientRecord("OTHER STICK"));
        QVERIFY(std::filesystem::exists(fixture.Journal()));
    }

    void TheInstructionsComeBeforeTheItemsAndF10DoesNothingOnThem() {
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "English");
        QVERIFY(screen->Instructions()->toPlainText().startsWith("Instructions\n"));
        QCOMPARE(screen->MsgPanel()->text(), QString("When ready press Enter to continue."));
        // F10 and a letter key are ignored while the instructions show, with no beep.
        Press(Qt::Key_F10);
        Press(Qt::Key_A);
        QVERIFY(screen->InstructionsShowing());
        QCOMPARE(fixture.ui.Beeps(), 0);
        // Return moves on to the next instructions page, the one naming Section 1.
        Press(Qt::Key_Return);
        QVERIFY(screen->Instructions()->toPlainText().contains("Section 1"));
        // Tab leaves the instructions and gives the question the focus.
        Press(Qt::Key_Tab);
        QVERIFY(!screen->InstructionsShowing());
        QVERIFY(screen->Question()->hasFocus());
        QVERIFY(screen->Question()->toPlainText().startsWith("1. "));
        QCOMPARE(screen->MsgPanel()->text(),
                 QString("Use Up or Down arrow keys to highlight answer, then press Enter. Press "
                         "F10 for the previous question."));
        // Down from the question highlights row 0, sets its text bold and switches the status to
        // the answer hint.
        Press(Qt::Key_Down);
        QVERIFY(screen->IsHighlighted(0));
        QVERIFY(screen->AnswerText(0)->font().bold());
        QCOMPARE(screen->MsgPanel()->text(),
                 QString("Press enter to select this answer. Press Tab or Arrows to hear "
                         "question again."));
        // Up from row 0 goes back to the question and clears the highlight.
        Press(Qt::Key_Up);
        QVERIFY(screen->Question()->hasFocus());
        QVERIFY(!screen->IsHighlighted(0));
    }

    void F10BeepsOnTheFirstItemAndOtherwiseGoesBackOneItem() {
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "English");
        // With item 1 current, F10 has no item to go back to: it beeps and the item stays.
        AnswerFirstUntil(*screen, fixture.ui, 1);
        Press(Qt::Key_F10);
        QCOMPARE(fixture.ui.Beeps(), 1);
        QCOMPARE(screen->CurrentItem(), 1);

        // Answering item 1 moves to item 2, from where F10 goes back to item 1 with the question
        // focused.
        ChooseAnswer(*screen, 0);
        QCOMPARE(screen->CurrentItem(), 2);
        Press(Qt::Key_F10);
        QCOMPARE(screen->CurrentItem(), 1);
        QVERIFY(screen->Question()->toPlainText().startsWith("1. "));
        QVERIFY(screen->Question()->hasFocus());
        // Rows count from 0 and answers from 1: row 1 stores answer 2 for item 1, replacing the
        // first answer, and moves on to item 2 with no further beep.
        ChooseAnswer(*screen, 1);
        QCOMPARE(screen->Answer(1), 2);
        QCOMPARE(screen->CurrentItem(), 2);
        QVERIFY(screen->Question()->toPlainText().startsWith("2. "));
        QCOMPARE(fixture.ui.Beeps(), 1);
    }

    void TheSectionNoteFollowsItem202AndGoingBackFrom203ShowsItAgain() {
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "English");
        // The window covers the screen, room enough for the instructions or for an item of
        // four answers; were both ever laid out together, it would grow past the screen and
        // push the status panel off its bottom for the rest of the test.
        const QSize size(1024, 768);
        screen->resize(size);
        AnswerFirstUntil(*screen, fixture.ui, 202);
        // Queued for the Presentation Note that follows the answer to item 202.
        fixture.ui.Answer(BoxAnswer::OK);
        // Row 1 answers item 202; the note follows, then the Section 2 instructions, with item 203
        // current.
        ChooseAnswer(*screen, 1);
        QCOMPARE(fixture.ui.Shown().size(), 1u);
        QCOMPARE(fixture.ui.Shown()[0].text,
                 std::string("You have completed this part of the test. Press Enter to continue."));
        QVERIFY(screen->InstructionsShowing());
        QVERIFY(screen->Instructions()->toPlainText().startsWith("Section 2\n"));
        QCOMPARE(screen->CurrentItem(), 203);
        QCOMPARE(screen->size(), size);
        DismissInstructions(*screen);
        // Item 203 has four answers, so rows 0 to 3 show and any row after them stays hidden.
        for (int row = 0; row < PresentQA::kAnswerRows; ++row) {
            QCOMPARE(screen->ChoicePanel(row)->isVisible(), row < 4);
        }
        QCOMPARE(screen->size(), size);

        // F10 from item 203 goes back to item 202 without the instructions; item 202 has two
        // answers, so row 2 is hidden.
        Press(Qt::Key_F10);
        QCOMPARE(screen->CurrentItem(), 202);
        QVERIFY(!screen->InstructionsShowing());
        QVERIFY(!screen->ChoicePanel(2)->isVisible());
        // A second OK is needed, because answering item 202 again shows the note again and returns
        // to the Section 2 instructions.
        fixture.ui.Answer(BoxAnswer::OK);
        ChooseAnswer(*screen, 0);
        QCOMPARE(screen->Answer(202), 1);
        QCOMPARE(fixture.ui.Shown().size(), 2u);
        QCOMPARE(fixture.ui.Shown()[1].title, std::string("Presentation Note"));
        QVERIFY(screen->InstructionsShowing());
        QCOMPARE(screen->CurrentItem(), 203);
    }

    void OnlyTheAnswersAnItemHasAreShownAndReached() {
        const TempFolder banks;
        WriteSmallBank(banks / "bank.db", {"English"});
        AdministrationFixture fixture(banks / "bank.db");
        ShownPresentation screen(fixture, "English");
        AnswerFirstUntil(*screen, fixture.ui, 5);
        // The small bank's item 5 has three answers, so rows 3 and 4 are hidden.
        QCOMPARE(screen->Question()->toPlainText(), QString("5. English statement 5."));
        const std::vector<bool> three{true, true, true, false, false};
        for (int row = 0; row < PresentQA::kAnswerRows; ++row) {
            QCOMPARE(screen->ChoicePanel(row)->isVisible(), three[static_cast<std::size_t>(row)]);
        }
        QCOMPARE(screen->AnswerText(2)->text(), QString("Maybe 5"));
        // The first Down goes from the question to row 0, so three presses reach row 2, and a
        // fourth finds no further row that shows.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QVERIFY(screen->Choice(2)->hasFocus());
        Press(Qt::Key_Down);
        QVERIFY(!screen->Choice(3)->hasFocus() && !screen->Choice(4)->hasFocus());
        // The focus goes back to the question before the next answer is chosen.
        screen->Question()->setFocus();

        ChooseAnswer(*screen, 2);
        QCOMPARE(screen->Answer(5), 3);
        // Item 6: a Null ANSWER4 before a filled ANSWER5 shows rows 0-2 and 4.
        QVERIFY(screen->ChoicePanel(4)->isVisible() && !screen->ChoicePanel(3)->isVisible());
        // The four presses go from the question to rows 0, 1 and 2 and then to row 4, passing over
        // hidden row 3.
        for (int press = 0; press < 4; ++press) {
            Press(Qt::Key_Down);
        }
        QVERIFY(screen->Choice(4)->hasFocus());
        Press(Qt::Key_Return);
        // The answer is the row plus one, 5, not a count of the rows shown.
        QCOMPARE(screen->Answer(6), 5);
    }

    void AbandoningAtItem100StoresNothingAndBlanksTheSlot() {
        AdministrationFixture fixture(ShippedBank());
        const std::string before = fixture.DataFileBytes();
        auto journal =
            TestJournal::Create(fixture.Journal(), {"English", fixture.state.Clients.DataFilePath,
                                                    3, std::string(fixture.newClient.Raw())});
        QVERIFY(journal.ok());
        ShownPresentation screen(fixture, "English", std::move(journal).value());
        // Item 100 is current when Shift+Alt+F10 abandons the presentation.
        AnswerFirstUntil(*screen, fixture.ui, 100);
        Press(Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
        QVERIFY(!screen->isVisible());
        QCOMPARE(fixture.DataFileBytes(), before);
        QCOMPARE(fixture.state.Clients.ClientCount, 2);
        QCOMPARE(fixture.state.Clients.CurrentClient, 1);
        // Slot 3 must equal an empty record whose only set field is ParagraphVariant, at 2.
        ClientRecord blank;
        blank.Set(Field::ParagraphVariant, "2");
        QVERIFY(fixture.state.Clients.ClientTable[3] == blank);
        QCOMPARE(screen->result(), int(QDialog::Rejected));  // the secret code follows all the same
        // The journal is deleted as well.
        QVERIFY(!std::filesystem::exists(fixture.Journal()));
    }

    void EveryAnswerIsInTheJournalBeforeTheNextItemShows() {
        AdministrationFixture fixture(ShippedBank());
        auto journal =
            TestJournal::Create(fixture.Journal(), {"English", fixture.state.Clients.DataFilePath,
                                                    3, std::string(fixture.newClient.Raw())});
        QVERIFY(journal.ok());
        ShownPresentation screen(fixture, "English", std::move(journal).value());
        AnswerFirstUntil(*screen, fixture.ui, 3);
        ChooseAnswer(*screen, 1);
        Press(Qt::Key_F10);
        ChooseAnswer(*screen, 0);
        const auto contents = ParseJournal(ReadBytes(fixture.Journal()));
        QVERIFY(contents.ok());
        // The journal keeps every answer in order as (item, answer), the repeated item 3 included;
        // its next item is 4, the same as the screen's.
        const std::vector<JournalAnswer> expected{{1, 1}, {2, 1}, {3, 2}, {3, 1}};
        QVERIFY(contents.value().answers == expected);
        QCOMPARE(contents.value().NextItem(), screen->CurrentItem());
    }

    void TheLongSpanishStatusTextsStayOnASmallScreen() {
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "Spanish");
        const QSize size(1024, 768);
        screen->resize(size);
        // The first call leaves the opening instructions and the second leaves the Section 1 page,
        // so item 1 shows.
        DismissInstructions(*screen);
        DismissInstructions(*screen);
        Press(Qt::Key_Down);
        QVERIFY(screen->Choice(0)->hasFocus());
        QApplication::processEvents();  // the window is laid out anew for the texts shown
        QCOMPARE(screen->size(), size);
        // The status panel, holding its long Spanish text, must end above the window's bottom
        // edge.
        QVERIFY(screen->MsgPanel()->geometry().bottom() < size.height());
        // Back on the question, the status shows the Spanish answer status text.
        Press(Qt::Key_Up);
        QCOMPARE(screen->MsgPanel()->text(),
                 QString::fromUtf8(TextsFor("Spanish").answerStatus.data()));
        QApplication::processEvents();
        QCOMPARE(screen->size(), size);
    }

    void TheWindowCannotBeClosedButByTheTestsKeys() {
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "English");
        // Neither close(), reject(), Escape nor Alt+F4 hides the window.
        screen->close();
        screen->reject();
        Press(Qt::Key_Escape);
        Press(Qt::Key_F4, Qt::AltModifier);
        QVERIFY(screen->isVisible());
        QVERIFY(screen->windowState() != Qt::WindowMinimized);
        QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void WithoutADeviceTheAnswerStatusLeavesOutTheTabHint() {
        // An SDL driver that does not exist leaves the screen without sound; it is set after init,
        // so it holds for this test.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        AdministrationFixture fixture(ShippedBank());
        ShownPresentation screen(fixture, "Spanish");
        QVERIFY(!screen->SoundOn());
        AnswerFirstUntil(*screen, fixture.ui, 1);
        // On row 0 the status names Enter only, with no hint about Tab to hear the question again.
        Press(Qt::Key_Down);
        QCOMPARE(screen->MsgPanel()->text(),
                 QString("Escoja una respuesta y oprima la tecla «Enter»."));
        // No box reports the missing device.
        QVERIFY(fixture.ui.Shown().empty());
    }

 private:
    // Holds the file that the disk audio driver writes to during each test.
    TempFolder scratch_;

    // Large print: twice the size, at least 7:1 contrast, and on a 1024x768 screen the
    // four answers of Section 2 stay on screen, long ones wrapped.
    void LargePrintIsTwiceTheSizeReadableAndFitsTheScreen() {
        AdministrationFixture normalFixture(ShippedBank());
        ShownPresentation normal(normalFixture, "English");
        AdministrationFixture fixture(ShippedBank());
        QVERIFY(fixture.state.Settings.SetLargePrintTest(true).ok());
        // Starts the screen with every earlier answer at 1 and item 203 next, at the Section 2
        // instructions.
        TestStart start;
        start.answers.fill(1);
        start.nextItem = 203;
        ShownPresentation screen(fixture, "Spanish", std::nullopt, start);
        QVERIFY(screen->LargePrint());
        QCOMPARE(screen->Question()->font().pointSizeF(),
                 2 * normal->Question()->font().pointSizeF());
        QCOMPARE(screen->AnswerText(0)->font().pointSizeF(),
                 2 * normal->AnswerText(0)->font().pointSizeF());

        screen->setGeometry(0, 0, 1024, 768);
        Press(Qt::Key_Return);  // the Section 2 instructions
        QVERIFY(screen->Question()->hasFocus());
        // Contrast ratio of two colours: each channel is linearised, the channels are weighted
        // into a luminance from 0 to 1, and the brighter luminance plus 0.05 is divided by the
        // darker plus 0.05; black on white gives 1.05 / 0.05 = 21, the highest possible.
        const auto contrast = [](const QColor& a, const QColor& b) {
            const auto luminance = [](const QColor& c) {
                const auto channel = [](double v) {
                    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                       0.0722 * channel(c.blueF());
            };
            const double la = luminance(a);
            const double lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const QPalette question = screen->Question()->palette();
        QVERIFY(contrast(question.color(QPalette::Text), question.color(QPalette::Base)) >= 7);
        for (int row = 0; row < 4; ++row) {
            QPushButton* button = screen->Choice(row);
            QVERIFY(button->isVisible());
            QVERIFY(contrast(screen->AnswerText(row)->palette().color(QPalette::WindowText),
                             button->palette().color(QPalette::Button)) >= 7);
            // The button's rectangle in window coordinates must lie inside the window.
            const QRect onWindow(button->mapTo(&*screen, QPoint(0, 0)), button->size());
            QVERIFY2(screen->rect().contains(onWindow), qPrintable(QString::number(row)));
            // The wording is all there: its label is as high as the wrapped text.
            QLabel* text = screen->AnswerText(row);
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
        }
        QVERIFY(screen->MsgPanel()->geometry().bottom() < 768);
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::PresentQATest)
#include "PresentQATest.moc"
