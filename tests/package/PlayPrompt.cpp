// Plays one spoken prompt of a program folder as the onscreen test finds it (the sound
// folder from the folder's zelj.ini, else the folder itself; the language's folder of
// it) and tells how much of it the audio output played. Run with SDL's "disk" driver,
// which writes the played samples into SDL_DISKAUDIOFILE: the installed package's
// prompts are checked by ear-equivalent, not by their names alone.
//
// usage: play_prompt PROGRAM_FOLDER LANGUAGE FILE
// Exit 0 and "played N samples" when sound reached the output, 1 when none did.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "administration/audio/SdlAudioDevice.h"
#include "administration/audio/SoundPrompts.h"
#include "settings/AppSettings.h"

namespace {

std::size_t SoundingSamples(const std::filesystem::path& output) {
    std::ifstream in(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    std::size_t sounding = 0;
    for (const auto sample : samples) {
        sounding += sample != 0 ? 1 : 0;
    }
    return sounding;
}

}  // namespace

int main(int argc, char** argv) {
    const char* output = std::getenv("SDL_DISKAUDIOFILE");
    if (argc != 4 || output == nullptr) {
        std::cerr << "usage: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=OUT play_prompt "
                     "PROGRAM_FOLDER LANGUAGE FILE\n";
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    const zelj::AppSettings settings(programFolder);
    zelj::SdlAudioDevice device;
    zelj::SoundPrompts prompts(
        device, zelj::SoundFolder(settings.SoundFolder(programFolder.string()), argv[2]));
    prompts.Prepare();
    if (!prompts.SoundOn()) {
        std::cerr << "play_prompt: no audio output\n";
        return 1;
    }
    if (const auto failed = prompts.Play(argv[3])) {
        std::cerr << "play_prompt: " << *failed << "\n";
        return 1;
    }
    // The disk driver plays at the pace of a sound card: half a second of the prompt.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    prompts.Close();
    const std::size_t played = SoundingSamples(output);
    std::cout << "played " << played << " samples of " << (prompts.Folder() / argv[3]).string()
              << "\n";
    return played > 0 ? 0 : 1;
}
