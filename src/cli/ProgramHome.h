#pragma once

#include <filesystem>
#include <iosfwd>

#include "Arguments.h"

namespace zelj::cli {

// The program folder a command works on: the one --home names, else the programs'
// default folder (beside the executable in a build; the user's own folder, seeded with
// the shipped data files, when installed). Notices of newer shipped files go to `err`.
// Throws std::runtime_error when the user's folder cannot be prepared.
std::filesystem::path ProgramHome(const Arguments& args, std::ostream& err);

}  // namespace zelj::cli
