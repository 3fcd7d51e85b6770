// What a screen reader is told about the screens a supervisor or a test taker types
// into, read through Qt's accessibility interfaces (the ones the AT-SPI bridge serves):
// each control's name, role, the label that names it, and the prompt of the status panel
// as its description while it has the focus. And the answer grids' focus events, which
// tell the reader which row the keys now act on. And the shell's screens a supervisor
// chooses in.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "AdministrationFixture.h"
#include "ClientTestSupport.h"
#include "administration/PresentationTexts.h"
#include "entry/NewEntry.h"
#include "entry/Verify.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"
#include "output/PrintSelected.h"
#include "shell/DriveSelectScreen.h"
#include "shell/MainMenu.h"
#include "shell/SupervisorOptions.h"
#include "ui/InputBox.h"
#include "ui/SecretCodePrompt.h"

namespace zelj::testing {
namespace {

// A string_view need not end with a NUL, so its exact size is passed and the bytes are read as
// UTF-8.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The English presentation texts; several expected descriptions are built from their prompts, so
// they match whatever those texts say.
const PresentationTexts& English() {
    return TextsFor("English");
}

// One screen of the table, shown and active, with the fixture it stands on.
struct OpenScreen {
    // Declared first, so it is destroyed last: the screen and presentation built over its state
    // are destroyed before it.
    DialogFixture dialogs;
    // Holds bank.db. It is declared before administration, so the folder outlives the fixture that
    // opened the bank.
    TempFolder banks;
    // Set only for the presentation names and left null for the plain screens.
    std::unique_ptr<AdministrationFixture> administration;
    // Dereferenced twice to reach the PresentQA screen, which Window also returns as the widget.
    std::unique_ptr<ShownPresentation> presentation;
    // Set only for the plain screens, which Open shows and activates.
    std::unique_ptr<QWidget> screen;

