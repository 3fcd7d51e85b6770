/*
 * Finds the default paper name, first from the environment and otherwise from a settings file.
 */
#include "SystemPaper.h"

#include <cstdlib>
#include <sstream>

#include "platform/AsciiText.h"
#include "platform/FileAccess.h"

namespace zelj {

std::optional<std::string> SystemPaperName(const std::filesystem::path& papersizeFile) {
    // A variable that is empty or only spaces and tabs falls through to the file; one in use comes
    // back trimmed.
    if (const char* variable = std::getenv("PAPERSIZE");
        variable != nullptr && !Trimmed(variable).empty()) {
        return std::string(Trimmed(variable));
    }
    // A few lines at most; anything longer is not a paper setting.
    const auto text = ReadWholeFile(papersizeFile, 4096);
    // A missing, unreadable or non-regular file, or one over 4096 bytes, gives nullopt.
    if (!text) {
        return std::nullopt;
    }
    std::istringstream lines(text.value());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        // Blank lines are skipped; "# a4" is a comment, while "a4 # x" gives "a4".
        if (words >> word && !word.starts_with('#')) {
            return word;
        }
    }
    return std::nullopt;
}

}  // namespace zelj
