/*
 * Exercises the question-bank check by building small SQLite banks from SQL text, opening each
 * with QuestionBank::Open and comparing what CheckQuestionBank reports against expected
 * BankFinding values. FullTable makes a well-formed language table, and each test appends SQL that
 * changes it in one way. Errors make Passes false, while warnings alone leave it true. Describe
 * turns a finding into the text a user reads, leaving out the table and item parts when they are
 * absent.
 */
#include "questionbank/BankCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zelj {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempFolder;

// A language table of items 1 to 230 in order: two answers for 1-202, four for 203-230.
std::string FullTable(const std::string& name) {
    // The recursive CTE counts i from 1 to 230, and a CASE without ELSE yields NULL: items 1 to
    // 202 keep ANSWER3 and ANSWER4 NULL, while item 203 gets 'c' and 'd'.
    return "CREATE TABLE " + name +
           " (ID INTEGER, TestQuestion TEXT, QuestionAudio TEXT, ANSWER1 TEXT, ANSWER2 TEXT,"
           " ANSWER3 TEXT, ANSWER4 TEXT, ANSWER5 TEXT, ChoiceAudio1 TEXT, ChoiceAudio2 TEXT,"
           " ChoiceAudio3 TEXT, ChoiceAudio4 TEXT, ChoiceAudio5 TEXT);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 230)"
           " INSERT INTO " +
           name +
           " SELECT i, 'Statement ' || i, NULL, 'a', 'b',"
           " CASE WHEN i > 202 THEN 'c' END, CASE WHEN i > 202 THEN 'd' END, NULL,"
           " NULL, NULL, NULL, NULL, NULL FROM n;";
}

