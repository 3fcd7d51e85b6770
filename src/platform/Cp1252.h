#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelj {

// Text on the data disk and in the data files is Windows-1252, one byte per character;
// text inside the program is UTF-8. These convert between the two.

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same value, so
// every byte string round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text; nullopt when the text is not valid UTF-8 or holds a character
// that Windows-1252 cannot hold.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// True when every character of the UTF-8 text can be stored on the data disk.
inline bool FitsCp1252(std::string_view utf8) {
    return Utf8ToCp1252(utf8).has_value();
}

}  // namespace zelj
