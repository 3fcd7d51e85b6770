#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "ui/ScreenSample.h"

namespace zelj {

// Every screen of the program; a new screen adds one line to the list in Screenshots.cpp.
std::vector<ScreenSample> ScreenSamples();

// Renders every sample to `folder`/<name>.png for review. Returns the number of files
// written; throws std::runtime_error when one cannot be written.
int RenderScreenshots(const std::filesystem::path& folder, std::ostream& log);

}  // namespace zelj