// The bank made by `sql`, checked.
BankCheck CheckBankOf(const std::string& sql) {
    // The database is written, closed, opened and checked inside the folder made for this one
    // call.
    TempFolder folder;
    const auto path = folder / "ZELj.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs the statements of sql in turn and stops at the first that fails, putting
    // its text in message; sqlite3_free accepts the null left when nothing failed.
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << (message != nullptr ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    auto bank = QuestionBank::Open(path);
    // A bank that will not open fails the test and yields a default BankCheck, so the caller's own
    // expectations still run.
    if (!bank) {
        ADD_FAILURE() << bank.error().message;
        return {};
    }
    return CheckQuestionBank(bank.value());
}

TEST(BankCheck, AWholeBankPassesWithoutWarnings) {
    // Both languages, untouched, must give no finding at all.
    const BankCheck check = CheckBankOf(FullTable("English") + FullTable("Spanish"));
    EXPECT_TRUE(check.Passes());
    EXPECT_THAT(check.errors, IsEmpty());
    EXPECT_THAT(check.warnings, IsEmpty());
}

// Each fault is named by its table and item, and only the first of a table counts: the
// records after it cannot be judged.
TEST(BankCheck, ABrokenTableIsNamedWithItsFirstFaultyItem) {
    // what labels the failure output, change is SQL run after both full tables, and error is the
    // single finding expected.
    struct Case {
        const char* what;
        std::string change;
        BankFinding error;
    };
    // With the swap, 7 - ID maps 3 to 4 and 4 to 3, so the record in item 3's place is item 4 and
    // the fault is named at 3. With the table emptied, the fault is named at item 1 as a run up to
    // 230.
    const Case cases[] = {
        {"item 999",
         "UPDATE Spanish SET ID = 999 WHERE ID = 100;",
         {"Spanish", 999, "has a number outside 1 to 230"}},
        {"item 0",
         "UPDATE Spanish SET ID = 0 WHERE ID = 1;",
         {"Spanish", 0, "has a number outside 1 to 230"}},
        {"item 5 twice",
         "UPDATE Spanish SET ID = 5 WHERE ID = 6;",
         {"Spanish", 5, "is there twice"}},
        {"only 210 items",
         "DELETE FROM Spanish WHERE ID > 210;",
         {"Spanish", 211, "is missing, and so are the items after it up to 230"}},
        {"the last item missing",
         "DELETE FROM Spanish WHERE ID = 230;",
         {"Spanish", 230, "is missing"}},
        {"no item 1",
         "DELETE FROM Spanish WHERE ID = 1;",
         {"Spanish", 1, "is missing: item 2 stands in its place (items 1 to 230 in order)"}},
        {"two items swapped",
         "UPDATE Spanish SET ID = 7 - ID WHERE ID IN (3, 4);",
         {"Spanish", 3, "is missing: item 4 stands in its place (items 1 to 230 in order)"}},
        {"no item number",
         "UPDATE Spanish SET ID = NULL WHERE ID = 40;",
         {"Spanish", 40, "is missing: the record in its place has no valid item number"}},
        {"a Null ANSWER2",
         "UPDATE Spanish SET ANSWER2 = NULL WHERE ID = 7;",
         {"Spanish", 7, "has no ANSWER2"}},
        {"no items at all",
         "DELETE FROM Spanish;",
         {"Spanish", 1, "is missing, and so are the items after it up to 230"}},
    };
    for (const Case& c : cases) {
        const BankCheck check = CheckBankOf(FullTable("English") + FullTable("Spanish") + c.change);
        EXPECT_FALSE(check.Passes()) << c.what;
        // A single-element match proves only the first fault of Spanish counts and the untouched
        // English table adds nothing.
        EXPECT_THAT(check.errors, ElementsAre(c.error)) << c.what;
    }
}

TEST(BankCheck, ABankWithoutALanguageTableOrItsFieldsFails) {
    // With only a French table, the finding has an empty table name and no item, so Describe gives
    // the bare message.
    const BankCheck none = CheckBankOf("CREATE TABLE French (ID INTEGER);");
    EXPECT_THAT(none.errors,
                ElementsAre(BankFinding{"", std::nullopt,
                                        "the question bank holds no English or Spanish "
                                        "table"}));

    const BankCheck fields = CheckBankOf("CREATE TABLE English (ID INTEGER, ANSWER1 TEXT);");
    // Only the field part of the message is pinned, by substring.
    ASSERT_EQ(fields.errors.size(), 1u);
    EXPECT_THAT(Describe(fields.errors[0]),
                ::testing::HasSubstr("table English has no field TestQuestion"));
}

TEST(BankCheck, AnswersThatDoNotFitTheSectionWarnWithoutFailing) {
    // Item 18's empty ANSWER3 counts as no answer and stays silent. Items 17, 210 and 220 each
    // warn, listing the answers they actually hold.
    const BankCheck check =
        CheckBankOf(FullTable("English") +
                    "UPDATE English SET ANSWER3 = 'maybe' WHERE ID = 17;"
                    "UPDATE English SET ANSWER3 = '' WHERE ID = 18;"  // empty: no third answer
                    "UPDATE English SET ANSWER4 = NULL WHERE ID = 210;"
                    "UPDATE English SET ANSWER4 = NULL, ANSWER5 = 'e' WHERE ID = 220;");
    // Warnings alone keep Passes true.
    EXPECT_TRUE(check.Passes());
    EXPECT_THAT(
        check.warnings,
        ElementsAre(
            BankFinding{"English", 17,
                        "has the answers 1, 2, 3 where items 1 to 202 have the two answers 1 and 2 "
                        "(True and False)"},
            BankFinding{"English", 210,
                        "has the answers 1, 2, 3 where items 203 to 230 have the four answers 1 "
                        "to 4"},
            BankFinding{"English", 220,
                        "has the answers 1, 2, 3, 5 where items 203 to 230 have the four answers "
                        "1 to 4"}));
}

TEST(BankCheck, AFindingReadsWithItsTableAndItem) {
    // An item of 0 still prints, so the item part depends on the number being present, not on its
    // value.
    EXPECT_EQ(Describe({"English", 5, "is there twice"}), "table English, item 5: is there twice");
    EXPECT_EQ(Describe({"Spanish", 0, "has a number outside 1 to 230"}),
              "table Spanish, item 0: has a number outside 1 to 230");
    // Without an item the item part is dropped, and an empty table name drops the table prefix
    // too.
    EXPECT_EQ(Describe({"Spanish", std::nullopt, "has no field ID"}),
              "table Spanish: has no field ID");
    EXPECT_EQ(Describe({"", std::nullopt, "no tables"}), "no tables");
}

}  // namespace
}  // namespace zelj
