#include "ReportText.h"

#include "platform/FileAccess.h"

namespace zelj {

Outcome<std::string> ReadReportText(const std::filesystem::path& reportFile) {
    auto bytes = ReadWholeFile(reportFile);
    if (!bytes) {
        return bytes.error();
    }
    std::string text = std::move(bytes).value();
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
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
        if (end > start && piece[end - 1] == '\r') {
            --end;
        }
        lines.emplace_back(piece.substr(start, end - start));
        start = lineFeed + 1;
    }
}

}  // namespace zelj
