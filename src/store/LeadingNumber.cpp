/*
 * Skips blanks and tabs, takes one optional sign, then adds up decimal digits until the first
 * other character; a sign with no digits after it gives 0.
 */
#include "LeadingNumber.h"

namespace zelj {

std::int64_t LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    constexpr std::int64_t kLimit = 1'000'000'000'000'000;  // far beyond any stored number
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Once the value reaches kLimit, the remaining digits are still stepped over but no longer
        // added, so "12345..." of any length stops growing there.
        if (value < kLimit) {
            value = value * 10 + (text[pos] - '0');
        }
    }
    return negative ? -value : value;
}

}  // namespace zelj
