#pragma once

#include <QFont>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace zelj {

// The report's face on paper and on screen: "Courier New" at 11.5 points, or its metric
// twin Liberation Mono where Courier New is not installed, so every column stays where
// the report writer put it.
QFont ReportFont();

// Lines per inch on paper: the 80-column report is laid out for 6 lines to the inch;
// pages longer than a sheet at that spacing are set closer.
inline constexpr double kReportLinesPerInch = 6.0;

// Draws reports (the report file's text, Windows-1252, without its final character) on
// the pages of `device`: each report starts on a new page, and each of its pieces
// between form feeds too. The lines close up so the longest piece fits a sheet; a piece
// longer still goes on over the next one, as a printer does with a full page. Blank
// lines at the end of a piece never make a page of their own. The one renderer of the printer, the
// preview and the PDF files. False when the device could not be painted on (a printer that refused
// the job).
bool RenderReports(QPagedPaintDevice& device, const std::vector<std::string>& reportTexts);

}  // namespace zelj
