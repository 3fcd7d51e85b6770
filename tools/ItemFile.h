#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelj::tools {

// One language's item file, the readable source of the question bank: comment lines
// start with "#"; every other line is
//     number | audio | statement | answer ~ audio | answer ~ audio ...
// items 1-230 in order, two answers for items 1-202 and four for 203-230, UTF-8 text
// that Windows-1252 can hold.

struct Answer {
    std::string text;
    std::optional<std::string> audio;
};

struct Item {
    int number = 0;
    std::optional<std::string> audio;
    std::string statement;
    std::vector<Answer> answers;
};

// Far above a file of 230 items, small enough to refuse a wrong file.
inline constexpr std::uint64_t kItemFileLimit = 1u << 20;

struct ItemFileFault {
    int line;  // 0 when the fault is the file as a whole
    std::string message;
};

// The items of an item file's text, or the first fault found in it.
std::variant<std::vector<Item>, ItemFileFault> ParseItemFile(std::string_view text);

}  // namespace zelj::tools
