#include "ReportRenderer.h"

#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "platform/Cp1252.h"
#include "platform/printing/ReportText.h"

namespace zelj {
namespace {

constexpr double kReportPointSize = 11.5;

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
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setFont(ReportFont());
    const double lineHeight = device.logicalDpiY() / kReportLinesPerInch;
    const int linesPerPage =
        std::max(1, static_cast<int>(std::floor(device.height() / lineHeight)));
    const int ascent = painter.fontMetrics().ascent();

    bool firstPage = true;
    for (const auto& text : reportTexts) {
        for (const auto& piece : SplitAtFormFeeds(text)) {
            if (!firstPage) {
                device.newPage();
            }
            firstPage = false;
            int row = 0;
            for (const QString& line : DrawnLines(piece)) {
                if (row == linesPerPage) {
                    device.newPage();
                    row = 0;
                }
                painter.drawText(QPointF(0, row * lineHeight + ascent), line);
                ++row;
            }
        }
    }
    return painter.end();
}

}  // namespace zelj
