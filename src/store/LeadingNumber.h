#pragma once

#include <cstdint>
#include <string_view>

namespace zelj {

// The leading-number reading used for every number stored as text: leading blanks are
// skipped, an optional sign and the digits that follow are read, and reading stops at
// the first other character. A text without digits reads as 0 ("", "N", "  " all give 0;
// "-1" gives -1; "1O5" gives 1).
std::int64_t LeadingNumber(std::string_view text);

}  // namespace zelj
