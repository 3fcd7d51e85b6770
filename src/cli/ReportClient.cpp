#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "OutputFile.h"
#include "ProgramHome.h"
#include "platform/FileAccess.h"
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
    CommandOutput written = CommandOutput::File;
    if (outOption) {
        writer = [&](const ScoringRun& run, const ScoringTables& tables) -> Outcome<std::string> {
            auto report = ComposeReport(run, tables, home);
            if (!report) {
                return report;
            }
            const auto output = WriteCommandOutput(
                *outOption, report.value(), ProgramFiles(home, contents->path.parent_path()), out);
            if (!output) {
                return output.error();
            }
            written = output.value();
            return report;
        };
    }
    const auto reported = ScoreAndReport(home, data, writer);
    if (!reported) {
        err << "zelj-cli: no report written: " << reported.error().message << "\n";
        return 1;
    }
    // The file written is named, unless the report went to a stream that the name would
    // be appended to.
    if (written == CommandOutput::File) {
        out << (outOption ? std::filesystem::path(*outOption) : ReportFilePath(home)).string()
            << "\n";
    }
    return 0;
}

}  // namespace zelj::cli
