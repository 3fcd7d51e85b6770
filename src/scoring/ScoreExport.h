#pragma once

#include <filesystem>
#include <string>

#include "store/ClientData.h"

namespace zelj {

// Every client's scores as CSV (RFC 4180: CR LF line ends, fields quoted where they
// hold a comma, a quote or a line end), for a spreadsheet or another program. A header
// row, then one row per client in slot order: slot, name, test date, the raw score and
// the percentile of each of the 13 scales by code, and an error column. A client that
// cannot be scored (a data file of the program folder missing or malformed) is a row
// with its error and empty scores; the export itself goes on. Text is UTF-8.
std::string ScoresCsv(const std::filesystem::path& programFolder, const ClientData& data);

}  // namespace zelj
