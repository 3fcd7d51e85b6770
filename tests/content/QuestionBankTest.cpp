/*
 * Checks QuestionBank against small SQLite files that each test builds in its own TempFolder with
 * MakeBank, so every case sees exactly the tables and rows it creates. The tests cover which
 * tables are offered as languages, exact-case matching of table names, a QuestionCursor walked
 * forward and back past both ends, ItemList reading the English table, and the error kinds and
 * messages for missing, damaged or incomplete banks. OpenOrFail ends the whole process when a bank
 * will not open, because no test here can go on without one.
 */
#include "questionbank/QuestionBank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zelj {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempFolder;
using testing::WriteBytes;

// Thirteen columns of an item table: the item number, the statement, its audio name, five answer
// texts and five answer audio names. CreateTable appends them to a quoted table name.
constexpr const char* kItemColumns =
    "(ID INTEGER, TestQuestion TEXT, QuestionAudio TEXT, ANSWER1 TEXT, ANSWER2 TEXT,"
    " ANSWER3 TEXT, ANSWER4 TEXT, ANSWER5 TEXT, ChoiceAudio1 TEXT, ChoiceAudio2 TEXT,"
    " ChoiceAudio3 TEXT, ChoiceAudio4 TEXT, ChoiceAudio5 TEXT)";

// Writes a bank file by running `sql` on a fresh database.
void MakeBank(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it is absent. A failed ASSERT here returns only from
    // MakeBank, so the calling test records the failure and still goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs the statements of the script one after another and stops at the first that
    // fails. Without BEGIN, the statements before that one stay applied.
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it, and the database is closed before the
    // assertion, so a failed script leaves no handle open.
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error;
}

std::string CreateTable(const std::string& name) {
    // The name is quoted, so "english" or "SPANISH" is created exactly as spelled. For example,
    // CreateTable("English") gives CREATE TABLE "English" (ID INTEGER, ...);.
    return "CREATE TABLE \"" + name + "\" " + kItemColumns + ";";
}

QuestionBank OpenOrFail(const std::filesystem::path& path) {
    auto bank = QuestionBank::Open(path);
    if (!bank) {
        // ADD_FAILURE records the bank's message first, because std::abort then ends the test
        // binary and no QuestionBank can be returned.
        ADD_FAILURE() << bank.error().message;
        std::abort();
    }
    return std::move(bank).value();
}

