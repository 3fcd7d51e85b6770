#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"

namespace zelj {

// Reports (report file texts) as the bytes of one PDF, drawn by the renderer of the
// printer on US Letter pages, so the PDF is what the paper would be.
Outcome<std::string> DrawReportsAsPdf(const std::vector<std::string>& reportTexts);

// Writes the PDF bytes to the file, replaced as one step only once they are all there.
Status WritePdfFile(const std::filesystem::path& pdfFile, std::string_view pdf);

// Draws the reports into one PDF file.
Status SaveReportsAsPdf(const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts);

// The chosen name with ".pdf" added when it has no such ending.
std::filesystem::path WithPdfSuffix(std::filesystem::path file);

}  // namespace zelj
