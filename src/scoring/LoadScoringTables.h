#pragma once

#include <filesystem>
#include <string_view>

#include "ScoringTables.h"
#include "platform/Outcome.h"

namespace zelj {

inline constexpr std::string_view kScoringKeyFileName = "ZELjB.TXT";
inline constexpr std::string_view kReportTextFileName = "ZELRPT.TXT";

// Reads the scoring key file and the report text file of the program folder (names
// in any letter case) into a complete set of tables. Fails when a file is missing or
// unreadable, ends early, holds a count above its limit, or holds something other than
// what is due; the error names the file, the line and what was expected, e.g.
//   ZELjB.TXT line 212: expected a norm count 0-100, found "1O5"
// No partly loaded tables are ever returned.
Outcome<ScoringTables> LoadScoringTables(const std::filesystem::path& programFolder);

// The same from the two files' bytes, for callers that read them themselves.
Outcome<ScoringTables> ParseScoringTables(std::string_view scoringKeyBytes,
                                          std::string_view reportTextBytes);

}  // namespace zelj
