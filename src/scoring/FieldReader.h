#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelj {

// A data file that does not hold what is due at some point. The message names the
// file, the line and what was expected.
class DataFileError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

// Reads the field syntax of the scoring data files: values separated by commas or line
// ends, blanks around a value dropped, a value in double quotes taken without them, and
// header lines that are read whole and discarded. Lines may end in CR LF, LF or CR; a
// Ctrl-Z byte ends the file, as old editors wrote one. Throws DataFileError.
class FieldReader {
 public:
    FieldReader(std::string_view fileName, std::string_view bytes);

    // Discards the next whole line, whatever it holds. It must start on a fresh line:
    // a value left on the line before means that line holds more values than are due.
    void SkipHeaderLine(std::string_view what);
    // The next value as text. Lines holding nothing but blanks are passed over.
    std::string Text(std::string_view what);
    // The next value as a whole decimal number in min..max. `what` names the kind of
    // number ("a norm count"), `where` the place in the file ("VA, norm group 1").
    int Number(std::string_view what, int min, int max, std::string_view where);
    // Reports a value that was read but is not what is due, at the line of the value
    // read last or at `line`.
    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const;
    [[noreturn]] void FailAt(int line, std::string_view expected, std::string_view found) const;

    // The line of the value read last.
    int Line() const { return valueLine_; }

 private:
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    bool AtLineEnd() const;
    void SkipBlanks();
    void SkipLineEnd();
    void FinishValue();

    std::string fileName_;
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int valueLine_ = 1;
    bool atLineStart_ = true;
};

// A whole decimal number in min..max, with an optional sign; nullopt for anything else.
std::optional<int> ToNumber(std::string_view text, int min, int max);

// "0-100", or "-32768 to 32767" when the range goes below 0.
std::string RangeText(int min, int max);

// "found" part of an error message: the text quoted, shown as UTF-8 and cut when long.
std::string QuoteFound(std::string_view text);

}  // namespace zelj
