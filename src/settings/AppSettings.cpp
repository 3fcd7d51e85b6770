#include "AppSettings.h"

#include "ProfileFile.h"
#include "platform/AsciiText.h"

namespace zelj {
namespace {

constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kPathSection = "Path";
constexpr std::string_view kLargePrintTestKey = "LargePrintTest";

}  // namespace

bool ReadsAsTrue(std::string_view value) {
    return value.starts_with("Tru");
}

std::string AsPathSetting(std::string_view value) {
    // Cutting can leave a trailing blank, which is dropped like any other.
    return std::string(Trimmed(Trimmed(value).substr(0, AppSettings::kMaxPathLength)));
}

AppSettings::AppSettings(const std::filesystem::path& programFolder)
    : path_(programFolder / kFileName) {}

bool AppSettings::ReadBoolean(std::string_view key) const {
    return ReadsAsTrue(ReadProfileString(path_, kSettingsSection, key).value_or("True"));
}

Status AppSettings::WriteBoolean(std::string_view key, bool value) const {
    return WriteProfileString(path_, kSettingsSection, key, value ? "True" : "False");
}

bool AppSettings::LargePrintTest() const {
    return ReadsAsTrue(ReadProfileString(path_, kSettingsSection, kLargePrintTestKey).value_or(""));
}

Status AppSettings::WriteLargePrintTest(bool on) const {
    return WriteBoolean(kLargePrintTestKey, on);
}

std::string AppSettings::ReadPath(std::string_view key, std::string_view defaultValue) const {
    const auto value = ReadProfileString(path_, kPathSection, key);
    return AsPathSetting(value ? std::string_view(*value) : defaultValue);
}

Status AppSettings::WritePath(std::string_view key, std::string_view value) const {
    return WriteProfileString(path_, kPathSection, key, value);
}

}  // namespace zelj
