#include "ScoreAndReport.h"

#include <string>

#include "LoadScoringTables.h"
#include "ScoringSteps.h"

namespace zelj {

ScoringRun ScoreClient(const ScoringTables& tables, ClientRecord& record) {
    ScoringRun run;
    run.ReportTables = InitReportTables();
    LoadClientForScoring(record, run);
    ComputeRawScores(tables, run);
    ComputePercentiles(tables, run);
    ApplyAdmissionFloors(tables, run);
    return run;
}

Status ScoreAndReport(const std::filesystem::path& programFolder, ClientData& data,
                      const ReportWriter& writeReport) {
    if (data.CurrentClient < 1 || data.CurrentClient > data.ClientCount) {
        return FileError{FileErrorKind::Other,
                         "there is no client " + std::to_string(data.CurrentClient) + " to score"};
    }
    const auto tables = LoadScoringTables(programFolder);
    if (!tables) {
        return tables.error();
    }
    const ScoringRun run = ScoreClient(tables.value(), data.Current());
    return writeReport(run, tables.value());
}

}  // namespace zelj
