/*
 * Builds the setting the administration tests run in: a question bank written through SQLite or
 * copied from the program folder, a data drive holding two client records, and an AppState opened
 * over both with a third client waiting in the current slot. ShownPresentation opens one language
 * of that bank and shows the presentation modal and active. The key helpers send keys to whatever
 * widget has the focus, so the presentation must be showing before they are used. AnswerFirstUntil
 * combines DismissInstructions and ChooseAnswer, and it stops as soon as one of their checks
 * fails.
 */
#include "AdministrationFixture.h"

#include <sqlite3.h>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

#include "store/ClientFile.h"

namespace zelj::testing {
namespace {

// The message is copied before sqlite3_free releases it. When SQLite gives no message, "?" is
// reported instead, and every failure becomes a runtime_error.
void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string error = message != nullptr ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error("small bank: " + error);
    }
}

// Wraps the text in single quotes as it stands.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

ClientRecord NewClientRecord(const std::string& name) {
    ClientRecord record;
    record.Set(Field::ClientName, name);
    record.Set(Field::Age, "15");
    record.Set(Field::Gender, "1");
    record.Set(Field::BirthDate, "04/01/2009");
    // The test date is the same day as the fixed clock the fixture hands to AppState.
    record.Set(Field::TestDate, "03/15/2024");
    record.Set(Field::CourtCount1, "13");
    record.Set(Field::SexOffender, "2");
    record.Set(Field::RequiredTreatment, "1");
    record.Set(Field::NameDeleted, "0");
    record.Set(Field::EditCount, "0");
    record.Set(Field::ParagraphVariant, "2");
    return record;
}

std::filesystem::path ShippedBank() {
    return std::filesystem::path(ZELJ_PROGRAM_FOLDER) / "ZELj.db";
}

void WriteSmallBank(const std::filesystem::path& file, const std::vector<std::string>& tables) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it does not exist yet, so a fresh path gives an empty
    // bank.
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        throw std::runtime_error("small bank: cannot create " + file.string());
    }
    for (const auto& table : tables) {
        Exec(db, "CREATE TABLE \"" + table +
                     "\" (ID INTEGER, TestQuestion TEXT, QuestionAudio TEXT, ANSWER1 TEXT,"
                     " ANSWER2 TEXT, ANSWER3 TEXT, ANSWER4 TEXT, ANSWER5 TEXT,"
                     " ChoiceAudio1 TEXT, ChoiceAudio2 TEXT, ChoiceAudio3 TEXT,"
                     " ChoiceAudio4 TEXT, ChoiceAudio5 TEXT)");
        // All 230 inserts for one table are joined into a single transaction and sent in one Exec
        // call.
        std::string sql = "BEGIN;";
        for (int item = 1; item <= 230; ++item) {
            const std::string n = std::to_string(item);
            std::vector<std::string> answers;
            // For example, item 10 gets 'True 10', 'False 10' and three NULLs, while item 203 gets
            // 'One 203' through 'Four 203' and an empty fifth answer.
            if (item <= 202) {
                answers = {"'True " + n + "'", "'False " + n + "'", "NULL", "NULL", "NULL"};
            } else {
                answers = {"'One " + n + "'", "'Two " + n + "'", "'Three " + n + "'",
                           "'Four " + n + "'", "''"};
            }
            if (item == 5) {
                answers[2] = "'Maybe 5'";
            }
            if (item == 6) {
                answers[2] = "'Maybe 6'";
                answers[4] = "'Never 6'";
            }
            // Each row holds the ID, "<table> statement n.", a question audio of ' Qn ' with
            // spaces around it, the five answers, then choice audios 'T', 'F' and three NULLs.
            sql += "INSERT INTO \"" + table + "\" VALUES (" + n + ", " +
                   Quoted(table + " statement " + n + ".") + ", ' Q" + n + " ', " + answers[0] +
                   ", " + answers[1] + ", " + answers[2] + ", " + answers[3] + ", " + answers[4] +
                   ", 'T', 'F', NULL, NULL, NULL);";
        }
        Exec(db, sql + "COMMIT;");
    }
    sqlite3_close(db);
}

