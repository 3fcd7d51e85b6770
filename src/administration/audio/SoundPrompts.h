#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "AudioDevice.h"

namespace zelj {

// The folder of a language's wave files: <sound path>/zeljtest/SOUND/<language>/.
std::filesystem::path SoundFolder(const std::filesystem::path& soundPath,
                                  std::string_view language);

// The spoken prompts of the onscreen test: instructions, statements and answers read
// from wave files of the sound folder. A test without sound files runs exactly like one
// with them: missing files play nothing and say nothing, and a test whose audio output
// cannot be opened runs without sound.
class SoundPrompts {
 public:
    SoundPrompts(AudioDevice& device, std::filesystem::path folder);
    ~SoundPrompts();
    SoundPrompts(const SoundPrompts&) = delete;
    SoundPrompts& operator=(const SoundPrompts&) = delete;

    // Opens the output; sound stays off for the rest of the test when it cannot.
    void Prepare();
    bool SoundOn() const { return soundOn_; }

    // Plays the named file of the sound folder (blanks around the name ignored), cutting
    // off what still plays. Nothing is played with sound off, for an empty name or a file
    // that is not there. A failure other than an unreadable file comes back as the text
    // the user is shown.
    std::optional<std::string> Play(std::string_view fileName);
    void Stop();
    // Releases the output; done when the test closes.
    void Close();

    const std::filesystem::path& Folder() const { return folder_; }

 private:
    AudioDevice& device_;
    std::filesystem::path folder_;
    bool soundOn_ = false;
    bool open_ = false;
};

}  // namespace zelj
