#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Outcome.h"

namespace zelj {

// Writes reports (report file texts) into one PDF file, drawn by the renderer of the
// printer on US Letter pages, so the PDF is what the paper would be. The file is
// replaced only once the whole PDF is written.
Status SaveReportsAsPdf(const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts);

// The chosen name with ".pdf" added when it has no such ending.
std::filesystem::path WithPdfSuffix(std::filesystem::path file);

}  // namespace zelj
