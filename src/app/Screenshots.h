#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AppState.h"

class QWidget;

namespace zelj {

// One screen as the screenshot command shows it: built over a sample state (eight
// invented clients on a scratch drive) and shown without being run.
struct ScreenSample {
    std::string name;  // the PNG's file name without ".png"
    std::function<std::unique_ptr<QWidget>(AppState& state)> make;
    // Optional: puts the shown screen into the moment to capture (focus, selection).
    std::function<void(QWidget& screen)> pose = nullptr;
};

// Every screen of the program; a new screen adds one line to the list in Screenshots.cpp.
std::vector<ScreenSample> ScreenSamples();

// Renders every sample to `folder`/<name>.png for review. Returns the number of files
// written; throws std::runtime_error when one cannot be written.
int RenderScreenshots(const std::filesystem::path& folder, std::ostream& log);

}  // namespace zelj
