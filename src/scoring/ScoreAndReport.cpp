/*
 * Scores the current client and hands the run to a report writer, either after loading both data
 * files from the program folder or on tables already loaded. ScoreClient builds each run from a
 * fresh value, so nothing carries over between clients.
 */
#include "ScoreAndReport.h"

#include <string>

#include "LoadScoringTables.h"
#include "ScoringSteps.h"

namespace zelj {

ScoringRun ScoreClient(const ScoringTables& tables, ClientRecord& record) {
    ScoringRun run;
    run.ReportTables = InitReportTables();
    LoadClientForScoring(record, run);
    // The order matters: each step reads what the earlier ones left in run, so percentiles need
    // the raw scores, and the admission floors come last so they can only raise the final
    // percentiles.
    ComputeRawScores(tables, run);
    ComputePercentiles(tables, run);
    ApplyAdmissionFloors(tables, run);
    return run;
}

namespace {

Status HasCurrentClient(const ClientData& data) {
    if (data.CurrentClient < 1 || data.CurrentClient > data.ClientCount) {
        return FileError{FileErrorKind::Other,
                         "there is no client " + std::to_string(data.CurrentClient) + " to score"};
    }
    return Success();
}

}  // namespace

Outcome<std::string> ScoreAndReport(const std::filesystem::path& programFolder, ClientData& data,
                                    const ReportWriter& writeReport) {
    // Checked before the tables are loaded, so a missing client is reported without reading the
    // data files.
    if (const Status client = HasCurrentClient(data); !client) {
        return client.error();
    }
    const auto tables = LoadScoringTables(programFolder);
    if (!tables) {
        return tables.error();
    }
    return ScoreAndReport(tables.value(), data, writeReport);
}

Outcome<std::string> ScoreAndReport(const ScoringTables& tables, ClientData& data,
                                    const ReportWriter& writeReport) {
    if (const Status client = HasCurrentClient(data); !client) {
        return client.error();
    }
    const ScoringRun run = ScoreClient(tables, data.Current());
    return writeReport(run, tables);
}

}  // namespace zelj
