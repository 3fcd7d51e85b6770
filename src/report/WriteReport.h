#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ParagraphFiles.h"
#include "platform/Outcome.h"
#include "scoring/ScoreAndReport.h"
#include "scoring/ScoringTables.h"
#include "scoring/ScoringTypes.h"

namespace zelj {

inline constexpr std::string_view kReportFileName = "report.prn";

// The report file of a program folder: an existing one whatever the letter case of its
// name, otherwise "report.prn".
std::filesystem::path ReportFilePath(const std::filesystem::path& programFolder);

// The whole report of a scoring run as the bytes of the report file. The per-scale
// paragraph files are read from `programFolder`; the error names a missing file or
// section.
Outcome<std::string> ComposeReport(const ScoringRun& run, const ScoringTables& tables,
                                   const std::filesystem::path& programFolder);
// The same with paragraph files already opened, which keep what they have read for the
// next report of a batch.
Outcome<std::string> ComposeReport(const ScoringRun& run, const ScoringTables& tables,
                                   ParagraphFiles& paragraphs);

// Replaces `reportPath` with a composed report in one step: until the whole report is
// written the old file stays as it was, so a failed run never leaves half a report that
// could be printed as if it were whole. The bytes come back for the caller to show or
// print without reading the file again.
Outcome<std::string> WriteReportFile(Outcome<std::string> composed,
                                     const std::filesystem::path& reportPath);

// Composes the report and writes it into `reportPath` (WriteReportFile).
Outcome<std::string> WriteReport(const ScoringRun& run, const ScoringTables& tables,
                                 const std::filesystem::path& programFolder,
                                 const std::filesystem::path& reportPath);

// The report writer step of ScoreAndReport for a program folder and report file.
ReportWriter ReportWriterFor(std::filesystem::path programFolder, std::filesystem::path reportPath);

}  // namespace zelj
