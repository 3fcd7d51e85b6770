/*
 * Checks that LeadingNumber skips leading blanks, takes one optional sign and the digits after it,
 * stops at the first other character, and gives 0 when no digit comes.
 */
#include "store/LeadingNumber.h"

#include <gtest/gtest.h>

namespace zelj {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"12", 12}, {"7 ", 7}, {"  3", 3}, {"-1", -1}, {"+4", 4}, {"N ", 0},
        {"", 0},    {"  ", 0}, {"1O5", 1}, {"05", 5},  {"-", 0},  {"3\r\n", 3},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(LeadingNumber(text), value) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zelj
