/*
 * Small helpers for ASCII text: trimming, comparison without case, upper-casing, removing a
 * byte-order mark, and showing control bytes as "?". Bytes from 0x80 up pass through each of them
 * unchanged, so the non-ASCII bytes of Windows-1252 or UTF-8 text are kept.
 */
#include "AsciiText.h"

#include <algorithm>

namespace zelj {
namespace {

char Lower(char c) {
    // Only A to Z, whatever the locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // Empty text or text of blanks only gives an empty view.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so "ab" and "ABC" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kMark)) {
        bytes.remove_prefix(kMark.size());
    }
    return bytes;
}

std::string ControlsShown(std::string_view text) {
    std::string shown;
    AppendControlsShown(shown, text);
    return shown;
}

void AppendControlsShown(std::string& out, std::string_view text) {
    // Only the appended part is scanned; what `out` already held is left as it is.
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x20 || c == 0x7f) {
            out[i] = '?';
        }
    }
}

}  // namespace zelj
