/*
 * Turns the report file's bytes into the text the viewer and the printer use, and cuts that text
 * into pages at form feeds and each page into lines.
 */
#include "ReportText.h"

namespace zelj {

std::string ReportTextOf(std::string_view reportBytes) {
    if (!reportBytes.empty()) {
        // Drops the last byte whatever it is; empty bytes give empty text.
        reportBytes.remove_suffix(1);
    }
    return std::string(reportBytes);
}

std::vector<std::string> SplitAtFormFeeds(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t formFeed = text.find(kFormFeed, start);
        if (formFeed == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, formFeed - start));
        // "a\fb\f" gives "a", "b" and "".
        start = formFeed + 1;
    }
}

std::vector<std::string> PieceLines(std::string_view piece) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t lineFeed = piece.find('\n', start);
        if (lineFeed == std::string_view::npos) {
            lines.emplace_back(piece.substr(start));
            return lines;
        }
        std::size_t end = lineFeed;
        // Only a CR right before the LF is dropped: "ab\r\n" gives "ab" and then "", while "a\rb"
        // stays one line.
        if (end > start && piece[end - 1] == '\r') {
            --end;
        }
        lines.emplace_back(piece.substr(start, end - start));
        start = lineFeed + 1;
    }
}

}  // namespace zelj
