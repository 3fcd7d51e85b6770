// Feeds arbitrary bytes to the scoring data loader. The input is the scoring key file,
// a NUL byte and the report text file. Whatever the bytes, loading must end in tables or
// in an error, never in a crash; tables that load must score clients without a crash
// and with every percentile in 0..100.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"

namespace {

zelj::ClientRecord ClientAnswering(char first, int step, const char* court) {
    zelj::ClientRecord record;
    for (int item = 1; item <= zelj::kTestItemCount; ++item) {
        record.SetResponse(item, static_cast<char>(first + (item * step) % 5));
    }
    for (int slot = 1; slot <= 12; ++slot) {
        record.Set(zelj::CourtCountField(slot), court);
    }
    record.Set(zelj::Field::SexOffender, "1");
    record.Set(zelj::Field::Gender, court);
    record.Set(zelj::Field::Race, court + 1);
    return record;
}

}  // namespace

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
    const zelj::ClientRecord clients[] = {
        ClientAnswering('0', 0, " "),  // nothing answered
        ClientAnswering('1', 0, "N"),  // True to everything
        ClientAnswering('0', 1, "3"),  // every code in turn, including 4
        ClientAnswering('0', 3, "12"),
    };
    for (zelj::ClientRecord record : clients) {
        const zelj::ScoringRun run = zelj::ScoreClient(tables.value(), record);
        for (const zelj::ScaleResult& result : run.ScaleResults) {
            if (result.Percentile < 0 || result.Percentile > 100) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
