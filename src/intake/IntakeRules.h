#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelj {

// The entry rules of the client identification and court history screens, kept apart
// from the screens so that each rule is one small function.

// Age on Enter: after trimming, "N" or "n", or a number above 10 and below 100 by its
// leading-number reading.
bool AgeAccepted(std::string_view text);
// Age on "Information OK": "N" (either case) or any non-zero leading number.
bool AgePresent(std::string_view text);

// Date of birth: after trimming, "N" (either case), or exactly "mm/dd/yyyy" naming a
// real calendar day. The report reads the date the same way.
bool BirthDateAccepted(std::string_view text);

// The list item a typed key selects; nullopt when the key matches none (the list is
// then opened for choosing with the arrow keys).
std::optional<int> GenderForKey(char key);
std::optional<int> RaceForKey(char key);
std::optional<int> EducationForKey(char key);

// The keys each list takes at all; any other character empties the list.
bool GenderKeyTaken(char key);
bool RaceKeyTaken(char key);
bool EducationKeyTaken(char key);

// Court history boxes: a whole number of digits only, 0 to 99 for a count, 5 to 99 for
// the age at first conviction. "N" is handled before these rules.
bool CountAccepted(std::string_view text);
bool FirstConvictionAgeAccepted(std::string_view text);

// A checked box's text as its `width`-character court count stores it: a number typed
// with leading zeros that would not fit loses them ("099" -> "99", "000" -> "0"); any
// other text is stored as it is.
std::string CountToStore(std::string_view text, std::size_t width);

// "N" or "n" alone, blanks around ignored: not available.
bool IsNotAvailable(std::string_view text);

}  // namespace zelj
