#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace zelj {

// The files of a program folder and a data drive that no output may replace: the client
// file, the scoring and report text files, the paragraph files, the question bank, the
// paragraph-variant counter, zelj.ini, the journal of a test under way and the copies of
// refused journals. A file counts by identity (a symlink or another name of the same
// file included) and, since the program finds its files whatever the letter case, by
// its name in its folder in any case.
class ProgramFiles {
 public:
    // An empty drive adds none of its own.
    ProgramFiles(std::filesystem::path programFolder, std::filesystem::path drive);

    // The program file that writing to `target` would replace, symlinks followed;
    // nullopt when it replaces none.
    std::optional<std::filesystem::path> ReplacedBy(const std::filesystem::path& target) const;

    // Every program file by its path, whether it exists or not.
    std::vector<std::filesystem::path> Files() const;

 private:
    std::optional<std::filesystem::path> Replaces(const std::filesystem::path& target) const;

    std::filesystem::path programFolder_;
    std::filesystem::path drive_;
};

}  // namespace zelj
