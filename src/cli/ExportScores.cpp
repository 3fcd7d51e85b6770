#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "OutputFile.h"
#include "ProgramHome.h"
#include "scoring/ScoreExport.h"
#include "store/ClientFile.h"

namespace zelj::cli {

// Scores every client of a data drive with the data files of a program folder and
// writes their scores as CSV, one row per client: on standard output, or by the rules of
// every command's --out.
int ExportScores(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "out"});
    const std::filesystem::path home = ProgramHome(args, err);
    const auto outOption = OutOption(args);
    if (!IsProgramFolder(home, err)) {
        return 1;
    }
    const std::filesystem::path drive = args.Required("drive");
    const auto contents = ReadDrive(drive, err);
    if (!contents) {
        return 1;
    }
    ClientData data;
    FillTable(data, *contents, drive);
    const std::string csv = ScoresCsv(home, data);
    if (!outOption) {
        out << csv;  // standard output that cannot be written fails the run in main
        return 0;
    }
    const auto written =
        WriteCommandOutput(*outOption, csv, ProgramFiles(home, contents->path.parent_path()), out);
    if (!written) {
        err << "zelj-cli: no export written: " << written.error().message << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zelj::cli
