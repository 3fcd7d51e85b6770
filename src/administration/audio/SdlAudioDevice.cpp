#include "SdlAudioDevice.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace zelj {
namespace {

constexpr int kSampleRate = 22050;

struct WavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open() {
    if (device_ != 0) {
        return true;
    }
    // Audio brings up SDL's event handling, which would otherwise take SIGINT and SIGTERM
    // over and turn them into events nobody reads: the program could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::optional<std::string> SdlAudioDevice::Play(const std::filesystem::path& file) {
    if (device_ == 0) {
        return std::nullopt;
    }
    Stop();
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &raw, &length) == nullptr) {
        return std::nullopt;  // unreadable or not a wave file: skipped like a missing one
    }
    const std::unique_ptr<Uint8, WavFree> wav(raw);
    SDL_AudioCVT convert;
    const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq,
                                         AUDIO_S16SYS, 1, kSampleRate);
    if (needed < 0) {
        return std::nullopt;  // a sample format SDL cannot convert: skipped
    }
    std::vector<Uint8> samples(static_cast<std::size_t>(length) *
                               static_cast<std::size_t>(convert.len_mult));
    SDL_memcpy(samples.data(), wav.get(), length);
    convert.buf = samples.data();
    convert.len = static_cast<int>(length);
    if (needed > 0 && SDL_ConvertAudio(&convert) != 0) {
        return std::string(SDL_GetError());
    }
    const auto converted = needed > 0 ? static_cast<Uint32>(convert.len_cvt) : length;
    if (SDL_QueueAudio(device_, samples.data(), converted) != 0) {
        return std::string(SDL_GetError());
    }
    return std::nullopt;
}

void SdlAudioDevice::Stop() {
    if (device_ != 0) {
        SDL_ClearQueuedAudio(device_);
    }
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace zelj
