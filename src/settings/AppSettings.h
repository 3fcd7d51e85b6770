#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Outcome.h"

namespace zelj {

// The program's settings file "zelj.ini" in the program folder, with its reading rules:
// a boolean is true only when its value begins with "Tru" (exact case) and is "True"
// when absent; a path is trimmed and at most 49 characters long.
class AppSettings {
 public:
    static constexpr std::string_view kFileName = "zelj.ini";
    static constexpr std::size_t kMaxPathLength = 49;

    explicit AppSettings(const std::filesystem::path& programFolder);

    const std::filesystem::path& FilePath() const { return path_; }

    // Section "Settings".
    bool ReadBoolean(std::string_view key) const;
    Status WriteBoolean(std::string_view key, bool value) const;
    // Key "LargePrintTest": the onscreen test in large print. Unlike the other switches it
    // is off when absent, as the test's usual look is the normal print.
    bool LargePrintTest() const;
    Status WriteLargePrintTest(bool on) const;

    // Section "Path".
    std::string ReadPath(std::string_view key, std::string_view defaultValue) const;
    Status WritePath(std::string_view key, std::string_view value) const;

 private:
    std::filesystem::path path_;
};

// The boolean reading rule on its own: true when the text begins with "Tru".
bool ReadsAsTrue(std::string_view value);

// The path reading rule on its own: blanks trimmed, cut to 49 characters.
std::string AsPathSetting(std::string_view value);

}  // namespace zelj
