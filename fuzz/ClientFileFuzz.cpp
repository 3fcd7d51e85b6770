// Feeds arbitrary bytes to the client file reader as the DATA401.ZEL of a drive. Loading
// must end in a table or an error; every client loaded must score with percentiles in
// 0..100 and give a report, with the shipped data files, that holds only printable text
// within 80 columns, whatever its record holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fuzz = zelj::fuzz;
    const auto& drive = fuzz::ScratchFolder();
    fuzz::WriteFile(drive / "DATA401.ZEL",
                    std::string_view(reinterpret_cast<const char*>(data), size));
    zelj::ClientData table;
    const auto loaded = zelj::LoadAll(table, drive);
    if (!loaded) {
        return 0;
    }
    const auto expected = std::min<std::size_t>((size + 160) / 321, zelj::kMaxClients);
    if (static_cast<std::size_t>(table.ClientCount) != expected) {
        __builtin_trap();
    }
    // The first and the last client: enough to reach every field of a record.
    for (const int slot : {1, table.ClientCount}) {
        if (slot < 1) {
            continue;
        }
        zelj::ClientRecord record = table.ClientTable[static_cast<std::size_t>(slot)];
        const zelj::ScoringRun run = zelj::ScoreClient(fuzz::ShippedTables(), record);
        fuzz::CheckPercentiles(run);
        const auto report = zelj::ComposeReport(run, fuzz::ShippedTables(), fuzz::DataFolder());
        if (!report) {
            __builtin_trap();  // the shipped files hold every section a client can need
        }
        fuzz::CheckReport(report.value());
    }
    return 0;
}
