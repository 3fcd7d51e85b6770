#pragma once

#include <vector>

#include "ui/ScreenSample.h"

namespace zelj {

// The screenshot samples of the report viewer, the print selection screen and the
// progress of a batch.
std::vector<ScreenSample> OutputSamples();

}  // namespace zelj
