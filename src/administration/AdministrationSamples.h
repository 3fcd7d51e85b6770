#pragma once

#include <vector>

#include "ui/ScreenSample.h"

namespace zelj {

// The screens of the onscreen test for the screenshot command: the language choice and
// the presentation's instructions and items, in English and Spanish, over the question
// bank beside the program.
std::vector<ScreenSample> AdministrationSamples();

}  // namespace zelj
