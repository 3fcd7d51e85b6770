/*
 * Scores one client and prints its scale results as JSON. The client number is parsed before the
 * folder and drive are checked. The slot is checked against the drive's client file, and the
 * scoring tables are loaded only after that, so each failure is one line on `err` and status 1.
 */
#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "ProgramHome.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

namespace {

void PrintJson(int client, const ScoringRun& run, std::ostream& out) {
    out << "{\"client\": " << client << ", \"scales\": [";
    // Scales are numbered from 1, so ScaleResults[0] is never printed; the separator goes before
    // every object except the first.
    for (int s = 1; s <= kScaleCount; ++s) {
        const ScaleResult& result = run.ScaleResults[s];
        out << (s > 1 ? ", " : "") << "{\"id\": " << s << ", \"code\": \"" << ScaleCode(s)
            << "\", \"raw\": " << result.RawPoints << ", \"omitted\": " << result.OmittedCount
            << ", \"point_items\": " << result.PointItemCount
            << ", \"percentile\": " << result.Percentile << "}";
    }
    out << "]}\n";
}

}  // namespace

// Scores one client of a data drive with the data files of a program folder and prints
// the thirteen scale results as one JSON object.
int Score(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "client"});
    const std::filesystem::path home = ProgramHome(args, err);
    const int client = ClientNumber(args);
    if (!IsProgramFolder(home, err)) {
        return 1;
    }
    const auto contents = ReadDrive(args.Required("drive"), err);
    if (!contents || !IsClientOf(client, *contents, err)) {
        return 1;
    }
    const auto tables = LoadScoringTables(home);
    if (!tables) {
        err << "zelj-cli: " << tables.error().message << "\n";
        return 1;
    }
    // IsClientOf has ensured 1 <= client <= size, so client 3 is index 2.
    ClientRecord record = contents->records[static_cast<std::size_t>(client - 1)];
    PrintJson(client, ScoreClient(tables.value(), record), out);
    return 0;
}

}  // namespace zelj::cli
