#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "ScoringTables.h"
#include "ScoringTypes.h"
#include "platform/Outcome.h"
#include "store/ClientData.h"

namespace zelj {

// Scores one client from scratch on loaded tables: sets the fixed report tables,
// copies the record into the scoring inputs, computes the raw scores, the percentiles
// with truth correction and pattern floors, and the admission floors. The trimmed
// identification values are written back, left-aligned, into the in-memory record
// (never to the file). The same record and tables always give the same run.
ScoringRun ScoreClient(const ScoringTables& tables, ClientRecord& record);

// Writes the report of a finished run and hands back the report's bytes, or the reason
// it could not be written.
using ReportWriter = std::function<Outcome<std::string>(const ScoringRun&, const ScoringTables&)>;

// Scores the current client of `data` and has the report written: reloads both data
// files of `programFolder`, scores the client (ScoreClient) and calls `writeReport`,
// whose bytes it returns, so viewing and printing never read the report back. A
// missing or malformed data file, or no valid current client, stops the run before the
// report writer is called, and the error says why.
Outcome<std::string> ScoreAndReport(const std::filesystem::path& programFolder, ClientData& data,
                                    const ReportWriter& writeReport);

// The same on tables already loaded, for several reports in a row: the data files are
// read once for the whole batch instead of once per client.
Outcome<std::string> ScoreAndReport(const ScoringTables& tables, ClientData& data,
                                    const ReportWriter& writeReport);

}  // namespace zelj
