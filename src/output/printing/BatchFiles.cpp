/*
 * Writes a batch of client reports. The first Write loads the scoring tables and keeps them for
 * the rest of the batch. Each Write then scores the chosen slot, stores its report in a numbered
 * copy and remembers it. Finish writes the last remembered report into the report file and forgets
 * it, so Finish after no successful Write does nothing.
 */
#include "BatchFiles.h"

#include <string>

#include "platform/FileAccess.h"
#include "report/WriteReport.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"

namespace zelj {

std::filesystem::path BatchCopyPath(const std::filesystem::path& programFolder, int n) {
    // For "/prog" and n = 3 this gives "/prog/temp3". n is not checked, so 0 gives "temp0".
    return programFolder / ("temp" + std::to_string(n));
}

BatchReportWriter::BatchReportWriter(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)),
      reportFile_(ReportFilePath(folder_)),
      paragraphs_(folder_) {}

Outcome<std::string> BatchReportWriter::Write(ClientData& data, int slot, int copyNumber) {
    // A failed load leaves tables_ empty, so the next Write tries the load again.
    if (!tables_) {
        auto loaded = LoadScoringTables(folder_);
        if (!loaded) {
            return loaded.error();
        }
        tables_.emplace(std::move(loaded).value());
    }
    // The caller's data keeps this slot as its current client after the call, even when scoring or
    // the copy fails.
    data.CurrentClient = slot;
    auto report =
        ScoreAndReport(*tables_, data, [this](const ScoringRun& run, const ScoringTables& tables) {
            return ComposeReport(run, tables, paragraphs_);
        });
    if (!report) {
        return report;
    }
    // The copies hold client reports and are made afresh for every batch: private to
    // their owner, and not flushed, which would only slow the batch down.
    if (const Status copied =
            ReplaceFile(BatchCopyPath(folder_, copyNumber), report.value(), Durability::Unflushed);
        !copied) {
        return copied.error();
    }
    // A report is kept for Finish only once its copy is on disk. A failed Write leaves the report
    // before it as the one Finish writes.
    last_ = report.value();
    return report;
}

Status BatchReportWriter::Finish() {
    if (!last_) {
        return Success();
    }
    const auto written = WriteReportFile(std::move(*last_), reportFile_);
    // Cleared even when the write fails, so a second Finish returns Success without writing.
    last_.reset();
    if (!written) {
        return written.error();
    }
    return Success();
}

}  // namespace zelj
