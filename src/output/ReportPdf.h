#pragma once

#include <QPageSize>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Outcome.h"

namespace zelj {

// Reports (report file texts) drawn into one PDF in memory by the renderer of the
// printer on pages of `paper`, so the PDF is what the paper would be; its bytes, or why
// it could not be drawn. The document says it comes from ZEL-J (author and creator).
Outcome<std::string> ReportsAsPdf(const std::vector<std::string>& reportTexts,
                                  const QPageSize& paper);

// Writes the PDF of the reports into `pdfFile`, replacing it only once the whole PDF
// is written. A new file is its owner's alone: it holds client reports.
Status SaveReportsAsPdf(const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts, const QPageSize& paper);

// The chosen name with ".pdf" added when it has no such ending.
std::filesystem::path WithPdfSuffix(std::filesystem::path file);

}  // namespace zelj
