// Loading the demonstration data files and scoring a full disk of 51 clients.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientData.h"

namespace {

// `ZELJ_DATA_DIR` is a build-time macro naming the folder of the demonstration data files.
const std::filesystem::path kDataFolder = ZELJ_DATA_DIR;

// 51 invented clients with answers, court history and identification spread over every
// code, the same on every run.
std::vector<zelj::ClientRecord> FullDisk() {
    // A linear congruential generator with a fixed seed makes the disk the same on every run.
    // `(seed >> 16) % range` always lies in `0..range-1`; for example, `next(3)` is 0, 1 or 2.
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    // All `kMaxClients` records are generated; each gets the same name, "Client".
    std::vector<zelj::ClientRecord> disk(zelj::kMaxClients);
    for (zelj::ClientRecord& record : disk) {
        record.Set(zelj::Field::ClientName, "Client");
        record.Set(zelj::Field::Gender, std::to_string(next(3)));
        record.Set(zelj::Field::Race, std::to_string(next(7)));
        for (int item = 1; item <= zelj::kTestItemCount; ++item) {
            // Items up to `kSection1End` get codes `'0'`..`'2'`, and later items get `'0'`..`'4'`.
            const std::uint32_t answers = item <= zelj::kSection1End ? 3 : 5;
            record.SetResponse(item, static_cast<char>('0' + next(answers)));
        }
        // Each of the 12 court-count fields gets a count from 0 to 11.
        for (int slot = 1; slot <= 12; ++slot) {
            record.Set(zelj::CourtCountField(slot), std::to_string(next(12)));
        }
        // Unlike the other fields, these two draw 0, 1 or 2.
        record.Set(zelj::Field::SexOffender, std::to_string(next(3)));
        record.Set(zelj::Field::RequiredTreatment, std::to_string(next(3)));
    }
    return disk;
}

// On failure the benchmark is marked skipped and default-constructed tables are returned, so
// callers always get a value.
zelj::ScoringTables LoadOrFail(benchmark::State& state) {
    auto tables = zelj::LoadScoringTables(kDataFolder);
    if (!tables) {
        state.SkipWithError(tables.error().message.c_str());
        return {};
    }
    return std::move(tables).value();
}

void LoadTables(benchmark::State& state) {
    for (auto _ : state) {
        // Each iteration reads the data files from disk and parses them.
        benchmark::DoNotOptimize(LoadOrFail(state));
    }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMicrosecond);

void ParseTablesInMemory(benchmark::State& state) {
    // Both files are read once, outside the loop, so the timed work is parsing alone.
    const auto key = zelj::ReadWholeFile(kDataFolder / "ZELjB.TXT");
    const auto report = zelj::ReadWholeFile(kDataFolder / "ZELRPT.TXT");
    if (!key || !report) {
        state.SkipWithError("demonstration data files missing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelj::ParseScoringTables(key.value(), report.value()));
    }
}
BENCHMARK(ParseTablesInMemory)->Unit(benchmark::kMicrosecond);

void ScoreOneClient(benchmark::State& state) {
    const zelj::ScoringTables tables = LoadOrFail(state);
    // Only the first generated client is scored.
    zelj::ClientRecord record = FullDisk().front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelj::ScoreClient(tables, record));
    }
}
BENCHMARK(ScoreOneClient)->Unit(benchmark::kMicrosecond);

// Printing every report: the tables are reloaded for each client, as every run does.
void ScoreFullDiskReloadingTables(benchmark::State& state) {
    zelj::ClientData data;
    const auto disk = FullDisk();
    // The client table is used from index 1, so the disk is copied starting at slot 1 and slot 0
    // is left as it was.
    std::copy(disk.begin(), disk.end(), data.ClientTable.begin() + 1);
    data.ClientCount = zelj::kMaxClients;
    // This writer keeps the scale results alive and returns an empty report, so no report
    // composing or writing is timed.
    const zelj::ReportWriter keep = [](const zelj::ScoringRun& run, const zelj::ScoringTables&) {
        benchmark::DoNotOptimize(run.ScaleResults);
        return zelj::Outcome<std::string>(std::string());
    };
    for (auto _ : state) {
        for (int client = 1; client <= zelj::kMaxClients; ++client) {
            data.CurrentClient = client;
            if (!zelj::ScoreAndReport(kDataFolder, data, keep).ok()) {
                state.SkipWithError("scoring failed");
                return;
            }
        }
    }
    // Items processed are clients, so the rate reads as clients per second.
    state.SetItemsProcessed(state.iterations() * zelj::kMaxClients);
}
BENCHMARK(ScoreFullDiskReloadingTables)->Unit(benchmark::kMillisecond);

// The tables loaded once, then all 51 clients scored.
void LoadOnceScoreFullDisk(benchmark::State& state) {
    auto disk = FullDisk();
    for (auto _ : state) {
        // The tables are loaded inside the loop, so each iteration times one load plus 51
        // scorings, against 51 loads in the benchmark before.
        const zelj::ScoringTables tables = LoadOrFail(state);
        for (zelj::ClientRecord& record : disk) {
            benchmark::DoNotOptimize(zelj::ScoreClient(tables, record));
        }
    }
    state.SetItemsProcessed(state.iterations() * zelj::kMaxClients);
}
BENCHMARK(LoadOnceScoreFullDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
