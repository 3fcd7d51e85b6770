#pragma once

#include <iosfwd>

#include "Arguments.h"

namespace zelj::cli {

// Each command writes its result to `out` and returns the exit status; failures are
// one line on `err` and a non-zero status.
int ListClients(const Arguments& args, std::ostream& out, std::ostream& err);
int SetSecretCode(const Arguments& args, std::ostream& out, std::ostream& err);
int ReportClient(const Arguments& args, std::ostream& out, std::ostream& err);
int Score(const Arguments& args, std::ostream& out, std::ostream& err);
int ExportScores(const Arguments& args, std::ostream& out, std::ostream& err);
int CheckDataFiles(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zelj::cli
