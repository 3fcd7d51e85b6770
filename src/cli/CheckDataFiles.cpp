#include <ostream>

#include "Commands.h"
#include "DriveInput.h"
#include "ProgramHome.h"
#include "questionbank/BankCheck.h"
#include "report/DataFilesCheck.h"

namespace zelj::cli {
namespace {

// The question bank the onscreen test reads: a bank that fails its check cannot give a
// test and is a failure; items whose answers do not fit their section are warnings. A
// program folder without a bank still scores and takes answer sheets: a warning.
void CheckBank(const std::filesystem::path& home, std::vector<std::string>& warnings,
               std::vector<std::string>& failures) {
    const auto bank = QuestionBank::OpenInFolder(home);
    if (!bank) {
        auto& list = bank.error().kind == FileErrorKind::NotFound ? warnings : failures;
        list.push_back(bank.error().message + "; the test cannot be given on the computer");
        return;
    }
    const std::string file = bank.value().path().filename().string() + " ";
    const BankCheck check = CheckQuestionBank(bank.value());
    for (const BankFinding& warning : check.warnings) {
        warnings.push_back(file + Describe(warning));
    }
    for (const BankFinding& error : check.errors) {
        failures.push_back(file + Describe(error));
    }
}

}  // namespace

// Reads the program folder's data files as a scoring run does, and its question bank as
// the onscreen test does, and prints one line per warning on `out`; a file that does not
// load, or a bank that fails its check, is named on `err` and makes the status 1.
// Warnings alone leave it 0: the files still score and the bank still gives the test.
int CheckDataFiles(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home"});
    const std::filesystem::path home = ProgramHome(args, err);
    if (!IsProgramFolder(home, err)) {
        return 1;
    }
    const DataCheck check = zelj::CheckDataFiles(home);
    std::vector<std::string> bankWarnings;
    std::vector<std::string> failures = check.failures;
    CheckBank(home, bankWarnings, failures);
    for (const CheckWarning& warning : check.warnings) {
        out << WarningLine(warning) << "\n";
    }
    for (const std::string& warning : bankWarnings) {
        out << warning << "\n";
    }
    for (const std::string& failure : failures) {
        err << "zelj-cli: " << failure << "\n";
    }
    return failures.empty() ? 0 : 1;
}

}  // namespace zelj::cli
