// Feeds arbitrary bytes to the report as every scale's paragraph file, with the shipped
// scoring files. A report is written or stops with an error naming the file; one that is
// written holds only printable text, its paragraph lines indented 7 as long as they are.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "report/ParagraphFiles.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fuzz = zelj::fuzz;
    const auto& folder = fuzz::ScratchFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string_view name : zelj::InitReportTables().ScaleFileNames) {
        fuzz::WriteFile(folder / name, bytes);
    }
    for (zelj::ClientRecord record : fuzz::SampleClients()) {
        const zelj::ScoringRun run = zelj::ScoreClient(fuzz::ShippedTables(), record);
        if (const auto report = zelj::ComposeReport(run, fuzz::ShippedTables(), folder)) {
            fuzz::CheckReport(report.value(), 7 + zelj::kLongestParagraphLine);
        }
    }
    return 0;
}
