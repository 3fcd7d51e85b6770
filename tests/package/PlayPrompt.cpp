// Plays one spoken prompt of a program folder as the onscreen test finds it (the sound
// folder from the folder's zelj.ini, else the folder itself; the language's folder of
// it) and tells how much of it the audio output played. Run with SDL's "disk" driver,
// which writes the played samples into SDL_DISKAUDIOFILE: the installed package's
// prompts are checked by ear-equivalent, not by their names alone.
//
// usage: play_prompt PROGRAM_FOLDER LANGUAGE FILE
// Exit 0 and "played N samples" when sound reached the output, 1 when none did.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "administration/audio/SdlAudioDevice.h"
#include "administration/audio/SoundPrompts.h"
#include "settings/AppSettings.h"
#include "support/PlayedSamples.h"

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
    const auto played = std::ranges::count_if(zelj::testing::PlayedSamples(output),
                                              [](std::int16_t sample) { return sample != 0; });
    std::cout << "played " << played << " samples of " << (prompts.Folder() / argv[3]).string()
              << "\n";
    return played > 0 ? 0 : 1;
}
