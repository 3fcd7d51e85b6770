#pragma once

#include <filesystem>

namespace zelj {

// Runs the program on `programFolder` until the user leaves it; returns the exit status.
int RunProgram(const std::filesystem::path& programFolder);

}  // namespace zelj
