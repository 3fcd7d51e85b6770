/*
 * Turns a data file's bytes into values separated by commas or line ends for the table loaders,
 * and turns every failure into a DataFileError naming the file, the line, what was due and what
 * was found. The constructor drops a byte-order mark and everything from the first Ctrl-Z.
 * ReadValue and SkipLine then move pos_ and line_ through the bytes, which the reader only views,
 * so they must outlive it. atLineStart_ links the two: a value that ends its line sets it again,
 * while one followed by more values leaves it false, so a following header skip reports the
 * surplus. Problems come back as codes and are worded only in FailRead.
 */
#include "FieldReader.h"

#include <charconv>

#include "platform/AsciiText.h"
#include "platform/Cp1252.h"

namespace zelj {

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kLongestFoundShown = 40;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// The cut counts file bytes before conversion: a 50-byte value shows its first 40 bytes, then
// "...", all passed through Cp1252ToUtf8 and put in double quotes.
std::string QuoteFound(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, kLongestFoundShown)) {
        // Control bytes would garble a one-line message.
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    if (text.size() > kLongestFoundShown) {
        shown += "...";
    }
    return "\"" + Cp1252ToUtf8(shown) + "\"";
}

FieldReader::FieldReader(std::string_view fileName, std::string_view bytes) : fileName_(fileName) {
    bytes = WithoutByteOrderMark(bytes);
    // find gives npos when there is no Ctrl-Z, and substr(0, npos) keeps the whole file.
    bytes_ = bytes.substr(0, bytes.find(kCtrlZ));
    // What follows the mark is ignored, as old editors ended files so; but a mark with
    // data after it more likely shows a damaged or binary file, which is then said.
    const std::string_view rest = bytes.substr(bytes_.size());
    for (const char c : rest) {
        // Further marks, blanks and line ends do not count, so trailing padding after the mark
        // does not raise the damaged-file message.
        afterEndMark_ += (c == kCtrlZ || c == ' ' || c == '\t' || c == '\r' || c == '\n') ? 0 : 1;
    }
}

bool FieldReader::AtLineEnd() const {
    return AtEnd() || bytes_[pos_] == '\n' || bytes_[pos_] == '\r';
}

void FieldReader::SkipBlanks() {
    while (!AtEnd() && IsBlank(bytes_[pos_])) {
        ++pos_;
    }
}

void FieldReader::SkipLineEnd() {
    if (AtEnd()) {
        return;
    }
    if (bytes_[pos_] == '\r') {
        ++pos_;
        if (!AtEnd() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
    // Reached only after a CR or LF was consumed, because the early return covers the end of the
    // data, so a CR LF pair counts as one line.
    ++line_;
    atLineStart_ = true;
}

void FieldReader::Fail(std::string_view expected, std::string_view found) const {
    FailAt(valueLine_, expected, found);
}

void FieldReader::FailAt(int line, std::string_view expected, std::string_view found) const {
    throw DataFileError(fileName_ + " line " + std::to_string(line) + ": expected " +
                        std::string(expected) + ", found " + std::string(found));
}

FieldReader::Problem FieldReader::SkipLine() {
    // Set first, so an end-of-file or leftover-value message names the line where the header was
    // due.
    valueLine_ = line_;
    if (AtEnd()) {
        return Problem::EndOfFile;
    }
    // For example, a line "3, 4" where one value was due leaves pos_ at "4" with atLineStart_
    // false, and RestOfLine shows "4".
    if (!atLineStart_) {
        return Problem::ValueLeftOnLine;
    }
    while (!AtLineEnd()) {
        ++pos_;
    }
    SkipLineEnd();
    return Problem::None;
}

// After a value: the comma that ends it, and the line end when it is the line's last.
void FieldReader::FinishValue() {
    SkipBlanks();
    // A trailing comma is accepted: "5,\n" ends its line just as "5\n" does.
    if (!AtEnd() && bytes_[pos_] == ',') {
        ++pos_;
        SkipBlanks();
    }
    // Consuming the line end here is what sets atLineStart_ again for a following SkipLine.
    if (AtLineEnd()) {
        SkipLineEnd();
    }
}

FieldReader::Problem FieldReader::ReadValue(std::string_view& value) {
    // valueLine_ ends up at the line where the value starts, or at the line where the data ran
    // out.
    for (;;) {
        SkipBlanks();
        if (AtEnd()) {
            valueLine_ = line_;
            return Problem::EndOfFile;
        }
        if (!AtLineEnd()) {
            break;
        }
        SkipLineEnd();
    }
    valueLine_ = line_;
    atLineStart_ = false;
    // A quoted value ends at the next quote and may hold commas, but it cannot run past its line.
    if (bytes_[pos_] == '"') {
        const std::size_t start = ++pos_;
        while (!AtLineEnd() && bytes_[pos_] != '"') {
            ++pos_;
        }
        if (AtLineEnd()) {
            // Keeps the opening quote, so the message shows the value as it was written.
            value = bytes_.substr(start - 1, pos_ - start + 1);
            return Problem::OpenQuote;
        }
        value = bytes_.substr(start, pos_ - start);
        ++pos_;
        SkipBlanks();
        // Only blanks may stand between the closing quote and a comma or line end. pos_ is left at
        // the offending byte so that FailRead can show it.
        if (!AtLineEnd() && bytes_[pos_] != ',') {
            return Problem::TextAfterQuote;
        }
    } else {
        const std::size_t start = pos_;
        // Runs to the next comma or line end, so "1 2" is one value that ToNumber then rejects,
        // and an empty field between two commas gives an empty value.
        while (!AtLineEnd() && bytes_[pos_] != ',') {
            ++pos_;
        }
        value = Trimmed(bytes_.substr(start, pos_ - start));
    }
    FinishValue();
    return Problem::None;
}

void FieldReader::FailRead(Problem problem, const std::string& expected,
                           std::string_view found) const {
    // Fail never returns, so each case ends without a break.
    switch (problem) {
        case Problem::EndOfFile:
            if (afterEndMark_ > 0) {
                Fail(expected, "an end-of-file mark (byte 0x1A) with " +
                                   std::to_string(afterEndMark_) +
                                   " bytes of data after it; the file may be damaged");
            }
            Fail(expected, "the end of the file");
        case Problem::ValueLeftOnLine:
            Fail("the end of the line before " + expected, QuoteFound(RestOfLine()));
        case Problem::OpenQuote:
            Fail(expected + " with a closing quote", QuoteFound(found));
        case Problem::TextAfterQuote:
            Fail("a comma or the end of the line after " + QuoteFound(found),
                 QuoteFound(bytes_.substr(pos_, 1)));
        case Problem::None:
            break;
    }
    Fail(expected, QuoteFound(found));
}

std::string_view FieldReader::RestOfLine() const {
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') {
        ++end;
    }
    return bytes_.substr(pos_, end - pos_);
}

std::optional<int> ToNumber(std::string_view text, int min, int max) {
    // from_chars takes a leading minus but not a plus, so one plus is dropped here; a second one,
    // as in "++5", is rejected below.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow, trailing text (as in "1O5", parsed only up to the letter) and values outside
    // min..max all give nullopt; "+7" with 0..100 gives 7.
    if (text.empty() || text.front() == '+' || ec != std::errc() ||
        end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::string RangeText(int min, int max) {
    // A hyphen after a negative min would read as a minus sign, as in "-32768-32767".
    return min < 0 ? std::to_string(min) + " to " + std::to_string(max)
                   : std::to_string(min) + "-" + std::to_string(max);
}

}  // namespace zelj
