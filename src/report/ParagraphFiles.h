#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelj {

// Lines of a paragraph section are printed as they stand, indented 7; a line of 70
// characters ends at column 77, a longer one runs on. Longer than this, a line is taken
// for a damaged file and refused.
inline constexpr std::size_t kLongestParagraphLine = 1000;

// A line of a paragraph file and its 1-based line number.
struct NumberedLine {
    int number = 0;
    std::string_view text;
};

// The per-scale paragraph files of the program folder ("ZELVA.TXT" ... "ZELDG.TXT").
// A file is a list of sections, each opened by a line holding only its label
// ("LOW", "MEDIUM-HIGH", ...) and closed by a line "END"; text outside sections is
// ignored. Files are Windows-1252 with CR LF or LF line ends, and each is read once
// per object: once per report, or once for a whole batch of reports.
class ParagraphFiles {
 public:
    explicit ParagraphFiles(std::filesystem::path folder);

    // The lines of the first section `label` of the file, as written. Throws
    // ReportFailure when the file is missing or unreadable, has no such section, ends
    // before the section's "END", or holds a line longer than kLongestParagraphLine.
    std::vector<std::string_view> Section(std::string_view fileName, std::string_view label);
    // The same lines with their line numbers in the file.
    std::vector<NumberedLine> NumberedSection(std::string_view fileName, std::string_view label);

 private:
    const std::vector<std::string>& Lines(std::string_view fileName);

    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::string>, std::less<>> files_;
};

// The text split at its line ends (LF, with an optional CR before it).
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace zelj
