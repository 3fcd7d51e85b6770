#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AppState.h"

class QWidget;

namespace zelj {

// One screen as the screenshot command shows it: built over a sample state (eight
// invented clients on a scratch drive) and shown without being run. Each screen folder
// lists its own samples; the program gathers them.
struct ScreenSample {
    std::string name;  // the PNG's file name without ".png"
    std::function<std::unique_ptr<QWidget>(AppState& state)> make;
    // Optional: puts the shown screen into the moment to capture (focus, selection).
    std::function<void(QWidget& screen)> pose = nullptr;
};

}  // namespace zelj
