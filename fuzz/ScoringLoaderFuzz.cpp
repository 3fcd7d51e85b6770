// Feeds arbitrary bytes to the scoring data loader. The input is the scoring key file,
// a NUL byte and the report text file. Whatever the bytes, loading must end in tables or
// in an error, never in a crash; tables that load must score clients without a crash
// and with every percentile in 0..100.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view key = input.substr(0, split);
    const std::string_view report =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const auto tables = zelj::ParseScoringTables(key, report);
    if (!tables) {
        return 0;
    }
    for (zelj::ClientRecord record : zelj::fuzz::SampleClients()) {
        zelj::fuzz::CheckPercentiles(zelj::ScoreClient(tables.value(), record));
    }
    return 0;
}
