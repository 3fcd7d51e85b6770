#pragma once

#include <string>
#include <string_view>

namespace zelj {

// Small text rules shared by the file readers. Letter case is that of the ASCII letters:
// file names, settings keys and codes of this program are ASCII.

// The text without the given blank characters at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t");

// True when the texts are equal but for the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The text with its ASCII letters in upper case.
std::string UpperCased(std::string_view text);

// The text with each control character (codes 0-31 and 127) shown as "?", for text
// read from files that is printed: a stray CR, LF, form feed or escape byte in a name
// or a data file must not break a line, a page or a terminal.
std::string ControlsShown(std::string_view text);
// The same, appended to `out` without a copy of its own: the report is written this way,
// text by text.
void AppendControlsShown(std::string& out, std::string_view text);

// The bytes without the UTF-8 byte-order mark some editors put at the start of a file;
// the data files are single-byte text, in which the mark would read as three letters.
std::string_view WithoutByteOrderMark(std::string_view bytes);

}  // namespace zelj
