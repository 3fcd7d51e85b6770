#pragma once

#include <string>
#include <string_view>

namespace zelj {

// The last line of a page by the line counter; a block of k lines does not fit when
// LineNo + k passes it.
inline constexpr int kLastPageLine = 58;

// The report as it is being written: Windows-1252 text for 80-column paper, each line
// ended by CR LF, pages after the first opened by a line holding only a form feed.
//
// Lines are composed of indents, column stops, texts and numbers and stay open until a
// section ends them. LineNo is the counter every page-break decision reads; sections
// advance it by fixed amounts that are part of the layout, which is why it is moved
// explicitly and not by the lines actually written.
class ReportPage {
 public:
    // `clientName` is the name printed in the header of every page after the first.
    explicit ReportPage(std::string clientName);

    int LineNo() const { return lineNo_; }
    int PageNo() const { return pageNo_; }
    void AddLines(int count) { lineNo_ += count; }

    // n blanks.
    void Indent(int count);
    // Moves to 1-based column n; a line already past it is ended and the item starts at
    // column n of the next line.
    void Column(int column);
    void Text(std::string_view text);
    // A number as the charts print it: a blank, the digits and a trailing blank.
    void Number(int value);
    // Ends the open line (an empty line when nothing was written on it).
    void EndLine();

    // Ends the line after writing indent and text: the most common shape of a line.
    void Line(int indent, std::string_view text);

    // "Header if k": a new page when a block of k lines does not fit on this one.
    void HeaderIf(int lines);
    // Starts a new page: form feed, the name/page/title line and an empty line.
    void PageHeader();
    // Pads the page to its end and writes the rights notice.
    void PageFooter();
    // Writes a long text as justified lines of at most 70 characters in columns 8-77.
    void WrapAndPrint(std::string_view text);
    // The notice that replaces a truthfulness paragraph: kind 1 for too many omitted
    // items, kind 2 for too many True answers in the first section.
    void PrintNote(int kind);

    // The report written so far.
    const std::string& Bytes() const { return bytes_; }

 private:
    std::string clientName_;
    std::string bytes_;
    std::size_t lineLength_ = 0;  // characters written on the open line
    int lineNo_ = 1;
    int pageNo_ = 1;
};

// The line as the report prints a paragraph line: between 56 and 69 characters it is
// widened to 70 by doubling blanks, right to left; other lengths are left as they are.
std::string Justify(std::string line);

}  // namespace zelj
