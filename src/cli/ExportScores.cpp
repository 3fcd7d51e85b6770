#include <fstream>
#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "ProgramHome.h"
#include "platform/FileAccess.h"
#include "scoring/ScoreExport.h"
#include "store/ClientFile.h"

namespace zelj::cli {
namespace {

// Where the export goes: standard output without --out, otherwise the file, replaced
// only once the whole export is written. False after one line on `err` when it cannot be.
bool WriteExport(const std::optional<std::string>& outPath, const std::string& csv,
                 std::ostream& out, std::ostream& err) {
    if (!outPath) {
        out << csv;
        return out.good();
    }
    if (const Status written = ReplaceFile(*outPath, csv); !written) {
        err << "zelj-cli: no export written: " << written.error().message << "\n";
        return false;
    }
    return true;
}

}  // namespace

// Scores every client of a data drive with the data files of a program folder and
// writes their scores as CSV, one row per client.
int ExportScores(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home", "drive", "out"});
    const std::filesystem::path home = ProgramHome(args, err);
    std::error_code ec;
    if (!std::filesystem::is_directory(home, ec)) {
        err << "zelj-cli: the program folder " << home.string() << " does not exist\n";
        return 1;
    }
    const std::filesystem::path drive = args.Required("drive");
    const auto contents = ReadDrive(drive, err);
    if (!contents) {
        return 1;
    }
    ClientData data;
    FillTable(data, *contents, drive);
    return WriteExport(args.Optional("out"), ScoresCsv(home, data), out, err) ? 0 : 1;
}

}  // namespace zelj::cli
