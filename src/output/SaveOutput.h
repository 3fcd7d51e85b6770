#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Outcome.h"
#include "programfiles/ProgramFiles.h"
#include "ui/AppState.h"

namespace zelj {

// The folder a save dialog opens in: the data drive's, where a supervisor keeps what
// belongs to the clients, else the user's documents folder.
std::filesystem::path SaveStartFolder(const AppState& state);

// "<what> <yyyy-mm-dd>.<extension>" for today: the name a save dialog suggests.
std::string SuggestedFileName(const AppState& state, std::string_view what,
                              std::string_view extension);

// The program's own files for this run: those of the program folder and of the data
// drive in use, which no saved output may replace.
ProgramFiles ProgramFilesOf(const AppState& state);

// Writes an output the user chose in a save dialog by the rule of every front end
// (WriteOutputFile): never over a program file; a new file readable by its owner alone.
Status SaveOutput(const AppState& state, const std::filesystem::path& file, std::string_view bytes);

}  // namespace zelj
