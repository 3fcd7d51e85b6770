// Feeds arbitrary bytes to the settings file reader as zelj.ini. Reading never fails;
// a key that is set reads back, after the file is written and read again, as set, and
// the rest of the file is kept.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/AppSettings.h"
#include "settings/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zelj::ProfileFile file = zelj::ProfileFile::Parse(text);
    const auto path = file.Read("Path", "FilePath");
    // A path setting is read whole, only trimmed: reading it again changes nothing.
    if (path && zelj::AsPathSetting(zelj::AsPathSetting(*path)) != zelj::AsPathSetting(*path)) {
        __builtin_trap();
    }
    const auto numLock = file.Read("Settings", "NumLock");
    const auto sound = file.Read("Path", "SndPath");
    file.Set("Security", "SecretCode", "pbkdf2$salt=1$hash");
    const zelj::ProfileFile again = zelj::ProfileFile::Parse(file.Text());
    if (again.Read("Security", "SecretCode") != "pbkdf2$salt=1$hash" ||
        again.Read("Settings", "NumLock") != numLock || again.Read("Path", "SndPath") != sound) {
        __builtin_trap();
    }
    return 0;
}
