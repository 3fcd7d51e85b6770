/*
 * Adds document information to a finished PDF as an incremental update. WithDocumentInfo finds the
 * last trailer and startxref. It reads /Size, /Root and the previous cross-reference offset
 * through NumberAfter. It then appends an information object, a one-entry cross-reference section
 * and a new trailer whose /Prev points back. Literal escapes each text for the object.
 */
#include "PdfInfo.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace zelj {
namespace {

// The number after `key` in the text from `from` on: "/Size 12" gives 12.
std::optional<long> NumberAfter(std::string_view text, std::string_view key, std::size_t from) {
    // The search starts at `from`, so with the trailer's offset only keys after the last trailer
    // count.
    const std::size_t at = text.find(key, from);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t start = at + key.size();
    // Only spaces, CR and LF are skipped; a tab before the number gives nullopt.
    while (start < text.size() &&
           (text[start] == ' ' || text[start] == '\n' || text[start] == '\r')) {
        ++start;
    }
    long value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + start) {
        return std::nullopt;
    }
    return value;
}

// A PDF literal string: parentheses and backslashes escaped.
std::string Literal(std::string_view text) {
    std::string literal = "(";
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + ")";
}

}  // namespace

std::string WithDocumentInfo(std::string pdf, const PdfDocumentInfo& info) {
    // rfind takes the last trailer and startxref, those of the newest update. The startxref must
    // follow the trailer, as it does at a file's end.
    const std::size_t trailer = pdf.rfind("trailer");
    const std::size_t startxref = pdf.rfind("startxref");
    if (trailer == std::string::npos || startxref == std::string::npos || startxref < trailer) {
        return pdf;
    }
    const auto size = NumberAfter(pdf, "/Size", trailer);
    const auto root = NumberAfter(pdf, "/Root", trailer);
    const auto previous = NumberAfter(pdf, "startxref", startxref);
    if (!size || !root || !previous) {
        return pdf;
    }
    // The object must start on a line of its own, and its offset is taken after this so the table
    // points at its first digit.
    if (!pdf.ends_with('\n')) {
        pdf += '\n';
    }
    // Old /Size is the first unused object number: /Size 12 gives object 12 and a new /Size of 13.
    const long object = *size;
    const std::size_t objectOffset = pdf.size();
    pdf += std::to_string(object) + " 0 obj\n<<\n/Title " + Literal(info.title) + "\n/Author " +
           Literal(info.author) + "\n/Creator " + Literal(info.creator) + "\n>>\nendobj\n";
    const std::size_t xrefOffset = pdf.size();
    char entry[32];
    // A cross-reference entry is 20 bytes: ten-digit offset, space, generation 00000, space, "n",
    // CR LF.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", objectOffset);
    pdf += "xref\n" + std::to_string(object) + " 1\n" + entry;
    pdf += "trailer\n<<\n/Size " + std::to_string(object + 1) + "\n/Root " + std::to_string(*root) +
           " 0 R\n/Info " + std::to_string(object) + " 0 R\n/Prev " + std::to_string(*previous) +
           "\n>>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    return pdf;
}

}  // namespace zelj
