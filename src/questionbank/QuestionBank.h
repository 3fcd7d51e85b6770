#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"

struct sqlite3;

namespace zelj {

// The question bank: one SQLite file in the program folder with one table per
// presentation language. The program only ever reads it.
inline constexpr std::string_view kQuestionBankFileName = "ZELj.db";

// The only table names offered as languages, compared with their exact letter case.
inline constexpr std::string_view kEnglishTable = "English";
inline constexpr std::string_view kSpanishTable = "Spanish";

// A field value of the bank: nullopt stands for Null. Whole numbers (ID) come back as
// their decimal text. Texts are UTF-8.
using BankValue = std::optional<std::string>;

// The wave file that speaks a text: the stored base name without its surrounding
// blanks, with ".wav" appended. Nullopt when the name is Null or blank.
std::optional<std::string> WaveFileName(const BankValue& baseName);

// A read-only cursor over one language table in its natural order (item 1 first).
// The records are read when the cursor is opened, so it stays usable whatever happens
// to the bank afterwards, and its moves cannot fail.
class QuestionCursor {
 public:
    struct Row {
        std::vector<BankValue> values;  // in the order of the cursor's field names
    };

    QuestionCursor(std::vector<std::string> fieldNames, std::vector<Row> rows);

    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    // True after moving back past the first record (and on an empty table).
    bool BeforeFirst() const;
    // True after moving past the last record (and on an empty table).
    bool AtEnd() const;

    // The named field of the current record. Errors when there is no current record
    // or the table has no such field (field names compare ignoring letter case).
    Outcome<BankValue> Field(std::string_view name) const;

    // The current record's item number (`ID`); errors like Field.
    Outcome<int> ItemNumber() const;

    // Answer numbers 1..5 of the current record's answers that exist: 1 and 2 always,
    // 3 to 5 when their ANSWERn is neither Null nor empty. An item with a Null
    // ANSWER4 but a filled ANSWER5 has the answers 1, 2, 3 and 5.
    Outcome<std::vector<int>> ExistingAnswers() const;

    int RecordCount() const { return static_cast<int>(rows_.size()); }

 private:
    std::vector<std::string> fieldNames_;
    std::vector<Row> rows_;
    long position_ = 0;  // -1 before the first record, rows_.size() past the last
};

// An open question bank. Move-only; the file is closed when the object goes.
class QuestionBank {
 public:
    // Opens the bank file read-only and checks that it is a database. A missing file
    // gives FileErrorKind::NotFound; a file that is not a readable SQLite database
    // gives FileErrorKind::Other with a message naming it.
    static Outcome<QuestionBank> Open(const std::filesystem::path& file);

    // Opens "ZELj.db" in the program folder, whatever the letter case of its name.
    static Outcome<QuestionBank> OpenInFolder(const std::filesystem::path& programFolder);

    QuestionBank(QuestionBank&&) noexcept;
    QuestionBank& operator=(QuestionBank&&) noexcept;
    ~QuestionBank();

    // The tables named exactly "English" or "Spanish", in the database's own table
    // order (0, 1 or 2 names; the language choice offers one button per name).
    Outcome<std::vector<std::string>> LanguageCount() const;

    // Opens the table of a language for the presentation, positioned on its first
    // record. Only "English" and "Spanish" are accepted. Errors when the table is
    // missing or lacks one of the item fields, and when its items fail the bank check
    // (CheckLanguageTable): not 1 to 230 each once in order, or without ANSWER1 or
    // ANSWER2. The error names the table and the first faulty item.
    Outcome<QuestionCursor> OpenLanguage(std::string_view language) const;

    // The table of a language as it is stored, with OpenLanguage's errors but its
    // items unchecked: for the bank check, which says what is wrong with them.
    Outcome<QuestionCursor> ReadLanguage(std::string_view language) const;

    // The item numbers of the "English" table in natural order, for the answer-sheet
    // grid, whatever the presentation language; errors as OpenLanguage.
    Outcome<std::vector<int>> ItemList() const;

    const std::filesystem::path& path() const { return path_; }

 private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    QuestionBank(std::filesystem::path path, sqlite3* db);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace zelj
