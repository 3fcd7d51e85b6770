// Feeds arbitrary bytes to the loader as the report text file, beside the shipped scoring
// key file. Whatever loads must give reports, with the shipped paragraph files, that hold
// only printable text; a long text runs on from the right column at 44 at the most.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/FileAccess.h"
#include "report/WriteReport.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fuzz = zelj::fuzz;
    static const std::string key =
        zelj::ReadWholeFile(fuzz::DataFolder() / zelj::kScoringKeyFileName).value();
    const auto tables =
        zelj::ParseScoringTables(key, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tables) {
        return 0;
    }
    for (zelj::ClientRecord record : fuzz::SampleClients()) {
        const zelj::ScoringRun run = zelj::ScoreClient(tables.value(), record);
        // Risk level names that the paragraph files lack stop the report with an error.
        if (const auto report = zelj::ComposeReport(run, tables.value(), fuzz::DataFolder())) {
            fuzz::CheckReport(report.value(), 43 + zelj::kLongestDataText);
        }
    }
    return 0;
}
