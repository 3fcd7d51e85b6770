#pragma once

#include <string>
#include <vector>

#include "LoadScoringTables.h"

namespace zelj {

// Something a data file holds that loads and scores, but departs from the layout the
// report is made for or looks like a slip of the pen: a licensee sees it after editing
// a file, before a report shows it.
struct CheckWarning {
    std::string file;  // the file's name as the program looks for it ("ZELjB.TXT")
    int line = 0;      // 1-based
    std::string text;  // what the line holds and what the program makes of it

    bool operator==(const CheckWarning&) const = default;
};

// "ZELjB.TXT line 2: the VA key string of answer 1 ...".
std::string WarningLine(const CheckWarning& warning);

// The outcome of checking a program folder's data files: every warning, and the
// loader's message for each file that does not load.
struct DataCheck {
    std::vector<CheckWarning> warnings;
    std::vector<std::string> failures;
};

// Key strings of another length than their item lists, key digits of 5-9, norms that fall
// as the raw score rises and items listed twice in one scale's item list.
std::vector<CheckWarning> CheckScoringKeyFile(const LocatedScoringTables& located);

// Scale names, significant item texts and choice texts longer than their place in the
// report is made for.
std::vector<CheckWarning> CheckReportTextFile(const LocatedScoringTables& located);

}  // namespace zelj
