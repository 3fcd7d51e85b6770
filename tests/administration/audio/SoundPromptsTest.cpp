/*
 * Plays wave files through SDL's disk driver and checks the written output to test SoundPrompts.
 * Each test writes tones of one constant sample value, plays them with real-time pauses, then
 * counts those values in the output file. From the counts it can tell whether a sound played, was
 * cut short, was played whole or was replaced. Without a working driver, sound stays off and every
 * call is still accepted.
 */
#include "administration/audio/SoundPrompts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "administration/audio/SdlAudioDevice.h"
#include "support/PlayedSamples.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::PlayedSamples;
using testing::TempFolder;
using testing::WriteBytes;

// Sample rate written into every header, so kRate samples last one second of playback.
constexpr int kRate = 22050;

// Appends the low `size` bytes of `value`, least significant first; for example 0x1234 with size 2
// appends 0x34 then 0x12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A mono 16-bit wave file of `count` samples all of `value`, so the played sound can be
// told apart from others and from silence in the device's output.
void WriteTone(const std::filesystem::path& path, std::int16_t value, int count) {
    // Two bytes per 16-bit mono sample.
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk and 8
    // of data chunk header, which makes 36, plus the samples.
    PutLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);  // PCM
    PutLittleEndian(wav, 1, 2);  // mono
    PutLittleEndian(wav, kRate, 4);
    // Byte rate is the sample rate times the two-byte block.
    PutLittleEndian(wav, kRate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, dataBytes, 4);
    for (int i = 0; i < count; ++i) {
        // The unsigned cast keeps the two's-complement bits, so negative values are written
        // correctly too.
        PutLittleEndian(wav, static_cast<std::uint16_t>(value), 2);
    }
    WriteBytes(path, wav);
}

// Tests sleep in real time because the disk driver writes samples only as fast as a sound card
// would play them.
void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// SDL's "disk" driver really plays: it writes the mixed output samples, at the pace of
// a sound card, into a file.
class DiskAudio : public ::testing::Test {
 protected:
    // Runs before each test constructs its SdlAudioDevice, so SDL picks up the disk driver and
    // this test's output path; overwrite is 1 so a value left by another test is replaced.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        std::filesystem::create_directories(sounds);
    }

    TempFolder root;
    std::filesystem::path output = root / "played.raw";
    // The same path that SoundFolder(root, "English") yields, as the last test checks.
    std::filesystem::path sounds = root / "zeljtest" / "SOUND" / "English";
};

TEST_F(DiskAudio, PlaysTheFileOfTheSoundFolderAndANewPlayCutsTheOldOneOff) {
    WriteTone(sounds / "Q001.wav", 1000, kRate * 2);  // two seconds
    WriteTone(sounds / "TRUE.wav", 2000, kRate / 5);  // a fifth of a second
    SdlAudioDevice device;
    SoundPrompts prompts(device, SoundFolder(root.path(), "English"));
    prompts.Prepare();
    ASSERT_TRUE(prompts.SoundOn());
    // The padded name still plays; the count check below needs samples of 1000, and nullopt means
    // Play reports nothing.
    EXPECT_EQ(prompts.Play("  Q001.wav "), std::nullopt);
    Wait(200);
    EXPECT_EQ(prompts.Play("TRUE.wav"), std::nullopt);
    // 700 ms is well past the 200 ms second tone, so that tone can finish before Close.
    Wait(700);
    prompts.Close();

    const auto samples = PlayedSamples(output);
    std::size_t first = 0;
    std::size_t second = 0;
    // Counts first-tone samples that come after any second-tone sample; zero proves the old sound
    // does not resume once cut off.
    std::size_t firstAfterSecond = 0;
    for (const auto sample : samples) {
        if (sample == 1000) {
            ++first;
            firstAfterSecond += second > 0 ? 1 : 0;
        } else if (sample == 2000) {
            ++second;
        }
    }
    EXPECT_GT(first, 0u);
    // Only about 200 ms of the two-second tone should appear, far below one second (kRate
    // samples).
    EXPECT_LT(first, static_cast<std::size_t>(kRate));  // cut off well before its end
    // The short tone must appear whole: kRate / 5 = 4410 samples.
    EXPECT_EQ(second, static_cast<std::size_t>(kRate / 5));
    EXPECT_EQ(firstAfterSecond, 0u);
}

TEST_F(DiskAudio, AMissingOrUnreadableFilePlaysNothingAndSaysNothing) {
    WriteBytes(sounds / "BROKEN.wav", "RIFF not a wave file");
    SdlAudioDevice device;
    SoundPrompts prompts(device, SoundFolder(root.path(), "English"));
    prompts.Prepare();
    ASSERT_TRUE(prompts.SoundOn());
    // A missing file, a bare extension, an empty name and a file that only starts like a RIFF file
    // all give nullopt, so no message is shown.
    for (const char* name : {"Q404.wav", ".wav", "", "BROKEN.wav"}) {
        EXPECT_EQ(prompts.Play(name), std::nullopt) << name;
    }
    Wait(150);
    prompts.Close();
    // Any non-zero sample means something was mixed into the silence.
    for (const auto sample : PlayedSamples(output)) {
        ASSERT_EQ(sample, 0);
    }
}

TEST_F(DiskAudio, StopEndsTheSoundAtOnce) {
    WriteTone(sounds / "Inst0.wav", 1500, kRate * 2);
    SdlAudioDevice device;
    SoundPrompts prompts(device, SoundFolder(root.path(), "English"));
    prompts.Prepare();
    EXPECT_EQ(prompts.Play("Inst0.wav"), std::nullopt);
    Wait(150);
    prompts.Stop();
    Wait(300);
    prompts.Close();
    std::size_t played = 0;
    for (const auto sample : PlayedSamples(output)) {
        played += sample == 1500 ? 1 : 0;
    }
    // More than zero shows the tone started; fewer than one second's worth shows Stop cut it short
    // after about 150 ms.
    EXPECT_GT(played, 0u);
    EXPECT_LT(played, static_cast<std::size_t>(kRate));
}

TEST(SoundOff, NoDeviceSwitchesSoundOffAndPlayDoesNothing) {
    TempFolder root;
    // An unknown driver name makes the device fail to open, which should switch sound off without
    // an error.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteTone(root / "Inst0.wav", 1000, 100);
    SdlAudioDevice device;
    // The folder is passed directly here, not built through SoundFolder.
    SoundPrompts prompts(device, root.path());
    prompts.Prepare();
    EXPECT_FALSE(prompts.SoundOn());
    EXPECT_EQ(prompts.Play("Inst0.wav"), std::nullopt);
    // Stop and Close must also be harmless while sound is off.
    prompts.Stop();
    prompts.Close();
}

// SoundFolder joins the root, "zeljtest", "SOUND" and the language name.
TEST(SoundFolder, IsTheLanguageFolderUnderZeljtestSound) {
    EXPECT_EQ(SoundFolder("/media/usb", "Spanish"),
              std::filesystem::path("/media/usb/zeljtest/SOUND/Spanish"));
}

}  // namespace
}  // namespace zelj
