#pragma once

#include <filesystem>
#include <vector>

#include "platform/Outcome.h"
#include "scoring/DataFileCheck.h"

namespace zelj {

// Paragraph lines longer than the 70 characters the report's paragraph column is made
// for, in every section a report can read: for each scale but incest, each label whose
// paragraph is not one of the program's own. Fails with the report's own message when a
// file is missing or unreadable, lacks such a section or holds an absurdly long line,
// since a report that needs it would stop there.
Outcome<std::vector<CheckWarning>> CheckParagraphFiles(const std::filesystem::path& programFolder,
                                                       const ScoringTables& tables);

// Reads the data files of a program folder as a scoring run and its report do and
// gathers the warnings of each family of files (scoring key file, report text file,
// paragraph files), in that order. A family whose files do not load adds the loader's
// message to the failures; the paragraph files are checked only once the tables load,
// as their section labels come from the report text file.
DataCheck CheckDataFiles(const std::filesystem::path& programFolder);

}  // namespace zelj
