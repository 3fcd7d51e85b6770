/*
 * Reads and writes the program's settings in zelj.ini in the program folder, under the sections
 * Settings, Path and Security. Each getter goes through ReadText, which reloads the file on every
 * call through ReadProfileString, so a file that cannot be read looks like an absent key. Each
 * setter rewrites the file through WriteProfileString, one key per write. Booleans follow
 * ReadsAsTrue and paths follow AsPathSetting. SetPrinter and StoredSecretCode load the whole
 * ProfileFile themselves, so that three keys go in one write and a read failure is reported.
 */
#include "AppSettings.h"

#include <charconv>

#include "ProfileFile.h"
#include "platform/AsciiText.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kPathSection = "Path";
constexpr std::string_view kSecuritySection = "Security";

}  // namespace

bool ReadsAsTrue(std::string_view value) {
    // This is a case-sensitive prefix test: "True" and "Truthy" read true, while "true", "TRUE",
    // "1" and "Yes" read false.
    return value.starts_with("Tru");
}

std::string AsPathSetting(std::string_view value) {
    return std::string(Trimmed(value));
}

AppSettings::AppSettings(const std::filesystem::path& programFolder)
    : path_(programFolder / kFileName) {}

bool AppSettings::NumLockAlwaysOn() const {
    // NumLock is true when absent, through ReadBoolean's default.
    return ReadBoolean("NumLock");
}

Status AppSettings::SetNumLockAlwaysOn(bool on) const {
    return WriteBoolean("NumLock", on);
}

bool AppSettings::PrintToDosPort() const {
    // A folder where the route was never chosen prints to the system's printer, which
    // every machine has, rather than to a port that most lack.
    return ReadBoolean("PrintDOS", false);
}

Status AppSettings::SetPrintToDosPort(bool on) const {
    return WriteBoolean("PrintDOS", on);
}

std::string AppSettings::DistributorCode() const {
    return ReadText(kSettingsSection, "DistributorCode").value_or("");
}

std::optional<std::filesystem::path> AppSettings::PrinterPort() const {
    const auto port = ReadText(kSettingsSection, "PrinterPort");
    // An empty value counts as unset, the same as an absent key.
    if (!port || port->empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(*port);
}

PrinterSetup AppSettings::Printer() const {
    PrinterSetup setup;
    setup.printer = ReadText(kSettingsSection, "PrinterName").value_or("");
    setup.paper = ReadText(kSettingsSection, "PaperSize").value_or("");
    const std::string copies = ReadText(kSettingsSection, "Copies").value_or("");
    int count = 0;
    // The text must parse whole to a number of at least 1: "3" gives 3 copies, while "", "0", "-2"
    // and "3x" each give 1.
    const auto [end, error] = std::from_chars(copies.data(), copies.data() + copies.size(), count);
    setup.copies =
        error == std::errc() && end == copies.data() + copies.size() && count >= 1 ? count : 1;
    return setup;
}

Status AppSettings::SetPrinter(const PrinterSetup& setup) const {
    // One file write for the three keys, so the choice is kept whole or not at all.
    auto profile = ProfileFile::Load(path_);
    if (!profile) {
        return profile.error();
    }
    ProfileFile file = std::move(profile).value();
    file.Set(kSettingsSection, "PrinterName", setup.printer);
    file.Set(kSettingsSection, "PaperSize", setup.paper);
    file.Set(kSettingsSection, "Copies", std::to_string(setup.copies));
    return ReplaceFile(path_, file.Text(), Durability::Flushed);
}

bool AppSettings::LargePrintTest() const {
    return ReadBoolean("LargePrintTest", false);
}

Status AppSettings::SetLargePrintTest(bool on) const {
    return WriteBoolean("LargePrintTest", on);
}

std::string AppSettings::DataDrive(std::string_view whenAbsent) const {
    return ReadPath("FilePath", whenAbsent);
}

Status AppSettings::SetDataDrive(const std::filesystem::path& drive) const {
    return WriteProfileString(path_, kPathSection, "FilePath", drive.string());
}

std::string AppSettings::SoundFolder(std::string_view whenAbsent) const {
    return ReadPath("SndPath", whenAbsent);
}

Outcome<std::optional<std::string>> AppSettings::StoredSecretCode() const {
    // Read through the whole file rather than the forgiving key reader: a file that
    // cannot be read must not look like one without a code.
    const auto profile = ProfileFile::Load(path_);
    if (!profile) {
        return profile.error();
    }
    // Read gives nullopt when the section or key is absent, so "no code" and "unreadable file"
    // stay distinct outcomes.
    return profile.value().Read(kSecuritySection, "SecretCode");
}

Status AppSettings::SetStoredSecretCode(std::string_view stored) const {
    return WriteProfileString(path_, kSecuritySection, "SecretCode", stored);
}

bool AppSettings::ReadBoolean(std::string_view key, bool whenAbsent) const {
    const auto value = ReadText(kSettingsSection, key);
    // A present but empty value reads false rather than whenAbsent, because "" does not begin with
    // "Tru".
    return value ? ReadsAsTrue(*value) : whenAbsent;
}

Status AppSettings::WriteBoolean(std::string_view key, bool value) const {
    // These exact spellings read back through ReadsAsTrue as true and false.
    return WriteProfileString(path_, kSettingsSection, key, value ? "True" : "False");
}

std::optional<std::string> AppSettings::ReadText(std::string_view section,
                                                 std::string_view key) const {
    return ReadProfileString(path_, section, key);
}

std::string AppSettings::ReadPath(std::string_view key, std::string_view whenAbsent) const {
    const auto value = ReadText(kPathSection, key);
    // An absent key falls back to whenAbsent, which is trimmed as well; a present empty value
    // stays empty, which DataDrive treats as no drive remembered.
    return AsPathSetting(value ? std::string_view(*value) : whenAbsent);
}

}  // namespace zelj
