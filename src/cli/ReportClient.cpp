#include <charconv>
#include <ostream>
#include <string>
#include <system_error>

#include "Commands.h"
#include "platform/FileAccess.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

namespace {

int ClientNumber(const std::string& text) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("--client takes a client number, not \"" + text + "\"");
    }
    return number;
}

}  // namespace

// Scores one client of a data drive with the data files of a program folder and writes
// the client's report, replacing the report file only once the whole report is ready.
int ReportClient(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "client", "out"});
    const std::filesystem::path home = args.Required("home");
    const std::filesystem::path drive = args.Required("drive");
    const int client = ClientNumber(args.Required("client"));
    std::error_code ec;
    if (!std::filesystem::is_directory(home, ec)) {
        err << "zelj-cli: the program folder " << home.string() << " does not exist\n";
        return 1;
    }
    if (!std::filesystem::is_directory(drive, ec)) {
        err << "zelj-cli: the drive folder " << drive.string() << " does not exist\n";
        return 1;
    }
    // Reading must not create a client data file on the drive, as loading for the
    // screens does.
    if (!FindIgnoringCase(drive, kClientFileName)) {
        err << "zelj-cli: no client data file " << kClientFileName << " in " << drive.string()
            << "\n";
        return 1;
    }
    ClientData data;
    if (const auto loaded = LoadAll(data, drive); !loaded) {
        err << "zelj-cli: " << loaded.error().message << "\n";
        return 1;
    }
    if (client < 1 || client > data.ClientCount) {
        err << "zelj-cli: there is no client " << client << " on " << drive.string() << " ("
            << data.ClientCount << " clients)\n";
        return 1;
    }
    data.CurrentClient = client;
    const auto optionalOut = args.Optional("out");
    const std::filesystem::path reportPath =
        optionalOut ? std::filesystem::path(*optionalOut) : ReportFilePath(home);
    const Status written = ScoreAndReport(home, data, ReportWriterFor(home, reportPath));
    if (!written) {
        err << "zelj-cli: no report written: " << written.error().message << "\n";
        return 1;
    }
    out << reportPath.string() << "\n";
    return 0;
}

}  // namespace zelj::cli
