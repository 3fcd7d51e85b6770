#include <ostream>
#include <string>
#include <system_error>

#include "Commands.h"
#include "DriveInput.h"
#include "ProgramHome.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

// Scores one client of a data drive with the data files of a program folder and writes
// the client's report, replacing the report file only once the whole report is ready.
int ReportClient(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "client", "out"});
    const std::filesystem::path home = ProgramHome(args, err);
    const int client = ClientNumber(args);
    std::error_code ec;
    if (!std::filesystem::is_directory(home, ec)) {
        err << "zelj-cli: the program folder " << home.string() << " does not exist\n";
        return 1;
    }
    const std::filesystem::path drive = args.Required("drive");
    const auto contents = ReadDrive(drive, err);
    if (!contents || !IsClientOf(client, *contents, err)) {
        return 1;
    }
    ClientData data;
    FillTable(data, *contents, drive);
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
