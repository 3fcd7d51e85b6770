/*
 * Plays the test's spoken prompts from wave files in a language folder through an AudioDevice.
 * Prepare opens the device; soundOn_ decides whether anything plays, while open_ records that the
 * device must be stopped and closed.
 */
#include "SoundPrompts.h"

#include <system_error>
#include <utility>

#include "platform/AsciiText.h"

namespace zelj {

std::filesystem::path SoundFolder(const std::filesystem::path& soundPath,
                                  std::string_view language) {
    // For example, "/media/cd" and "Spanish" give /media/cd/zeljtest/SOUND/Spanish.
    return soundPath / "zeljtest" / "SOUND" / std::string(language);
}

SoundPrompts::SoundPrompts(AudioDevice& device, std::filesystem::path folder)
    : device_(device), folder_(std::move(folder)) {}

SoundPrompts::~SoundPrompts() {
    Close();
}

void SoundPrompts::Prepare() {
    open_ = device_.Open();
    soundOn_ = open_;
}

std::optional<std::string> SoundPrompts::Play(std::string_view fileName) {
    if (!soundOn_) {
        return std::nullopt;
    }
    // Stopping first means even an empty name or a missing file silences the previous prompt.
    device_.Stop();
    const std::string name(Trimmed(fileName));
    if (name.empty()) {
        return std::nullopt;
    }
    const auto path = folder_ / name;
    std::error_code error;
    // A missing file, or one whose status cannot be read, is skipped without a message.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return device_.Play(path);
}

void SoundPrompts::Stop() {
    if (open_) {
        device_.Stop();
    }
}

void SoundPrompts::Close() {
    // Closing clears both flags, so a second Close, such as the one in the destructor, does
    // nothing.
    if (open_) {
        device_.Close();
        open_ = false;
        soundOn_ = false;
    }
}

}  // namespace zelj
