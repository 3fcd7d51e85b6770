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

// A whole decimal number in min..max, with an optional sign; nullopt for anything else.
std::optional<int> ToNumber(std::string_view text, int min, int max);

// "0-100", or "-32768 to 32767" when the range goes below 0.
std::string RangeText(int min, int max);

// "found" part of an error message: the text quoted, shown as UTF-8 and cut when long.
std::string QuoteFound(std::string_view text);

// Reads the field syntax of the scoring data files: values separated by commas or line
// ends, blanks around a value dropped, a value in double quotes taken without them, and
// header lines that are read whole and discarded. Lines may end in CR LF, LF or CR; a
// Ctrl-Z byte ends the file, as old editors wrote one; a UTF-8 byte-order mark at the
// start is skipped. Throws DataFileError.
class FieldReader {
 public:
    FieldReader(std::string_view fileName, std::string_view bytes);

    // Each read takes `expected`, a callable that words what is due ("a norm count
    // 0-100 (VA, norm group 1, gender group 1)"); it is called only when that is not what
    // the file holds, so a good file costs no messages.

    // Discards the next whole line, whatever it holds. It must start on a fresh line:
    // a value left on the line before means that line holds more values than are due.
    template <typename Expected>
    void SkipHeaderLine(const Expected& expected) {
        if (const Problem problem = SkipLine(); problem != Problem::None) {
            FailRead(problem, expected(), {});
        }
    }

    // The next value as text. Lines holding nothing but blanks are passed over.
    template <typename Expected>
    std::string Text(const Expected& expected) {
        return std::string(Value(expected));
    }

    // The next value as a whole decimal number in min..max; `what` names the kind of
    // number ("a norm count"), `where` words the place in the file ("VA, norm group 1").
    template <typename Where>
    int Number(std::string_view what, int min, int max, const Where& where) {
        auto expected = [&] {
            return std::string(what) + " " + RangeText(min, max) + " (" + where() + ")";
        };
        const std::string_view text = Value(expected);
        const auto value = ToNumber(text, min, max);
        if (!value) {
            Fail(expected(), QuoteFound(text));
        }
        return *value;
    }

    // Reports a value that was read but is not what is due, at the line of the value
    // read last or at `line`.
    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const;
    [[noreturn]] void FailAt(int line, std::string_view expected, std::string_view found) const;

    // The line of the value read last.
    int Line() const { return valueLine_; }

 private:
    enum class Problem { None, EndOfFile, ValueLeftOnLine, OpenQuote, TextAfterQuote };

    template <typename Expected>
    std::string_view Value(const Expected& expected) {
        std::string_view value;
        if (const Problem problem = ReadValue(value); problem != Problem::None) {
            FailRead(problem, expected(), value);
        }
        return value;
    }

    Problem SkipLine();
    // The value as it stands in the file, without blanks or quotes; on a problem, the
    // text that shows it.
    Problem ReadValue(std::string_view& value);
    [[noreturn]] void FailRead(Problem problem, const std::string& expected,
                               std::string_view found) const;

    std::string_view RestOfLine() const;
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
    std::size_t afterEndMark_ = 0;  // bytes of data after a Ctrl-Z that ended the file
};

}  // namespace zelj