// Each case lists the tables created and the names LanguageCount must give back. The cases show
// that only English and Spanish, spelled exactly, are offered, in creation order: {Spanish, Notes,
// English} yields {Spanish, English}, and {french, SPANISH} yields nothing.
TEST(QuestionBankLanguages, OffersOnlyTheExactNamesInTheDatabasesOrder) {
    struct Case {
        std::vector<std::string> tables;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {{"English", "Spanish"}, {"English", "Spanish"}},
        {{"Spanish", "Notes", "English"}, {"Spanish", "English"}},
        {{"Spanish"}, {"Spanish"}},
        {{"english", "Spanish"}, {"Spanish"}},
        {{"French", "SPANISH"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps one case's tables out of the next bank.
        TempFolder folder;
        std::string sql;
        for (const std::string& table : c.tables) {
            sql += CreateTable(table);
        }
        MakeBank(folder / "ZELj.db", sql);
        // The result is a list of names that can itself fail, so it is checked before it is
        // compared.
        const auto languages = OpenOrFail(folder / "ZELj.db").LanguageCount();
        ASSERT_TRUE(languages) << languages.error().message;
        EXPECT_EQ(languages.value(), c.offered) << sql;
    }
}

TEST(QuestionBankLanguages, OpensOnlyATableSpelledExactlyAsALanguage) {
    TempFolder folder;
    // SQLite itself would accept "English" for a table named english.
    MakeBank(folder / "ZELj.db", CreateTable("english") +
                                     "INSERT INTO english (ID, ANSWER1, ANSWER2) VALUES "
                                     "(1, 'True', 'False');");
    const QuestionBank bank = OpenOrFail(folder / "ZELj.db");
    // Every name fails. "English" fails because the table is spelled in lower case, "english"
    // because it is not one of the offered names, and the last because no table carries it. Each
    // message names the bank file.
    for (const char* name : {"English", "english", "French", "English\"; DROP TABLE english; --"}) {
        const auto cursor = bank.OpenLanguage(name);
        ASSERT_FALSE(cursor) << name;
        EXPECT_THAT(cursor.error().message, HasSubstr("ZELj.db"));
    }
    // ItemList fails too, since no table is spelled English.
    EXPECT_FALSE(bank.ItemList());
}

TEST(QuestionBankCursor, WalksItemsInTableOrderWithNullsAndAbsentAnswers) {
    TempFolder folder;
    MakeBank(folder / "ZELj.db",
             CreateTable("Spanish") +
                 "INSERT INTO Spanish VALUES (1, 'Uno', '  Q001  ', 'Verdadero', 'Falso', '',"
                 " NULL, NULL, 'T', 'F', NULL, NULL, NULL);"
                 "INSERT INTO Spanish VALUES (2, 'Dos', NULL, 'a', 'b', 'c', NULL, 'e',"
                 " NULL, NULL, NULL, NULL, NULL);"
                 "INSERT INTO Spanish VALUES (3, 'Tres', '', 'a', 'b', 'c', 'd', NULL,"
                 " NULL, NULL, NULL, NULL, NULL);");
    // Three items only: read as stored, as the bank check reads a table.
    const auto opened = OpenOrFail(folder / "ZELj.db").ReadLanguage("Spanish");
    ASSERT_TRUE(opened) << opened.error().message;
    QuestionCursor cursor = opened.value();

    // A cursor that has just been read stands on the first item, not before it.
    EXPECT_FALSE(cursor.BeforeFirst());
    EXPECT_EQ(cursor.ItemNumber().value(), 1);
    // Field names match regardless of case, so "testquestion" reads TestQuestion.
    EXPECT_EQ(cursor.Field("testquestion").value(), "Uno");
    // WaveFileName trims the stored '  Q001  ' and adds .wav. A NULL field gives nullopt.
    EXPECT_EQ(WaveFileName(cursor.Field("QuestionAudio").value()), "Q001.wav");
    // A NULL field is a successful read whose value is empty. An unknown field, as at the end of
    // this test, is an error.
    EXPECT_EQ(cursor.Field("ANSWER4").value(), std::nullopt);
    EXPECT_EQ(WaveFileName(cursor.Field("ChoiceAudio3").value()), std::nullopt);
    EXPECT_THAT(cursor.ExistingAnswers().value(), ElementsAre(1, 2));  // ANSWER3 is ""

    cursor.MoveNext();
    EXPECT_EQ(cursor.ItemNumber().value(), 2);
    // The gap is kept: ANSWER4 is NULL but ANSWER5 holds 'e', so 5 is listed and 4 is not.
    EXPECT_THAT(cursor.ExistingAnswers().value(), ElementsAre(1, 2, 3, 5));

    cursor.MoveNext();
    EXPECT_THAT(cursor.ExistingAnswers().value(), ElementsAre(1, 2, 3, 4));
    // An empty QuestionAudio gives no wave name, just as NULL does.
    EXPECT_EQ(WaveFileName(cursor.Field("QuestionAudio").value()), std::nullopt);

    cursor.MoveNext();
    // Past the last item, AtEnd holds and Field fails. A further MoveNext stays there, so one
    // MovePrevious comes back to item 3.
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_FALSE(cursor.Field("ID"));
    cursor.MoveNext();  // stays past the end
    cursor.MovePrevious();
    EXPECT_EQ(cursor.ItemNumber().value(), 3);

    cursor.MoveFirst();
    cursor.MovePrevious();
    // MoveFirst then MovePrevious steps before the first item, where Field also fails. One
    // MoveNext returns to item 1.
    EXPECT_TRUE(cursor.BeforeFirst());
    EXPECT_FALSE(cursor.Field("ID"));
    cursor.MoveNext();
    EXPECT_EQ(cursor.ItemNumber().value(), 1);
    EXPECT_FALSE(cursor.Field("NoSuchField"));
}

TEST(QuestionBankCursor, ItemListReadsTheEnglishTableWhateverTheOtherLanguageHolds) {
    TempFolder folder;
    // BEGIN and COMMIT wrap the 230 inserts in one transaction. Spanish gets a single item 7 that
    // must not show up in the list.
    std::string english = "BEGIN;" + CreateTable("Spanish") + CreateTable("English") +
                          "INSERT INTO Spanish (ID, ANSWER1, ANSWER2) VALUES (7, 'V', 'F');";
    std::vector<int> expected;
    for (int item = 1; item <= 230; ++item) {
        english += "INSERT INTO English (ID, ANSWER1, ANSWER2) VALUES (" + std::to_string(item) +
                   ", 'T', 'F');";
        expected.push_back(item);
    }
    MakeBank(folder / "ZELj.db", english + "COMMIT;");
    const auto items = OpenOrFail(folder / "ZELj.db").ItemList();
    ASSERT_TRUE(items) << items.error().message;
    // The expected list is 1 to 230, read from English only.
    EXPECT_EQ(items.value(), expected);
}

TEST(QuestionBankErrors, MissingDamagedOrIncompleteBanksGiveErrors) {
    TempFolder folder;
    const auto missing = QuestionBank::Open(folder / "ZELj.db");
    ASSERT_FALSE(missing);
    // A missing file has the kind NotFound, and looking it up by folder fails as well.
    EXPECT_EQ(missing.error().kind, FileErrorKind::NotFound);
    EXPECT_FALSE(QuestionBank::OpenInFolder(folder.path()));

    // 4096 bytes that are no SQLite database open as an error of kind Other, and the message names
    // the file.
    WriteBytes(folder / "ZELj.db", std::string(4096, 'x'));
    const auto damaged = QuestionBank::Open(folder / "ZELj.db");
    ASSERT_FALSE(damaged);
    EXPECT_EQ(damaged.error().kind, FileErrorKind::Other);
    EXPECT_THAT(damaged.error().message, HasSubstr("ZELj.db"));

    struct Case {
        std::string sql;
        std::string message;
    };
    // Each bank opens, but OpenLanguage("English") fails: the first has no English table, the
    // second lacks columns (QuestionAudio is the one reported), and the third has a row whose
    // ANSWER2 is NULL, reported by its position as item 2.
    const Case incomplete[] = {
        {"CREATE TABLE Spanish (ID INTEGER);", "has no table English"},
        {"CREATE TABLE English (ID INTEGER, TestQuestion TEXT, ANSWER1 TEXT, ANSWER2 TEXT);",
         "has no field QuestionAudio"},
        {CreateTable("English") +
             "INSERT INTO English (ID, ANSWER1, ANSWER2) VALUES (1, 'T', 'F'), (2, 'T', NULL);",
         "table English, item 2: has no ANSWER2"},
    };
    for (const Case& c : incomplete) {
        TempFolder bankFolder;
        // The file is named zelj.DB, yet OpenInFolder finds it.
        MakeBank(bankFolder / "zelj.DB", c.sql);
        const auto bank = QuestionBank::OpenInFolder(bankFolder.path());
        ASSERT_TRUE(bank) << bank.error().message;
        const auto cursor = bank.value().OpenLanguage("English");
        ASSERT_FALSE(cursor) << c.sql;
        EXPECT_THAT(cursor.error().message, HasSubstr(c.message));
    }
}

// The NULL ID in the second row makes ItemList fail, with a message that places the row by its
// position, item 2, and does not invent a number for it.
TEST(QuestionBankErrors, AnItemWithoutANumberIsReportedNotGuessed) {
    TempFolder folder;
    MakeBank(folder / "ZELj.db", CreateTable("English") +
                                     "INSERT INTO English (ID, ANSWER1, ANSWER2) VALUES"
                                     " (1, 'T', 'F'), (NULL, 'T', 'F');");
    const auto items = OpenOrFail(folder / "ZELj.db").ItemList();
    ASSERT_FALSE(items);
    EXPECT_THAT(items.error().message,
                HasSubstr("table English, item 2: is missing: the record in its place has no "
                          "valid item number"));
}

}  // namespace
}  // namespace zelj