    // Open sets exactly one of presentation and screen, so exactly one branch here has something
    // to return.
    QWidget& Window() { return presentation ? static_cast<QWidget&>(**presentation) : *screen; }
};

// Every screen stands over a state holding one complete record. Names not listed fall to the
// presentation branch, which returns before ShowActive, so only the plain screens go through it.
std::unique_ptr<OpenScreen> Open(const QString& name) {
    auto open = std::make_unique<OpenScreen>();
    DialogFixture& f = open->dialogs;
    LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
    // The one loaded record is made the current client, for the screens opened on an existing
    // client.
    f.state.Clients.CurrentClient = 1;
    if (name == "ClientInfo") {
        open->screen = std::make_unique<ClientInfo>(f.state, EditMode::NewClient);
    } else if (name == "CourtHistory") {
        open->screen = std::make_unique<CourtHistory>(f.state, EditMode::ExistingClient);
    } else if (name == "SecretCode") {
        open->screen = MakeSecretCodeBox(f.state, nullptr);
    } else if (name == "NewEntry") {
        open->screen = std::make_unique<NewEntry>(f.state, EditMode::ExistingClient);
    } else if (name == "Verify") {
        open->screen = std::make_unique<Verify>(f.state);
    } else if (name == "MainMenu") {
        open->screen = std::make_unique<MainMenu>(f.state);
    } else if (name == "SupervisorOptions") {
        open->screen = std::make_unique<SupervisorOptions>(f.state);
    } else if (name == "PrintSelected") {
        open->screen = std::make_unique<PrintSelected>(f.state);
    } else if (name == "DriveSelect") {
        // One drive, which is also the drive in use, so the combo box shows it with that note
        // appended.
        open->screen = std::make_unique<DriveSelectScreen>(
            f.state, std::vector<DriveEntry>{{"/media/usb0", "drive in use"}}, "/media/usb0");
    } else {
        // The presentation on the items: "PresentQA" at item 1, "PresentQA item 5" at the
        // first item of three answers.
        WriteSmallBank(open->banks / "bank.db", {"English"});
        open->administration = std::make_unique<AdministrationFixture>(open->banks / "bank.db");
        open->presentation = std::make_unique<ShownPresentation>(*open->administration, "English");
        PresentQA& screen = **open->presentation;
        // Every presentation name except the instructions one dismisses the two instruction pages
        // seen in the instructions test.
        if (name != "PresentQA instructions") {
            DismissInstructions(screen);
            DismissInstructions(screen);
            if (name == "PresentQA item 5") {
                AnswerFirstUntil(screen, open->administration->ui, 5);
            }
        }
        return open;
    }
    // The plain screens are shown and activated, so focus and the accessibility queries act on a
    // live window.
    ShowActive(*open->screen);
    return open;
}

// Keeps the Qt order of the relations, so the comparison with the expected labels depends on
// order.
QStringList Texts(const QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>& rel) {
    QStringList texts;
    for (const auto& [other, relation] : rel) {
        texts << other->text(QAccessible::Name);
    }
    return texts;
}

// What the reader is told has the focus inside a grid: the focused cell's text.
QString FocusedCell(QWidget* grid) {
    // The grid's focus child is the cell a reader would announce; "(none)" stands for no focused
    // cell, so a missing focus shows up in the comparison.
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(grid)->focusChild();
    return focused != nullptr ? focused->text(QAccessible::Name) : QString("(none)");
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

 private slots:
    // Runs before each test function: any Qt warning matching "QAccessible" fails that test even
    // when its comparisons pass.
    void init() { QTest::failOnWarning(QRegularExpression("QAccessible")); }

    // Moving through the grids by keys moves the cell the reader is told has the focus:
    // the current row's item with the answer keyed for it, across the step from one grid
    // to the next; a keyed answer is told with the row the keys move on to, ahead of it.
    // (The focus event itself goes out only with a reader attached.)
    void theGridsReportTheCurrentRow() {
        DialogFixture f;
        LoadRecords(f, {CompleteRecord("FIRST CLIENT")});
        f.state.Clients.CurrentClient = 1;
        NewEntry entry(f.state, EditMode::ExistingClient);
        ShowActive(entry);
        QWidget* first = entry.findChild<QWidget*>("grdResponses0");
        QWidget* second = entry.findChild<QWidget*>("grdResponses1");
        QVERIFY(first->hasFocus());
        // On show the first grid has the focus at row 1, told with only its own value.
        QCOMPARE(FocusedCell(first), QString("1. False"));

        // '1' keys row 1 and moves on: the told text joins the keyed row with row 2. Then '2' keys
        // row 2 and is told as "2. False; 3. False", so each answer key advances one row.
        QTest::keyClick(first, '1');
        QCOMPARE(FocusedCell(first), QString("1. True; 2. True"));
        QTest::keyClick(first, '2');
        QCOMPARE(FocusedCell(first), QString("2. False; 3. False"));
        // Arrow moves tell only the row reached, without a joined part.
        QTest::keyClick(first, Qt::Key_Up);
        QCOMPARE(FocusedCell(first), QString("2. False"));
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(FocusedCell(first), QString("3. False"));
        // Two Ups from row 3 come back to row 1, which still holds the True keyed earlier.
        QTest::keyClick(first, Qt::Key_Up);
        QTest::keyClick(first, Qt::Key_Up);
        QCOMPARE(FocusedCell(first), QString("1. True"));
        // One Down reaches row 2 and the loop's 200 more reach row 202, the row after which the
        // next answer key leaves this grid.
        QTest::keyClick(first, Qt::Key_Down);
        for (int row = 2; row < 202; ++row) {
            QTest::keyClick(first, Qt::Key_Down);
        }
        QCOMPARE(FocusedCell(first), QString("202. True"));
        // '0' keys no answer on row 202 and passes the focus to the second grid, whose focused
        // cell pairs row 202 with row 203 there.
        QTest::keyClick(first, '0');
        QVERIFY(second->hasFocus());
        QCOMPARE(FocusedCell(second), QString("202. no answer; 203. answer 4"));
        // Up from the second grid's first row gives the focus back to the first grid at row 202,
        // now told with only its keyed value.
        QTest::keyClick(second, Qt::Key_Up);
        QVERIFY(first->hasFocus());
        QCOMPARE(FocusedCell(first), QString("202. no answer"));
    }

    // The instructions are told whole, with the prompt after them, as the description of
    // their box, which changes when the Section 1 instructions replace the first ones in
    // the focused box (a reader speaks a focused control's changed description). The
    // reading keys move the caret, whose line a reader speaks, and the instructions stay.
    void theInstructionsAreToldWholeAndLineByLine() {
        const auto open = Open("PresentQA instructions");
        PresentQA& screen = **open->presentation;
        QPlainTextEdit* box = screen.Instructions();
        QVERIFY(box->hasFocus());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        // The ready prompt closes the description, so the expected ending is built from the same
        // English text.
        const QString ready = FromView(English().readyStatus);
        const QString general = iface->text(QAccessible::Description);
        QVERIFY2(general.startsWith("Instructions The statements that follow are about you, and "
                                    "your answers are personal and confidential. Read"),
                 qPrintable(general));
        QVERIFY(general.endsWith(". " + ready));
        // The description is the whole text on one line, matching the simplified() comparison made
        // after Return.
        QVERIFY(!general.contains('\n'));

        QAccessibleTextInterface* text = iface->textInterface();
        // Reads the line at the caret, the one a reader speaks as the caret moves; start and end
        // are out-parameters the call needs but nothing here uses.
        const auto lineAtCaret = [text] {
            int start = 0;
            int end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start,
                                      &end);
        };
        QCOMPARE(lineAtCaret().trimmed(), QString("Instructions"));
        // Two Downs take the caret past the title onto a line of the first paragraph.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QVERIFY2(lineAtCaret().contains("The statements that follow are about you"),
                 qPrintable(lineAtCaret()));
        Press(Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End leaves the caret after the last character, so its offset equals the character
        // count; Ctrl+Home returns it to 0.
        QCOMPARE(text->cursorPosition(), text->characterCount());
        Press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), 0);
        // Keys that are not for reading still do nothing, the caret stays.
        Press(Qt::Key_Down, Qt::AltModifier);
        Press(Qt::Key_A);
        QCOMPARE(text->cursorPosition(), 0);
        QVERIFY(screen.InstructionsShowing());
        QCOMPARE(box->toPlainText().section('\n', 0, 0), QString("Instructions"));

