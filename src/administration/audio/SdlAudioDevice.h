#pragma once

#include <cstdint>

#include "AudioDevice.h"

namespace zelj {

// The audio output on SDL2: one device opened for 16-bit mono at 22050 Hz (SDL converts
// to what the hardware takes), each file converted to that format and queued. Playing
// another file or stopping drops what is still queued, so the old sound ends at once.
// SDL's driver choice applies (SDL_AUDIODRIVER); with no device the output stays closed.
class SdlAudioDevice : public AudioDevice {
 public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open() override;
    std::optional<std::string> Play(const std::filesystem::path& file) override;
    void Stop() override;
    void Close() override;

 private:
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
};

}  // namespace zelj
