#include <ostream>

#include "Commands.h"
#include "DriveInput.h"
#include "ProgramHome.h"
#include "report/DataFilesCheck.h"

namespace zelj::cli {

// Reads the program folder's data files as a scoring run does and prints one line per
// warning on `out`; a file that does not load is named on `err` with the loader's
// message and makes the status 1. Warnings alone leave it 0: the files still score.
int CheckDataFiles(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home"});
    const std::filesystem::path home = ProgramHome(args, err);
    if (!IsProgramFolder(home, err)) {
        return 1;
    }
    const DataCheck check = zelj::CheckDataFiles(home);
    for (const CheckWarning& warning : check.warnings) {
        out << WarningLine(warning) << "\n";
    }
    for (const std::string& failure : check.failures) {
        err << "zelj-cli: " << failure << "\n";
    }
    return check.failures.empty() ? 0 : 1;
}

}  // namespace zelj::cli
