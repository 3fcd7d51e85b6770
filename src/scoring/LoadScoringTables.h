#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ScoringTables.h"
#include "platform/Outcome.h"

namespace zelj {

inline constexpr std::string_view kScoringKeyFileName = "ZELjB.TXT";
inline constexpr std::string_view kReportTextFileName = "ZELRPT.TXT";

// Longest texts the loader takes: far above anything the report's layout is made for,
// they only stop a wrong or damaged file from filling pages with one text.
inline constexpr std::size_t kLongestDataText = 255;

// The file line of each value of the tables that a data check may warn about.
struct ScoringTableLines {
    PerScale<int> ScaleNames{};
    // The line of each record's text, in the order of SignificantItems.
    PerScale<std::vector<int>> SignificantItems{};
    Indexed<int, 1, kChoiceTextCount> ChoiceTexts{};
    PerScale<Indexed<int, 0, 4>> AnswerKey{};
    // The line of the percentile of each raw score 1..NormCount.
    PerScale<PerNormGroup<PerGenderGroup<Indexed<int, 0, kMaxNorms>>>> Norms{};
    // The line of each item number, in the order of ItemList.
    PerScale<std::vector<int>> ItemList{};
};

// The tables and where their values stand in the two files.
struct LocatedScoringTables {
    ScoringTables tables;
    ScoringTableLines lines;
};

// Reads the scoring key file and the report text file of the program folder (names
// in any letter case) into a complete set of tables. Fails when a file is missing or
// unreadable, ends early, holds a count above its limit, a text longer than
// kLongestDataText, or something other than what is due; the error names the file, the
// line and what was expected, e.g.
//   ZELjB.TXT line 212: expected a norm count 0-100, found "1O5"
// No partly loaded tables are ever returned. Key strings of any length load: scoring
// gives 0 points past a key string's end and ignores digits beyond its item list.
Outcome<ScoringTables> LoadScoringTables(const std::filesystem::path& programFolder);

// The same, with the line of each value, for the data check.
Outcome<LocatedScoringTables> LoadLocatedScoringTables(const std::filesystem::path& programFolder);

// The same from the two files' bytes, for callers that read them themselves.
Outcome<ScoringTables> ParseScoringTables(std::string_view scoringKeyBytes,
                                          std::string_view reportTextBytes);
Outcome<LocatedScoringTables> ParseLocatedScoringTables(std::string_view scoringKeyBytes,
                                                        std::string_view reportTextBytes);

}  // namespace zelj
