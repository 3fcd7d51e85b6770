#pragma once

#include <QPageSize>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"
#include "ui/AppState.h"

namespace zelj {

// Reports (report file texts) drawn into one PDF in memory by the renderer of the
// printer on pages of `paper`, so the PDF is what the paper would be; its bytes, or why
// it could not be drawn. The document says it comes from ZEL-J (author and creator).
Outcome<std::string> ReportsAsPdf(const std::vector<std::string>& reportTexts,
                                  const QPageSize& paper);

// The save dialog of a PDF: in the data drive's folder with today's report name
// suggested; the name chosen gets ".pdf" when it has no such ending.
std::optional<std::filesystem::path> ChoosePdfFile(AppState& state, const std::string& title);

// Writes PDF bytes to a file the user chose, replaced as one step only once they are all
// there, by the rule of every saved output: never over a program file, a new file
// readable by its owner alone.
Status WritePdfFile(const AppState& state, const std::filesystem::path& pdfFile,
                    std::string_view pdf);

// Draws the reports into one PDF file written by WritePdfFile.
Status SaveReportsAsPdf(const AppState& state, const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts, const QPageSize& paper);

// The chosen name with ".pdf" added when it has no such ending.
std::filesystem::path WithPdfSuffix(std::filesystem::path file);

}  // namespace zelj
