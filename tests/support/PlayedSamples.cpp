/*
 * Copies the bytes of the output file into 16-bit samples in the machine's byte order.
 */
#include "PlayedSamples.h"

#include <cstring>
#include <string>

#include "TempFolder.h"

namespace zelj::testing {

std::vector<std::int16_t> PlayedSamples(const std::filesystem::path& output) {
    const std::string bytes = ReadBytes(output);
    // An odd last byte is dropped, so 7 bytes give 3 samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

}  // namespace zelj::testing
