/*
 * Reads the question bank, a SQLite file opened read-only, into memory for the test. Open checks
 * that the file exists and answers a first query. LanguageCount lists the tables named exactly
 * English or Spanish. ReadLanguage confirms a table's name and item fields, then turns the whole
 * table into a QuestionCursor of rows of optional text. OpenLanguage adds the bank check from
 * BankCheck, and ItemList builds the answer-grid numbers from the English table, while the cursor
 * walks its rows with clamped moves and finds fields by name ignoring letter case.
 */
#include "QuestionBank.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

#include "BankCheck.h"
#include "platform/AsciiText.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

// The fields every language table must have. ReadLanguage refuses a table that lacks any of them,
// comparing names ignoring letter case.
constexpr std::array<std::string_view, 13> kItemFields = {
    "ID",           "TestQuestion", "QuestionAudio", "ANSWER1",      "ANSWER2",
    "ANSWER3",      "ANSWER4",      "ANSWER5",       "ChoiceAudio1", "ChoiceAudio2",
    "ChoiceAudio3", "ChoiceAudio4", "ChoiceAudio5",
};

// Only spaces and tabs count as blanks when WaveFileName trims a name.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

FileError BankError(const std::filesystem::path& path, std::string_view what) {
    return FileError{FileErrorKind::Other,
                     "Question bank " + path.string() + ": " + std::string(what)};
}

// A prepared statement that is finalized when it goes.
class Statement {
 public:
    // The result code is kept because prepare can succeed yet give no statement, as with SQL that
    // holds only a comment, so prepared() asks for both.
    Statement(sqlite3* db, std::string_view sql) {
        result_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // sqlite3_finalize treats a null statement as a no-op, so a failed prepare needs no separate
    // path here.
    ~Statement() { sqlite3_finalize(stmt_); }

    bool prepared() const { return result_ == SQLITE_OK && stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

 private:
    sqlite3_stmt* stmt_ = nullptr;
    int result_ = SQLITE_ERROR;
};

BankValue ColumnValue(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. SQLite
    // converts integers such as ID to their decimal text here, and a null text pointer becomes an
    // empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int length = sqlite3_column_bytes(stmt, column);
    return std::string(text != nullptr ? text : "", static_cast<std::size_t>(length));
}

}  // namespace

// For example, "  intro1\t" trims to "intro1" and gives "intro1.wav", while " \t " trims to
// nothing and gives nullopt.
std::optional<std::string> WaveFileName(const BankValue& baseName) {
    if (!baseName) {
        return std::nullopt;
    }
    std::string_view name = *baseName;
    while (!name.empty() && IsBlank(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && IsBlank(name.back())) {
        name.remove_suffix(1);
    }
    if (name.empty()) {
        return std::nullopt;
    }
    return std::string(name) + ".wav";
}

QuestionCursor::QuestionCursor(std::vector<std::string> fieldNames, std::vector<Row> rows)
    : fieldNames_(std::move(fieldNames)), rows_(std::move(rows)) {
    // An empty table starts with no current record; otherwise the cursor sits on row 0.
    position_ = rows_.empty() ? -1 : 0;
}

void QuestionCursor::MoveNext() {
    // Moves stop at the ends instead of failing. On 3 rows, MoveNext from 2 gives 3 and then stays
    // at 3, and MovePrevious from 0 gives -1 and stays there.
    position_ = std::min<long>(position_ + 1, static_cast<long>(rows_.size()));
}

void QuestionCursor::MovePrevious() {
    position_ = std::max<long>(position_ - 1, -1);
}

void QuestionCursor::MoveFirst() {
    position_ = rows_.empty() ? -1 : 0;
}

bool QuestionCursor::BeforeFirst() const {
    return rows_.empty() || position_ < 0;
}

bool QuestionCursor::AtEnd() const {
    return rows_.empty() || position_ >= static_cast<long>(rows_.size());
}

Outcome<BankValue> QuestionCursor::Field(std::string_view name) const {
    if (BeforeFirst() || AtEnd()) {
        return FileError{FileErrorKind::Other, "No current record in the question bank"};
    }
    // Field names are searched in column order, and the first one that matches ignoring case wins.
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        if (SameIgnoringCase(fieldNames_[i], name)) {
            return rows_[static_cast<std::size_t>(position_)].values[i];
        }
    }
    return FileError{FileErrorKind::Other, "The question bank has no field " + std::string(name)};
}

Outcome<int> QuestionCursor::ItemNumber() const {
    Outcome<BankValue> id = Field("ID");
    if (!id) {
        return id.error();
    }
    const BankValue& text = id.value();
    int number = 0;
    if (text) {
        // from_chars must consume the whole text. "12" gives 12, while "12a", " 12", an empty text
        // or a value past int range fail. A Null ID is named "Null" in the message.
        const auto [end, error] =
            std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc{} && end == text->data() + text->size()) {
            return number;
        }
    }
    return FileError{FileErrorKind::Other, "The question bank holds an item without a valid ID: " +
                                               text.value_or("Null")};
}

