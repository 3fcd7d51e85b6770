#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zelj {

// A wave-audio output: opens once, plays one file at a time without waiting for it to
// end, stops, closes. Implemented on SDL2 (SdlAudioDevice); the prompts of the test
// (SoundPrompts) are written against this alone.
class AudioDevice {
 public:
    virtual ~AudioDevice() = default;

    // Readies the output; false when there is no usable device.
    virtual bool Open() = 0;
    // Starts playing the wave file, cutting off whatever still plays, and returns at
    // once. A file that cannot be read or is no wave file it can play is skipped
    // silently; any other failure comes back as a description.
    virtual std::optional<std::string> Play(const std::filesystem::path& file) = 0;
    // Ends whatever plays.
    virtual void Stop() = 0;
    // Stops and releases the output; Open may be called again.
    virtual void Close() = 0;
};

}  // namespace zelj