void ChangeBank(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Opening read-write without the create flag makes a missing file fail rather than appear as
    // an empty bank. The handle is closed on failure too, because SQLite may allocate one anyway.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open the bank " + file.string());
    }
    Exec(db, sql);
    sqlite3_close(db);
}

// root is declared before state, so its folder already exists when state is built from root /
// "program". The lambda pins the clock to 2024-03-15.
AdministrationFixture::AdministrationFixture(const std::filesystem::path& bank)
    : state(root / "program", ui, [] {
          using namespace std::chrono;
          return year_month_day{year{2024}, month{3}, day{15}};
      }) {
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(drive);
    std::filesystem::copy_file(bank, program / "ZELj.db");
    WriteBytes(drive / "DATA401.ZEL", std::string(NewClientRecord("ALVAREZ MARCUS").Raw()) +
                                          std::string(NewClientRecord("CHO DANIEL").Raw()));
    // This reads back the two records written just above.
    if (!LoadAll(state.Clients, drive)) {
        throw std::runtime_error("the fixture's client file does not load");
    }
    state.SoundPath = program;
    auto opened = QuestionBank::OpenInFolder(program);
    if (!opened) {
        throw std::runtime_error(opened.error().message);
    }
    state.QuestionDb.emplace(std::move(opened).value());
    newClient = NewClientRecord("GARZA LUCIA");
    // With two clients loaded, the current slot becomes 3. It is filled in memory only, so
    // DataFileBytes still shows two records.
    state.Clients.CurrentClient = state.Clients.ClientCount + 1;
    state.Clients.Current() = newClient;
}

std::string AdministrationFixture::DataFileBytes() const {
    return ReadBytes(drive / "DATA401.ZEL");
}

std::filesystem::path AdministrationFixture::Journal() const {
    return program / "zelj-test.jnl";
}

ShownPresentation::ShownPresentation(AdministrationFixture& fixture, const std::string& language,
                                     std::optional<TestJournal> journal, TestStart start) {
    auto cursor = fixture.state.QuestionDb->OpenLanguage(language);
    if (!cursor) {
        throw std::runtime_error(cursor.error().message);
    }
    screen_ = std::make_unique<PresentQA>(fixture.state, std::move(cursor).value(), language,
                                          audio_, std::move(journal), start);
    screen_->setModal(true);
    screen_->show();
    // The window must be active before keys are sent, because Press delivers them to the focused
    // widget.
    QApplication::setActiveWindow(screen_.get());
    if (!QTest::qWaitForWindowActive(screen_.get())) {
        throw std::runtime_error("the presentation did not become active");
    }
}

ShownPresentation::~ShownPresentation() = default;

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // When nothing has the focus, the key goes to the active modal widget instead.
    if (target == nullptr) {
        target = QApplication::activeModalWidget();
    }
    QTest::keyClick(target, key, modifiers);
}

void DismissInstructions(PresentQA& screen) {
    QVERIFY(screen.InstructionsShowing());
    QVERIFY(screen.Instructions()->hasFocus());
    Press(Qt::Key_Return);
}

void ChooseAnswer(PresentQA& screen, int row) {
    QVERIFY(screen.Question()->hasFocus());
    // The first Down moves the focus from the question to row 0, and each later Down moves it one
    // row. Choosing row 2 therefore takes three presses.
    Press(Qt::Key_Down);
    for (int i = 0; i < row; ++i) {
        Press(Qt::Key_Down);
    }
    QVERIFY(screen.Choice(row)->hasFocus());
    Press(Qt::Key_Return);
}

void AnswerFirstUntil(PresentQA& screen, ScriptedUserInterface& ui, int item) {
    // The loop ends when the screen closes, or when `item` is showing with its instructions gone.
    while (screen.isVisible() && !(screen.CurrentItem() == item && !screen.InstructionsShowing())) {
        if (screen.InstructionsShowing()) {
            DismissInstructions(screen);
            continue;
        }
        // The OK answer is queued before the answer that brings up the box.
        if (screen.CurrentItem() == 202 || screen.CurrentItem() == 230) {
            ui.Answer(BoxAnswer::OK);  // the section note, the end note
        }
        ChooseAnswer(screen, 0);
        // A failed QVERIFY only returns from the helper that ran it, so the failure is checked
        // here to stop the loop.
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

}  // namespace zelj::testing
