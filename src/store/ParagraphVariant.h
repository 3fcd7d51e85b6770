#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Outcome.h"

namespace zelj {

inline constexpr std::string_view kParagraphCounterFileName = "PSEQ";

// Next paragraph variant: hands out 1, 2, 3, 1, ... from the counter file "PSEQ" of
// the program folder. A missing or unreadable file, or a number outside 1-3, gives 1.
// The number plus one is written back by replacing the file as one step; failing to
// write it is an error, as the next client would get the same variant.
Outcome<int> NextParagraphVariant(const std::filesystem::path& programFolder);

}  // namespace zelj
