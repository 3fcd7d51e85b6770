#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "PrinterSetup.h"
#include "platform/Outcome.h"

namespace zelj {

// The program's settings file "zelj.ini" in the program folder. Every setting has its
// own reader and writer here, so the keys, their sections and their reading rules are
// written down once: a boolean is true only when its value begins with "Tru" (exact
// case) and is "True" when absent, but for PrintDOS; a path is trimmed and otherwise read whole,
// since on this platform it names a folder (a stick under /media/<user>/<label>/... is often longer
// than 50 characters), not a drive letter; only the system's own path limit bounds it, where the
// path is used.
class AppSettings {
 public:
    static constexpr std::string_view kFileName = "zelj.ini";

    explicit AppSettings(const std::filesystem::path& programFolder);

    const std::filesystem::path& FilePath() const { return path_; }

    // [Settings] NumLock: keep the Num Lock key on.
    bool NumLockAlwaysOn() const;
    Status SetNumLockAlwaysOn(bool on) const;

    // [Settings] LargePrintTest: the onscreen test in large print; off when absent, as
    // the test's usual look is the normal print.
    bool LargePrintTest() const;
    Status SetLargePrintTest(bool on) const;

    // [Settings] PrintDOS: print by copying the report to the printer port; false when
    // absent.
    bool PrintToDosPort() const;
    Status SetPrintToDosPort(bool on) const;

    // [Settings] DistributorCode: "b" shows the maker's branding; empty when absent.
    std::string DistributorCode() const;

    // [Settings] PrinterPort: the device of the port route; nullopt when absent or empty.
    std::optional<std::filesystem::path> PrinterPort() const;

    // [Settings] PrinterName, PaperSize, Copies: the printer route's queue, paper and
    // copies as chosen in "Printer..."; empty names and one copy when absent.
    PrinterSetup Printer() const;
    Status SetPrinter(const PrinterSetup& setup) const;

    // [Path] FilePath: the data drive, or `whenAbsent`. An empty value means no drive
    // is remembered.
    std::string DataDrive(std::string_view whenAbsent) const;
    Status SetDataDrive(const std::filesystem::path& drive) const;

    // [Path] SndPath: the folder under which the spoken prompts lie, or `whenAbsent`.
    std::string SoundFolder(std::string_view whenAbsent) const;

    // [Security] SecretCode: the stored hash of the Secret Code, nullopt when none is
    // set. A settings file that exists but cannot be read is an error.
    Outcome<std::optional<std::string>> StoredSecretCode() const;
    Status SetStoredSecretCode(std::string_view stored) const;

 private:
    bool ReadBoolean(std::string_view key, bool whenAbsent = true) const;
    Status WriteBoolean(std::string_view key, bool value) const;
    std::optional<std::string> ReadText(std::string_view section, std::string_view key) const;
    std::string ReadPath(std::string_view key, std::string_view whenAbsent) const;

    std::filesystem::path path_;
};

// The boolean reading rule on its own: true when the text begins with "Tru".
bool ReadsAsTrue(std::string_view value);

// The path reading rule on its own: leading and trailing blanks dropped, nothing cut.
std::string AsPathSetting(std::string_view value);

}  // namespace zelj