        // Return replaces the general instructions with the Section 1 ones in the same box. The
        // new description is then compared whole with the box's simplified text plus the prompt.
        Press(Qt::Key_Return);
        QVERIFY(box->hasFocus());
        const QString section1 = iface->text(QAccessible::Description);
        QVERIFY2(section1.startsWith("Section 1 "), qPrintable(section1));
        QVERIFY(section1.endsWith(". " + ready));
        QCOMPARE(section1, box->toPlainText().simplified() + ' ' + ready);
    }

    // One row per control: the screen Open builds, the control's object name, and the role, name,
    // labels and description its accessible interface must report.
    void eachControlIsNamedLabelledAndPrompted_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The labels' texts: the field's own label, and the title of the frame it is in.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("description");
        // Prompts that several rows share, written once so the rows stay consistent.
        const QString informationOK =
            "If information is correct press Enter or press Tab to change an entry.";
        const QString count = "Type a value 0 to 99 or N for Not Available, then press Enter.";
        const QString secretHelp =
            "Enter the Secret Code to continue.  For security, asterisks (*) will show as you "
            "type.";
        const QString choiceStatus = FromView(English().choiceStatusWithSound);
        // The instructions box tells its whole text ahead of the prompt.
        const QString generalInstructions =
            QString::fromStdString(InstructionText("English", 0)).simplified() + ' ' +
            FromView(English().readyStatus);
        struct Row {
            const char* screen;
            const char* control;
            QAccessible::Role role;
            QString name;
            QStringList labels;
            QString description;
        };
        // An empty labels list expects no Label relation at all. The Secret Code field is labelled
        // by the help text and also has it as its description, while its name is the shorter text
        // set in MakeSecretCodeBox.
        const Row rows[] = {
            {"ClientInfo",
             "txtName",
             QAccessible::EditableText,
             "Name:",
             {"Name:"},
             "Type client's name (up to 25 characters) or N for not available, then press "
             "Enter."},
            {"ClientInfo",
             "txtAge",
             QAccessible::EditableText,
             "Age:",
             {"Age:"},
             "Type age in years or N for not available, then press Enter."},
            {"ClientInfo",
             "cmbGender",
             QAccessible::ComboBox,
             "Sex:",
             {"Sex:"},
             "Use up or down arrow keys to select gender or N/A for not available, then press "
             "Enter."},
            {"ClientInfo",
             "txtDOB",
             QAccessible::EditableText,
             "Date of Birth:",
             {"Date of Birth:"},
             "Type Date of Birth (mm/dd/yyyy) or N for not available, then press Enter."},
            {"ClientInfo",
             "cmbRace",
             QAccessible::ComboBox,
             "Ethnicity/Race:",
             {"Ethnicity/Race:"},
             "Use up or down arrow keys to select ethnicity/race or N/A for not available, then "
             "press Enter."},
            {"ClientInfo",
             "cmbEducation",
             QAccessible::ComboBox,
             "Education:",
             {"Education:"},
             "Use up or down arrow keys to select education or N/A for not available, then press "
             "Enter."},
            {"ClientInfo",
             "cmdMenuChoice0",
             QAccessible::Button,
             "Information OK",
             {},
             informationOK},
            {"ClientInfo",
             "cmdMenuChoice1",
             QAccessible::Button,
             "Cancel Input",
             {},
             "Cancel information input and return to Main Menu."},
            {"CourtHistory",
             "txtAgeAtFirstConviction",
             QAccessible::EditableText,
             "Age at your first conviction:",
             {"Age at your first conviction:"},
             "Type a value 5 to 99 or N for Not Available, then press Enter."},
            {"CourtHistory",
             "txtArrests",
             QAccessible::EditableText,
             "Total number of times arrested:",
             {"Total number of times arrested:"},
             count},
            {"CourtHistory",
             "txtDrugArrests",
             QAccessible::EditableText,
             "Number of drug-related arrests:",
             {"Number of drug-related arrests:"},
             count},
            // A list with an item chosen is named by its value; its label comes through
            // the relation, and a reader says both.
            {"CourtHistory",
             "cmbSexOffender",
             QAccessible::ComboBox,
             "False",
             {"I am a registered sex offender:"},
             "Select True or False from the drop down menu."},
            {"CourtHistory",
             "cmbRequiredTreatment",
             QAccessible::ComboBox,
             "False",
             {"I am required to be in sex treatment:"},
             "Select True or False from the drop down menu."},
            {"CourtHistory",
             "cmdMenuChoice0",
             QAccessible::Button,
             "Information OK",
             {},
             informationOK},
            {"SecretCode",
             "txtInput",
             QAccessible::EditableText,
             "Secret Code",
             {secretHelp},
             secretHelp},
            {"SecretCode", "cmdMenuChoice1", QAccessible::Button, "Cancel Input", {}, ""},
            {"NewEntry",
             "grdResponses0",
             QAccessible::Table,
             "Section 1 answers",
             {},
             "0=No answer, 1=True, 2=False, Tab=Next grid"},
            {"NewEntry",
             "grdResponses1",
             QAccessible::Table,
             "Section 2 answers",
             {},
             "0=No answer, 1=1, 2=2,  3=3, 4=4, Tab=Next grid"},
            {"NewEntry",
             "cmdMenuChoice0",
             QAccessible::Button,
             "Save",
             {},
             "Save data input and return to Main Menu"},
            {"Verify",
             "txtCurQuestion",
             QAccessible::EditableText,
             "Question #1",
             {"Question #1", "Data Verification"},
             "Enter response data from answer sheet. Press Backspace for previous question."},
            {"Verify",
             "cmdCancel",
             QAccessible::Button,
             "Cancel",
             {"Data Verification"},
             "Press Enter to Cancel Data Verification and return to Main Menu"},
            {"PresentQA instructions",
             "txtInstructions",
             QAccessible::EditableText,
             "Instructions",
             {"Instructions"},
             generalInstructions},
            {"PresentQA",
             "txtQuestion",
             QAccessible::EditableText,
             "Question",
             {"Question"},
             FromView(English().answerStatus)},
            {"PresentQA", "cmdMenuChoice0", QAccessible::Button, "True 1", {}, choiceStatus},
            {"PresentQA", "cmdMenuChoice1", QAccessible::Button, "False 1", {}, choiceStatus},
            {"PresentQA item 5",
             "cmdMenuChoice0",
             QAccessible::Button,
             "1. True 5",
             {},
             choiceStatus},
            {"PresentQA item 5",
             "cmdMenuChoice2",
             QAccessible::Button,
             "3. Maybe 5",
             {},
             choiceStatus},
            // The shell's screens a supervisor chooses in.
            {"MainMenu",
             "lbNameDisplay",
             QAccessible::List,
             "Client List",
             {},
             "Use up or down arrow keys or mouse to select client."},
            {"SupervisorOptions",
             "cmdMenuChoice1",
             QAccessible::Button,
             "Go to Main Menu",
             {},
             "Close the Utilities window returning to the Main Menu."},
            {"PrintSelected",
             "lbNameDisplay",
             QAccessible::List,
             "Client List",
             {},
             "Use up or down arrow keys or mouse to select client."},
            {"PrintSelected",
             "cmdMenuChoice1",
             QAccessible::Button,
             "Select All",
             {},
             "Select all client reports for printing"},
            {"DriveSelect",
             "drDrive",
             QAccessible::ComboBox,
             "/media/usb0   (drive in use)",
             {" Choose the drive associated with the data disk."},
             ""},
        };
        // Each row is named "<screen> <control>", so a failure shows which control it was; the
        // role goes in as an int to match its column.
        for (const Row& row : rows) {
            QTest::addRow("%s %s", row.screen, row.control)
                << QString(row.screen) << QString(row.control) << int(row.role) << row.name
                << row.labels << row.description;
        }
    }

    void eachControlIsNamedLabelledAndPrompted() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QStringList, labels);
        QFETCH(QString, description);
        const auto open = Open(screen);
        // If anything in Open already failed the test, it stops here before the screen is
        // searched.
        QVERIFY(!QTest::currentTestFailed());
        auto* widget = open->Window().findChild<QWidget*>(control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        // A tab reason is not one of the two WindowFocusOnly matches, so it counts as a move
        // between controls. processEvents delivers the focus events before the checks read the
        // description.
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(widget->hasFocus());

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface != nullptr);
        // The role comes back from its int column as the enum, so a mismatch prints as a role.
        QCOMPARE(iface->role(), QAccessible::Role(role));
        QCOMPARE(iface->text(QAccessible::Name), name);
        // The description is the status prompt shown while the control has the focus, or empty
        // where the row expects none.
        QCOMPARE(iface->text(QAccessible::Description), description);
        const auto labelledBy = iface->relations(QAccessible::Label);
        QCOMPARE(Texts(labelledBy), labels);
        // Matched by the underlying QObject rather than by text, so a label that names several
        // controls passes as long as one of them is this widget.
        for (const auto& [label, relation] : labelledBy) {
            // And the other way round: the label says it labels the control.
            bool found = false;
            for (const auto& [other, otherRelation] : label->relations(QAccessible::Labelled)) {
                found = found || other->object() == widget;
            }
            QVERIFY(found);
        }
    }
};

}  // namespace zelj::testing

// Creates the QApplication the widgets need and runs each private slot of AccessibilityTest, with
// init before each one.
QTEST_MAIN(zelj::testing::AccessibilityTest)
#include "AccessibilityTest.moc"
