#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Outcome.h"
#include "report/ParagraphFiles.h"
#include "scoring/ScoringTables.h"
#include "store/ClientData.h"

namespace zelj {

// The copy of the n-th report of a batch in the program folder: "temp1", "temp2", ...
// without extension. A batch overwrites the copies of the one before.
std::filesystem::path BatchCopyPath(const std::filesystem::path& programFolder, int n);

// The writing half of a batch of reports: each client is scored and its report written
// into its numbered copy and handed back as bytes, which the batch prints from memory;
// the copies are the batch's record on disk and are never read back. The scoring data
// files and the paragraph files are read once, by the first report, for the whole
// batch. The report file is written once, by Finish, with the last report: nothing
// reads it between two reports of a batch, and a file made per report would double
// the batch's time on the disk.
class BatchReportWriter {
 public:
    explicit BatchReportWriter(std::filesystem::path programFolder);

    // Makes `slot` the current client of `data`, scores it and writes its report into
    // the copy "temp<copyNumber>"; the report's bytes, or why not.
    Outcome<std::string> Write(ClientData& data, int slot, int copyNumber);

    // Leaves the report file as writing each report into it would have: holding the
    // last report written. Nothing to do when none was.
    Status Finish();

 private:
    std::filesystem::path folder_;
    std::filesystem::path reportFile_;
    std::optional<ScoringTables> tables_;
    ParagraphFiles paragraphs_;
    std::optional<std::string> last_;
};

}  // namespace zelj