Outcome<std::vector<int>> QuestionCursor::ExistingAnswers() const {
    // Answers 1 and 2 are listed without reading ANSWER1 or ANSWER2; the bank check tests those
    // two fields on its own.
    std::vector<int> answers = {1, 2};
    for (int n = 3; n <= 5; ++n) {
        Outcome<BankValue> answer = Field("ANSWER" + std::to_string(n));
        if (!answer) {
            return answer.error();
        }
        // A missing field stops the call with its error, while a Null or empty value only leaves
        // that number out.
        if (answer.value() && !answer.value()->empty()) {
            answers.push_back(n);
        }
    }
    return answers;
}

void QuestionBank::Closer::operator()(sqlite3* db) const {
    // sqlite3_close_v2 treats a null handle as a no-op, so a bank whose open gave no handle needs
    // no check here.
    sqlite3_close_v2(db);
}

QuestionBank::QuestionBank(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

QuestionBank::QuestionBank(QuestionBank&&) noexcept = default;
QuestionBank& QuestionBank::operator=(QuestionBank&&) noexcept = default;
QuestionBank::~QuestionBank() = default;

Outcome<QuestionBank> QuestionBank::Open(const std::filesystem::path& file) {
    std::error_code ec;
    // A directory, or a path that cannot be inspected, is also reported as NotFound.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return FileError{FileErrorKind::NotFound, "Question bank " + file.string() + " not found"};
    }
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The bank takes the handle before the result is checked, because SQLite can return a handle
    // even when the open fails, and that handle must be closed on every return.
    QuestionBank bank(file, raw);
    if (opened != SQLITE_OK) {
        return BankError(file, raw != nullptr ? sqlite3_errmsg(raw) : "cannot be opened");
    }
    // SQLite reads the file lazily; a first query shows whether it is a database at all.
    Statement probe(raw, "SELECT count(*) FROM sqlite_master");
    // `probe` is declared after `bank`, so it is finalized before the connection closes on each
    // return. A failed prepare, or a first step that gives no row, means the file is not a usable
    // database.
    if (!probe.prepared() || sqlite3_step(probe.get()) != SQLITE_ROW) {
        return BankError(file,
                         std::string("is not a readable database (") + sqlite3_errmsg(raw) + ")");
    }
    return bank;
}

Outcome<QuestionBank> QuestionBank::OpenInFolder(const std::filesystem::path& programFolder) {
    // When no name matches in any case, the exact name is passed on anyway, so Open reports
    // NotFound with the expected path.
    const auto found = FindIgnoringCase(programFolder, kQuestionBankFileName);
    return Open(found.value_or(programFolder / kQuestionBankFileName));
}

