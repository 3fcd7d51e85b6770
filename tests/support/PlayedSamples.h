#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zelj::testing {

// The 16-bit samples SDL's "disk" audio driver wrote into `output` (SDL_DISKAUDIOFILE):
// what was really played, at the pace of a sound card.
std::vector<std::int16_t> PlayedSamples(const std::filesystem::path& output);

}  // namespace zelj::testing
