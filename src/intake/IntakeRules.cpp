/*
 * Checks and converts what is typed on the client identification and court history screens. Each
 * public function takes the typed text or a single key and answers on its own, with no shared
 * state, so the screens may call them in any order. Numbers in boxes pass through the private
 * helpers: AllDigits guards the others, Digits adds up the digits, and WholeNumber joins the two.
 * The key-to-item functions give a list position, or nullopt so the screen can open the list
 * instead. CountToStore shortens a checked count to the width its field stores.
 */
#include "IntakeRules.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/AsciiText.h"
#include "store/LeadingNumber.h"

namespace zelj {
namespace {

// An empty string is rejected here, so every caller that relies on this check never sees an empty
// number.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Reads every character as a digit with no check of its own, so callers test with AllDigits first;
// for example, "042" gives ((0*10+4)*10+2) = 42.
int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Both the empty and the non-digit case return nullopt, so "", "1a" and " 5" are all refused.
std::optional<int> WholeNumber(std::string_view text) {
    // Three characters at most can be typed in a box, so the value cannot overflow.
    if (!AllDigits(text) || text.size() > 4) {
        return std::nullopt;
    }
    return Digits(text);
}

}  // namespace

bool IsNotAvailable(std::string_view text) {
    const auto trimmed = Trimmed(text);
    return trimmed == "N" || trimmed == "n";
}

bool AgeAccepted(std::string_view text) {
    if (IsNotAvailable(text)) {
        return true;
    }
    // For example, "15" is accepted, while "10" and "100" both fall outside the open range and are
    // refused.
    const auto age = LeadingNumber(Trimmed(text));
    return age > 10 && age < 100;
}

bool AgePresent(std::string_view text) {
    return IsNotAvailable(text) || LeadingNumber(Trimmed(text)) != 0;
}

bool BirthDateAccepted(std::string_view text) {
    const auto date = Trimmed(text);
    if (IsNotAvailable(date)) {
        return true;
    }
    // The separators are checked first, so the substrings below always have the sizes 2, 2 and 4.
    if (date.size() != 10 || date[2] != '/' || date[5] != '/') {
        return false;
    }
    const auto mm = date.substr(0, 2);
    const auto dd = date.substr(3, 2);
    const auto yyyy = date.substr(6, 4);
    if (!AllDigits(mm) || !AllDigits(dd) || !AllDigits(yyyy)) {
        return false;
    }
    // year_month_day::ok() rejects impossible days, and it takes leap years into account, so
    // "02/29/2023" is refused while "02/29/2024" is accepted.
    const std::chrono::year_month_day day{std::chrono::year{Digits(yyyy)},
                                          std::chrono::month{static_cast<unsigned>(Digits(mm))},
                                          std::chrono::day{static_cast<unsigned>(Digits(dd))}};
    // The year test also refuses "0000", which ok() alone would accept.
    return Digits(yyyy) >= 1 && day.ok();
}

std::optional<int> GenderForKey(char key) {
    switch (key) {
        case '1':
            return 1;
        case '2':
            return 2;
        case '0':
        case 'N':
        case 'n':
            return 0;
        default:
            return std::nullopt;
    }
}

std::optional<int> RaceForKey(char key) {
    if (key >= '0' && key <= '6') {
        return key - '0';
    }
    // A letter alone never makes the two letters that name an entry.
    return std::nullopt;
}

std::optional<int> EducationForKey(char key) {
    switch (key) {
        case '6':
        case '7':
        case '8':
        case '9':
            // The keys '6' to '9' give the items 1 to 4; for example, '8' - '5' gives 3.
            return key - '5';
        case '1':
            return 5;  // 10th Grade
        case 'H':
        case 'h':
            return 7;
        case 'P':
        case 'p':
            return 8;
        case 'N':
        case 'n':
            return 0;
        default:
            return std::nullopt;
    }
}

bool GenderKeyTaken(char key) {
    return std::string_view("012Nn").find(key) != std::string_view::npos;
}

bool RaceKeyTaken(char key) {
    return std::string_view("0123456Nn").find(key) != std::string_view::npos;
}

bool EducationKeyTaken(char key) {
    return std::string_view("016789HhPpNn").find(key) != std::string_view::npos;
}

bool CountAccepted(std::string_view text) {
    const auto value = WholeNumber(text);
    // For example, "99" is accepted, while "100" and "" are refused.
    return value && *value <= 99;
}

bool FirstConvictionAgeAccepted(std::string_view text) {
    const auto value = WholeNumber(text);
    // For example, "4" is refused, while "5" and "05" are both accepted.
    return value && *value >= 5 && *value <= 99;
}

std::string CountToStore(std::string_view text, std::size_t width) {
    const bool digits =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // Text that already fits is kept as it is, zeros included, so "05" stays "05" when the width
    // is 2.
    if (!digits || text.size() <= width) {
        return std::string(text);
    }
    const auto first = text.find_first_not_of('0');
    // For example, "0099" with a width of 2 gives "99", and "000" has no non-zero digit and gives
    // "0".
    return first == std::string_view::npos ? "0" : std::string(text.substr(first));
}

}  // namespace zelj
