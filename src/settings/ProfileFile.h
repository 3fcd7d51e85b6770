#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"

namespace zelj {

// A profile (ini) file: "[section]" lines and "key=value" lines, with comments and
// blank lines kept as they are. Sections and keys match without regard to letter case.
class ProfileFile {
 public:
    // A missing file is an empty profile; a file that exists but cannot be read is an
    // error, so that a later write never replaces settings it could not see.
    static Outcome<ProfileFile> Load(const std::filesystem::path& path);
    static ProfileFile Parse(std::string_view text);

    // The value with surrounding blanks removed; nullopt when the key is absent.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Sets the key, replacing its line or adding it at the end of its section (the
    // section is added at the end of the file when absent). Other lines stay as they were.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

 private:
    struct Location {
        std::optional<std::size_t> sectionLine;  // the "[section]" line
        std::size_t sectionEnd = 0;              // one past its last non-blank line
        std::optional<std::size_t> keyLine;
    };
    Location Find(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string lineEnd_ = "\r\n";
    bool endsWithLineEnd_ = true;
};

// Reads one key of the file at `path`; nullopt when the file or key is absent or unreadable.
std::optional<std::string> ReadProfileString(const std::filesystem::path& path,
                                             std::string_view section, std::string_view key);

// Writes one key into the file at `path`, keeping the rest of the file, and replaces
// the file as one step.
Status WriteProfileString(const std::filesystem::path& path, std::string_view section,
                          std::string_view key, std::string_view value);

}  // namespace zelj
