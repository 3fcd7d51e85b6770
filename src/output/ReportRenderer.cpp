#include "ReportRenderer.h"

#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "output/printing/ReportText.h"
#include "platform/Cp1252.h"

namespace zelj {
namespace {

constexpr double kReportPointSize = 11.5;
constexpr double kTightestLinesPerInch = 8.0;

// The lines of a piece as drawn: the blank ones at its end only feed paper.
std::vector<QString> DrawnLines(const std::string& piece) {
    std::vector<QString> lines;
    for (const auto& line : PieceLines(piece)) {
        lines.push_back(QString::fromStdString(Cp1252ToUtf8(line)));
    }
    while (!lines.empty() && lines.back().trimmed().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace

QFont ReportFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(kReportPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).exactMatch()) {
        font.setFamily(QStringLiteral("Liberation Mono"));
    }
    return font;
}

bool RenderReports(QPagedPaintDevice& device, const std::vector<std::string>& reportTexts) {
    // Each report starts a page, and so does each of its pieces.
    std::vector<std::vector<QString>> pages;
    std::size_t longest = 1;
    for (const auto& text : reportTexts) {
        for (const auto& piece : SplitAtFormFeeds(text)) {
            pages.push_back(DrawnLines(piece));
            longest = std::max(longest, pages.back().size());
        }
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setFont(ReportFont());
    // The report writer counts some blocks shorter than they are, so a page can run a few
    // lines past 60: the lines close up (to 8 to the inch at most) to keep every page of
    // the report on one sheet.
    const double height = device.height();
    const double lineHeight = std::min(device.logicalDpiY() / kReportLinesPerInch,
                                       std::max(device.logicalDpiY() / kTightestLinesPerInch,
                                                height / static_cast<double>(longest)));
    const int linesPerPage = std::max(1, static_cast<int>(std::floor(height / lineHeight)));
    const int ascent = painter.fontMetrics().ascent();

    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            device.newPage();
        }
        int row = 0;
        for (const QString& line : pages[page]) {
            if (row == linesPerPage) {
                device.newPage();
                row = 0;
            }
            painter.drawText(QPointF(0, row * lineHeight + ascent), line);
            ++row;
        }
    }
    return painter.end();
}

}  // namespace zelj
