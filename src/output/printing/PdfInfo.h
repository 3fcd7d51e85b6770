#pragma once

#include <string>
#include <string_view>

namespace zelj {

// What a PDF says of itself in its document information (what `pdfinfo` shows).
struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string creator;
};

// The PDF with `info` as its document information, added as an update at its end (a
// new information dictionary, its cross-reference section and a trailer pointing back
// to the one before), so the pages and their offsets stay as they were drawn. The texts
// are ASCII. A text that is not a PDF with a cross-reference table comes back unchanged.
std::string WithDocumentInfo(std::string pdf, const PdfDocumentInfo& info);

}  // namespace zelj
