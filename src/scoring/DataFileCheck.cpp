/*
 * Checks loaded scoring tables against the lines they were read from, returning warnings rather
 * than errors, each naming a file, a line and what scoring or the report will then do.
 * CheckScoringKeyFile looks at key strings, norm tables and item lists; CheckReportTextFile
 * measures texts against the fixed columns of the report. Both read a LocatedScoringTables, whose
 * lines mirror its tables entry for entry, and WarningLine formats one warning as the file,
 * "line", the number and the text.
 */
#include "DataFileCheck.h"

#include <algorithm>

#include "FieldReader.h"

namespace zelj {

namespace {

// Widths the report's layout is made for. A scale name stands between column 7 and the
// chart's percentile at column 29; its score line keeps "SCALE SCORE:" at column 62 for
// names of up to 49. Left-column texts of the significant items and the multiple choice
// answers end before the right column at 44; right-column texts end at column 80.
constexpr std::size_t kChartNameWidth = 22;
constexpr std::size_t kScoreLineNameWidth = 49;
constexpr std::size_t kLeftColumnWidth = 36;
constexpr std::size_t kRightColumnWidth = 37;
// The significant items of these scales are printed in the left column, the rest in the right.
constexpr int kLeftColumnScales[] = {3, 5, 8, 10, 12};
// The first 56 choice texts, the four choices of each of the first 14 items, stand in the left
// column.
constexpr int kChoicesInLeftColumn = 14 * 4;
// Points per answer beyond this are not what a key gives; an answer code or a slip of
// the finger is likelier.
constexpr char kHighestUsualPoints = '4';

std::string Scale(int s) {
    return std::string(ScaleCode(s));
}

// 11, 12 and 13 always take "th", as do 111 to 113; 21 becomes "21st" and 102 "102nd".
std::string Ordinal(std::size_t n) {
    const std::size_t lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

bool InLeftColumn(int scale) {
    return std::find(std::begin(kLeftColumnScales), std::end(kLeftColumnScales), scale) !=
           std::end(kLeftColumnScales);
}

void CheckKeyString(const ScoringTables& t, const ScoringTableLines& lines, int s, int code,
                    std::vector<CheckWarning>& out) {
    // The key has one digit per item position; KeyDigit gives 0 past its end, which the warnings
    // below describe.
    const std::string& key = t.AnswerKey[s][code];
    const std::size_t items = t.ItemList[s].size();
    const int line = lines.AnswerKey[s][code];
    const std::string what = "the " + Scale(s) + " key string of answer " + std::to_string(code) +
                             " has " + std::to_string(key.size()) + " digits for the " +
                             std::to_string(items) + " items of its item list; ";
    // For 10 items, an 8-digit key warns that items 9 and 10 earn 0, and a 12-digit key that
    // digits past the 10th are ignored.
    if (key.size() < items) {
        out.push_back({std::string(kScoringKeyFileName), line,
                       what + "the items past its end earn 0 points"});
    } else if (key.size() > items) {
        out.push_back(
            {std::string(kScoringKeyFileName), line,
             what + (items == 0 ? std::string("its digits are ignored")
                                : "the digits past the " + Ordinal(items) + " are ignored")});
    }
    std::string high;
    for (std::size_t k = 0; k < key.size(); ++k) {
        // Characters are compared, not numbers, so any character ordered after '4' is reported;
        // key "0150" gives "5 at its 3rd digit".
        if (key[k] > kHighestUsualPoints) {
            high += (high.empty() ? "" : ", ") + std::string(1, key[k]) + " at its " +
                    Ordinal(k + 1) + " digit";
        }
    }
    if (!high.empty()) {
        out.push_back({std::string(kScoringKeyFileName), line,
                       "the " + Scale(s) + " key string of answer " + std::to_string(code) +
                           " holds " + high + "; an answer earns 0-4 points in a usual key"});
    }
}

void CheckNorms(const ScoringTables& t, const ScoringTableLines& lines, int s,
                std::vector<CheckWarning>& out) {
    // Every norm group 1 to 3 and gender group 1 to 2 is checked separately.
    for (int group = 1; group <= 3; ++group) {
        for (int gender = 1; gender <= 2; ++gender) {
            const NormList& norms = t.Norms[s][group][gender];
            // Each percentile is compared with the one for the raw score before it, from raw
            // scores 1 and 2 up to NormCount; 40 at raw 5 followed by 38 at raw 6 gives a warning.
            for (int raw = 2; raw <= norms.NormCount; ++raw) {
                const int before = norms.Percentiles[raw - 1];
                const int now = norms.Percentiles[raw];
                if (now < before) {
                    out.push_back(
                        {std::string(kScoringKeyFileName), lines.Norms[s][group][gender][raw],
                         "the norms of " + Scale(s) + ", norm group " + std::to_string(group) +
                             ", gender group " + std::to_string(gender) + " fall from " +
                             std::to_string(before) + " at raw score " + std::to_string(raw - 1) +
                             " to " + std::to_string(now) + " at raw score " +
                             std::to_string(raw)});
                }
            }
        }
    }
}

void CheckItemList(const ScoringTables& t, const ScoringTableLines& lines, int s,
                   std::vector<CheckWarning>& out) {
    const std::vector<int>& items = t.ItemList[s];
    for (std::size_t k = 1; k < items.size(); ++k) {
        // Each entry is searched for among the entries before it; a third occurrence is reported
        // again, still citing the first place.
        const auto first = std::find(items.begin(), items.begin() + static_cast<long>(k), items[k]);
        if (first != items.begin() + static_cast<long>(k)) {
            const auto firstPosition = static_cast<std::size_t>(first - items.begin()) + 1;
            // The warning stands at the line of the repeat, since scoring gives points at every
            // position of the list.
            out.push_back({std::string(kScoringKeyFileName), lines.ItemList[s][k],
                           "item " + std::to_string(items[k]) +
                               " is listed twice in the item "
                               "list of " +
                               Scale(s) + " (" + Ordinal(firstPosition) + " and " + Ordinal(k + 1) +
                               " place); it is scored at both"});
        }
    }
}

// A text of `width` characters or fewer fits its place; a longer one gets a warning
// that says what the report then does.
void CheckWidth(const std::string& text, std::size_t width, int line, const std::string& what,
                const std::string& consequence, std::vector<CheckWarning>& out) {
    // A text exactly at its width passes; only longer ones are reported.
    if (text.size() <= width) {
        return;
    }
    out.push_back({std::string(kReportTextFileName), line,
                   what + " " + QuoteFound(text) + " has " + std::to_string(text.size()) +
                       " characters, more than the " + std::to_string(width) +
                       " its place in the report is made for" + consequence});
}

const std::string kNextLine = "; the text beside it in the right column starts a new line";
const std::string kPastPaper = "; it runs past column 80";

}  // namespace

std::string WarningLine(const CheckWarning& warning) {
    return warning.file + " line " + std::to_string(warning.line) + ": " + warning.text;
}

std::vector<CheckWarning> CheckScoringKeyFile(const LocatedScoringTables& located) {
    std::vector<CheckWarning> out;
    // Three separate passes group the warnings by check, each in scale order.
    for (int s = 1; s <= kScaleCount; ++s) {
        // Answer codes 0 to 4 are checked, code 0 being the key that scores an omitted item.
        for (int code = 0; code <= 4; ++code) {
            CheckKeyString(located.tables, located.lines, s, code, out);
        }
    }
    for (int s = 1; s <= kScaleCount; ++s) {
        CheckNorms(located.tables, located.lines, s, out);
    }
    for (int s = 1; s <= kScaleCount; ++s) {
        CheckItemList(located.tables, located.lines, s, out);
    }
    return out;
}

std::vector<CheckWarning> CheckReportTextFile(const LocatedScoringTables& located) {
    const ScoringTables& t = located.tables;
    std::vector<CheckWarning> out;
    for (int s = 1; s <= kScaleCount; ++s) {
        const std::string& name = t.ScaleNames[s];
        std::string consequence = "; the profile chart prints its percentile on a line of its own";
        // A name longer than 22 but within 49 characters is warned about the chart only; past 49
        // the score line is named too.
        if (name.size() > kScoreLineNameWidth) {
            consequence += " and its score line's \"SCALE SCORE:\" moves right of column 62";
        }
        CheckWidth(name, kChartNameWidth, located.lines.ScaleNames[s],
                   "the scale name of " + Scale(s), consequence, out);
    }
    for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
        const auto& items = t.SignificantItems[s];
        for (std::size_t k = 0; k < items.size(); ++k) {
            const bool left = InLeftColumn(s);
            CheckWidth(items[k].Text, left ? kLeftColumnWidth : kRightColumnWidth,
                       located.lines.SignificantItems[s][k],
                       "the significant item text for " + Scale(s), left ? kNextLine : kPastPaper,
                       out);
        }
    }
    for (int i = 1; i <= kChoiceTextCount; ++i) {
        const std::string& text = t.ChoiceTexts[i];
        // Choice i belongs to item kSection1End + (i-1)/4 + 1 as choice (i-1)%4 + 1; i=57 is
        // choice 1 of item kSection1End+15 and the first in the right column.
        const bool left = i <= kChoicesInLeftColumn;
        // Both columns of choice texts are made for 36 characters; the right one has
        // room for one more before the paper ends.
        const std::string consequence = left                              ? kNextLine
                                        : text.size() > kRightColumnWidth ? kPastPaper
                                                                          : "";
        CheckWidth(text, kLeftColumnWidth, located.lines.ChoiceTexts[i],
                   "the text of choice " + std::to_string((i - 1) % 4 + 1) + " of item " +
                       std::to_string(kSection1End + (i - 1) / 4 + 1),
                   consequence, out);
    }
    return out;
}

}  // namespace zelj
