/*
 * Checks the items of the question bank's language tables before a test relies on them.
 * CheckQuestionBank asks the bank for its language tables and reads each one unchecked through
 * ReadLanguage. It hands each cursor to CheckLanguageTable and merges every table's errors and
 * warnings into one BankCheck. A bank that cannot list its tables yields that single error alone.
 * QuestionBank::OpenLanguage calls CheckLanguageTable too, and refuses a table whose check has
 * errors.
 */
#include "BankCheck.h"

namespace zelj {
namespace {

// Joins the answer numbers with commas for a warning: {1, 2, 3} gives "1, 2, 3", and an empty list
// gives "".
std::string AnswerList(const std::vector<int>& answers) {
    std::string list;
    for (const int answer : answers) {
        list += (list.empty() ? "" : ", ") + std::to_string(answer);
    }
    return list;
}

// A warning when the item's answers are not those its section scores: 1 and 2 (True and
// False) in Section 1, 1 to 4 in Section 2.
std::optional<std::string> AnswerWarning(int item, const std::vector<int>& answers) {
    // The vectors are compared whole and in order, so item 5 with answers 1, 2 and 3 warns, and so
    // does item 210 with answers 1 to 5.
    if (item <= kLastTrueFalseItem) {
        if (answers == std::vector<int>{1, 2}) {
            return std::nullopt;
        }
        return "has the answers " + AnswerList(answers) +
               " where items 1 to 202 have the two answers 1 and 2 (True and False)";
    }
    if (answers == std::vector<int>{1, 2, 3, 4}) {
        return std::nullopt;
    }
    return "has the answers " + AnswerList(answers) +
           " where items 203 to 230 have the four answers 1 to 4";
}

}  // namespace

// Walks the table in its natural order and stops at the first fault, since the records
// after a misplaced item cannot be told apart.
BankCheck CheckLanguageTable(QuestionCursor cursor, std::string_view table) {
    BankCheck check;
    int expected = kFirstBankItem;
    // Every fault ends the walk, because the lambda records the fault under `table` and hands back
    // the check, so a table carries at most one error.
    const auto fail = [&](int item, std::string text) {
        check.errors.push_back({std::string(table), item, std::move(text)});
        return check;
    };
    for (; !cursor.AtEnd(); cursor.MoveNext(), ++expected) {
        const Outcome<int> number = cursor.ItemNumber();
        if (!number) {
            return fail(expected, "is missing: the record in its place has no valid item number");
        }
        const int item = number.value();
        if (item < kFirstBankItem || item > kLastBankItem) {
            return fail(item, "has a number outside 1 to 230");
        }
        // With items 1, 2, 2, the third record has item 2 while `expected` is 3, so it is reported
        // as there twice. With items 1, 2, 4, item 3 is reported missing with item 4 in its place.
        if (item < expected) {  // every item before `expected` has been met
            return fail(item, "is there twice");
        }
        if (item != expected) {
            return fail(expected, "is missing: item " + std::to_string(item) +
                                      " stands in its place (items 1 to 230 in order)");
        }
        for (const char* field : {"ANSWER1", "ANSWER2"}) {
            if (!cursor.Field(field).value()) {
                return fail(item, std::string("has no ") + field);
            }
        }
        // Answer warnings do not stop the walk, and every item that gets this far may add one.
        if (const auto warning = AnswerWarning(item, cursor.ExistingAnswers().value())) {
            check.warnings.push_back({std::string(table), item, *warning});
        }
    }
    // Reached when the records run out early. A table ending at item 228 leaves `expected` at 229
    // and reports 229 and the items after it, while one ending at 229 reports only 230.
    if (expected <= kLastBankItem) {
        return fail(expected, expected == kLastBankItem
                                  ? "is missing"
                                  : "is missing, and so are the items after it up to 230");
    }
    return check;
}

std::string Describe(const BankFinding& finding) {
    // Bank-wide findings carry no table, and print their text alone.
    if (finding.table.empty()) {
        return finding.text;
    }
    std::string where = "table " + finding.table;
    if (finding.item) {
        where += ", item " + std::to_string(*finding.item);
    }
    return where + ": " + finding.text;
}

BankCheck CheckQuestionBank(const QuestionBank& bank) {
    BankCheck check;
    const Outcome<std::vector<std::string>> languages = bank.LanguageCount();
    if (!languages) {
        check.errors.push_back({"", std::nullopt, languages.error().message});
        return check;
    }
    // An empty list is recorded as an error, and the loop below then has nothing to read.
    if (languages.value().empty()) {
        check.errors.push_back(
            {"", std::nullopt, "the question bank holds no English or Spanish table"});
    }
    for (const std::string& table : languages.value()) {
        Outcome<QuestionCursor> read = bank.ReadLanguage(table);
        if (!read) {
            // The message names the bank and the table already.
            check.errors.push_back({"", std::nullopt, read.error().message});
            continue;
        }
        BankCheck found = CheckLanguageTable(std::move(read).value(), table);
        check.errors.insert(check.errors.end(), found.errors.begin(), found.errors.end());
        check.warnings.insert(check.warnings.end(), found.warnings.begin(), found.warnings.end());
    }
    return check;
}

}  // namespace zelj
