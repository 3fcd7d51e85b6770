/*
 * Reads the per-scale paragraph files and hands out the lines of a labelled section. Lines loads a
 * file on first use, splits it into lines and stores them in files_ under the name asked for, so
 * later requests for that name reuse them. NumberedSection scans those lines for the label and
 * collects the lines up to END; Section keeps only their text. Each failure is thrown as a
 * ReportFailure carrying a FileError. A file that fails is not stored, so it is read again on the
 * next request.
 */
#include "ParagraphFiles.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ReportFailure.h"
#include "platform/AsciiText.h"
#include "platform/FileAccess.h"

namespace zelj {

namespace {

// A paragraph file holds six sections of lines of about 70 characters: a few
// kilobytes. The limit only keeps a wrong file from filling the memory.
constexpr std::uint64_t kParagraphFileLimit = 256u << 10;

}  // namespace

ParagraphFiles::ParagraphFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

// A final line without a line end is kept, a text ending in LF yields no empty last line, and an
// empty text yields no lines. For example, "A\r\n\r\nEND" gives "A", "" and "END".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

const std::vector<std::string>& ParagraphFiles::Lines(std::string_view fileName) {
    // The map's transparent comparator lets a string_view name be looked up without building a
    // string first.
    if (const auto known = files_.find(fileName); known != files_.end()) {
        return known->second;
    }
    const auto path = FindIgnoringCase(folder_, fileName);
    if (!path) {
        throw ReportFailure(
            FileError{FileErrorKind::NotFound, "the paragraph file " + std::string(fileName) +
                                                   " is missing from " + folder_.string()});
    }
    auto bytes = ReadWholeFile(*path, kParagraphFileLimit);
    if (!bytes) {
        throw ReportFailure(bytes.error());
    }
    // References into a std::map stay valid across later inserts, so the returned lines, and the
    // views NumberedSection makes of them, last as long as this object.
    return files_.emplace(std::string(fileName), SplitLines(WithoutByteOrderMark(bytes.value())))
        .first->second;
}

std::vector<std::string_view> ParagraphFiles::Section(std::string_view fileName,
                                                      std::string_view label) {
    std::vector<std::string_view> texts;
    for (const auto& line : NumberedSection(fileName, label)) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<NumberedLine> ParagraphFiles::NumberedSection(std::string_view fileName,
                                                          std::string_view label) {
    const auto& lines = Lines(fileName);
    // Only a line equal to the label byte for byte opens a section, so a label with trailing
    // blanks or different case is not found; the first match wins.
    auto line = std::find(lines.begin(), lines.end(), label);
    if (line == lines.end()) {
        throw ReportFailure(
            FileError{FileErrorKind::Other, "the paragraph file " + std::string(fileName) +
                                                " has no section \"" + std::string(label) + "\""});
    }
    std::vector<NumberedLine> section;
    for (++line; line != lines.end() && *line != "END"; ++line) {
        // Numbers count the lines SplitLines produced, starting at 1 for the file's first line,
        // and are used only in messages and NumberedLine.
        const int number = static_cast<int>(line - lines.begin()) + 1;
        if (line->size() > kLongestParagraphLine) {
            // A longer line is printed as it stands; one this long is no paragraph text.
            throw ReportFailure(
                FileError{FileErrorKind::Other, "the paragraph file " + std::string(fileName) +
                                                    " line " + std::to_string(number) + " holds " +
                                                    std::to_string(line->size()) +
                                                    " characters; a paragraph line has at most " +
                                                    std::to_string(kLongestParagraphLine)});
        }
        section.push_back(NumberedLine{number, *line});
    }
    if (line == lines.end()) {
        throw ReportFailure(
            FileError{FileErrorKind::Other, "the paragraph file " + std::string(fileName) +
                                                " ends inside section \"" + std::string(label) +
                                                "\" (no END line)"});
    }
    return section;
}

}  // namespace zelj
