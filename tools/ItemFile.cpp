#include "ItemFile.h"

#include <exception>
#include <sstream>
#include <utility>

#include "platform/AsciiText.h"
#include "platform/Cp1252.h"

namespace zelj::tools {

namespace {

constexpr int kItemCount = 230;
constexpr int kLastTrueFalseItem = 202;

// Removing CR as well lets files with CRLF line ends parse like LF ones.
std::string Stripped(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// getline yields no field after a final separator, so "a|b|" would give only two parts without the
// step below; with it, it gives "a", "b" and "".
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(Stripped(part));
    }
    if (!line.empty() && line.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// An empty audio field becomes nullopt, which the bank writes as NULL.
std::optional<std::string> NullIfEmpty(std::string text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::variant<std::vector<Item>, ItemFileFault> ParseItemFile(std::string_view text) {
    std::istringstream in{std::string(WithoutByteOrderMark(text))};
    std::vector<Item> items;
    std::string line;
    int lineNumber = 0;
    const auto fail = [&](const std::string& message) {
        return ItemFileFault{lineNumber, message};
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string content = Stripped(line);
        // The check follows trimming, so an indented "#" line is a comment too.
        if (content.empty() || content.front() == '#') {
            continue;
        }
        if (!zelj::FitsCp1252(content)) {
            return fail("text must be UTF-8 that the single-byte code page can hold");
        }
        const std::vector<std::string> fields = Split(content, '|');
        // Five fields are the number, audio, statement and the smallest answer count, two.
        if (fields.size() < 5) {
            return fail("expected item number, audio, statement and at least two answers");
        }
        Item item;
        try {
            std::size_t used = 0;
            item.number = std::stoi(fields[0], &used);
            // stoi stops at the first non-digit, so "12a" would read as 12; comparing the used
            // length rejects it.
            if (used != fields[0].size()) {
                return fail("bad item number " + fields[0]);
            }
        } catch (const std::exception&) {
            return fail("bad item number " + fields[0]);
        }
        // After four items only item 5 is accepted, which rules out gaps, repeats and items out of
        // order.
        const int expected = static_cast<int>(items.size()) + 1;
        if (item.number != expected) {
            return fail("item " + std::to_string(expected) + " expected here");
        }
        item.audio = NullIfEmpty(fields[1]);
        item.statement = fields[2];
        if (item.statement.empty()) {
            return fail("empty statement");
        }
        for (std::size_t f = 3; f < fields.size(); ++f) {
            const std::vector<std::string> parts = Split(fields[f], '~');
            // "~ x" has an empty text and "a ~ b ~ c" has three parts, so both are refused; "yes"
            // and "yes ~" give no audio.
            if (parts.empty() || parts.size() > 2 || parts[0].empty()) {
                return fail("an answer is written as: text ~ audio");
            }
            item.answers.push_back(
                {parts[0], parts.size() == 2 ? NullIfEmpty(parts[1]) : std::nullopt});
        }
        // Item 202 needs two answers and item 203 four.
        const std::size_t answerCount = item.number <= kLastTrueFalseItem ? 2 : 4;
        if (item.answers.size() != answerCount) {
            return fail("item " + std::to_string(item.number) + " needs " +
                        std::to_string(answerCount) + " answers");
        }
        items.push_back(std::move(item));
    }
    // Item 231 passes the checks above and is only refused here, as is a file that ends early.
    if (items.size() != kItemCount) {
        return ItemFileFault{0, std::to_string(items.size()) + " items, " +
                                    std::to_string(kItemCount) + " expected"};
    }
    return items;
}

}  // namespace zelj::tools
