#include <charconv>
#include <ostream>
#include <string>
#include <system_error>

#include "Commands.h"
#include "platform/FileAccess.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

namespace {

int ClientNumber(const std::string& text) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--client needs a client number, not \"" + text + "\"");
    }
    return number;
}

void PrintJson(int client, const ScoringRun& run, std::ostream& out) {
    out << "{\"client\": " << client << ", \"scales\": [";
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
    const std::filesystem::path home = args.Required("home");
    const std::filesystem::path drive = args.Required("drive");
    const int client = ClientNumber(args.Required("client"));
    std::error_code ec;
    if (!std::filesystem::is_directory(drive, ec)) {
        err << "zelj-cli: the drive folder " << drive.string() << " does not exist\n";
        return 1;
    }
    if (!FindIgnoringCase(drive, kClientFileName)) {
        err << "zelj-cli: no client data file " << kClientFileName << " in " << drive.string()
            << "\n";
        return 1;
    }
    const auto contents = ReadClientFile(drive);
    if (!contents) {
        err << "zelj-cli: " << contents.error().message << "\n";
        return 1;
    }
    const auto& records = contents.value().records;
    if (client < 1 || client > static_cast<int>(records.size())) {
        err << "zelj-cli: there is no client " << client << " in " << drive.string()
            << "; its client numbers are 1 to " << records.size() << "\n";
        return 1;
    }
    const auto tables = LoadScoringTables(home);
    if (!tables) {
        err << "zelj-cli: " << tables.error().message << "\n";
        return 1;
    }
    ClientRecord record = records[static_cast<std::size_t>(client - 1)];
    PrintJson(client, ScoreClient(tables.value(), record), out);
    return 0;
}

}  // namespace zelj::cli
