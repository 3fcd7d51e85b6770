#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuestionBank.h"

namespace zelj {

// The first and last item numbers every language table must hold, and the last item of
// the true/false section.
inline constexpr int kFirstBankItem = 1;
inline constexpr int kLastBankItem = 230;
inline constexpr int kLastTrueFalseItem = 202;

// One thing the bank check found: the table it is in ("" for the bank as a whole), the
// item it concerns, if any, and what is wrong.
struct BankFinding {
    std::string table;
    std::optional<int> item;
    std::string text;

    bool operator==(const BankFinding&) const = default;
};

// "table English, item 5: ..." as a message box or a listing shows it.
std::string Describe(const BankFinding& finding);

struct BankCheck {
    // Faults that stop a test from being given: at most one per table, the first met,
    // since the items after a misplaced one cannot be judged.
    std::vector<BankFinding> errors;
    // Items whose answers do not fit their section; they are presented all the same.
    std::vector<BankFinding> warnings;

    bool Passes() const { return errors.empty(); }
};

// Checks one language table as ReadLanguage gives it, by the rules below.
BankCheck CheckLanguageTable(QuestionCursor cursor, std::string_view table);

// Checks what the onscreen test and the answer grid rely on: the bank holds the English
// or the Spanish table or both, and each of them holds the items 1 to 230, each once and
// in item order, every one with its ANSWER1 and ANSWER2. Warns where an item of 1-202
// has other answers than 1 and 2, or an item of 203-230 other answers than 1 to 4.
BankCheck CheckQuestionBank(const QuestionBank& bank);

}  // namespace zelj
