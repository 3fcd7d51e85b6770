#pragma once

#include <vector>

#include "ui/ScreenSample.h"

namespace zelj {

// The screenshot samples of the Secret Code prompt, supervisor options and the about
// screen, in the moments worth reviewing.
std::vector<ScreenSample> DialogSamples();

}  // namespace zelj