Outcome<std::vector<std::string>> QuestionBank::LanguageCount() const {
    // sqlite_master lists the tables in the order they were created.
    Statement tables(db_.get(), "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables.prepared()) {
        return BankError(path_, sqlite3_errmsg(db_.get()));
    }
    std::vector<std::string> languages;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const BankValue name = ColumnValue(tables.get(), 0);
        // The match is exact, so a table named "english" is not offered as a language.
        if (name && (*name == kEnglishTable || *name == kSpanishTable)) {
            languages.push_back(*name);
        }
    }
    // Stepping ends in SQLITE_DONE only after the last row. Any other code is a read error, and no
    // partial list is returned.
    if (step != SQLITE_DONE) {
        return BankError(path_, sqlite3_errmsg(db_.get()));
    }
    return languages;
}

Outcome<QuestionCursor> QuestionBank::ReadLanguage(std::string_view language) const {
    // Only the two known names ever reach the query, so no outside text becomes SQL.
    if (language != kEnglishTable && language != kSpanishTable) {
        return BankError(path_, "has no language " + std::string(language));
    }
    Outcome<std::vector<std::string>> languages = LanguageCount();
    if (!languages) {
        return languages.error();
    }
    const auto& names = languages.value();
    // SQLite matches table names ignoring case; the bank's table must carry the name
    // exactly as the language list offers it.
    if (std::find(names.begin(), names.end(), language) == names.end()) {
        return BankError(path_, "has no table " + std::string(language));
    }
    // By this point the name is one of the two constants, and it is quoted as an identifier.
    Statement query(db_.get(), "SELECT * FROM \"" + std::string(language) + "\"");
    if (!query.prepared()) {
        return BankError(path_, sqlite3_errmsg(db_.get()));
    }
    std::vector<std::string> fieldNames;
    const int columns = sqlite3_column_count(query.get());
    for (int c = 0; c < columns; ++c) {
        fieldNames.emplace_back(sqlite3_column_name(query.get(), c));
    }
    // Columns beyond these stay in the cursor and can be read through Field.
    for (std::string_view required : kItemFields) {
        if (std::none_of(fieldNames.begin(), fieldNames.end(),
                         [&](const std::string& f) { return SameIgnoringCase(f, required); })) {
            return BankError(
                path_, "table " + std::string(language) + " has no field " + std::string(required));
        }
    }
    std::vector<QuestionCursor::Row> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
        QuestionCursor::Row row;
        // Each row keeps one value per column, in the order of fieldNames, which Field relies on
        // when it indexes a row by the matched column.
        for (int c = 0; c < columns; ++c) {
            row.values.push_back(ColumnValue(query.get(), c));
        }
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) {
        return BankError(path_, sqlite3_errmsg(db_.get()));
    }
    return QuestionCursor(std::move(fieldNames), std::move(rows));
}

Outcome<QuestionCursor> QuestionBank::OpenLanguage(std::string_view language) const {
    Outcome<QuestionCursor> read = ReadLanguage(language);
    if (!read) {
        return read.error();
    }
    // A table that breaks the bank's rules would store answers under the wrong items.
    const BankCheck check = CheckLanguageTable(read.value(), language);
    // Only the first error is reported, naming the table and item through Describe. Answer
    // warnings do not cause a table to be refused.
    if (!check.Passes()) {
        return BankError(path_, Describe(check.errors.front()));
    }
    return read;
}

Outcome<std::vector<int>> QuestionBank::ItemList() const {
    // The English table is required even for a Spanish test, so a bank holding only a Spanish
    // table makes ItemList fail.
    Outcome<QuestionCursor> opened = OpenLanguage(kEnglishTable);
    if (!opened) {
        return opened.error();
    }
    QuestionCursor cursor = std::move(opened).value();
    std::vector<int> items;
    // Once OpenLanguage's check has passed, the table holds exactly items 1 to 230 in order, so
    // this loop yields that list.
    for (; !cursor.AtEnd(); cursor.MoveNext()) {
        Outcome<int> item = cursor.ItemNumber();
        if (!item) {
            return item.error();
        }
        items.push_back(item.value());
    }
    return items;
}

}  // namespace zelj
