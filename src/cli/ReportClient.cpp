#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "OutputFile.h"
#include "platform/FileAccess.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

// Scores one client of a data drive with the data files of a program folder and writes
// the client's report, replacing the report file only once the whole report is ready.
int ReportClient(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "client", "out"});
    const std::filesystem::path home = args.Required("home");
    const int client = ClientNumber(args);
    const auto outOption = OutOption(args);
    if (!IsProgramFolder(home, err)) {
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
    ReportWriter writer = ReportWriterFor(home, ReportFilePath(home));
    if (outOption) {
        writer = [&](const ScoringRun& run, const ScoringTables& tables) -> Status {
            const auto report = ComposeReport(run, tables, home);
            if (!report) {
                return report.error();
            }
            return WriteOutputFile(*outOption, report.value(),
                                   ProgramDataFiles(home, contents->path.parent_path()), out);
        };
    }
    const Status written = ScoreAndReport(home, data, writer);
    if (!written) {
        err << "zelj-cli: no report written: " << written.error().message << "\n";
        return 1;
    }
    if (outOption != "-") {
        out << (outOption ? std::filesystem::path(*outOption) : ReportFilePath(home)).string()
            << "\n";
    }
    return 0;
}

}  // namespace zelj::cli
