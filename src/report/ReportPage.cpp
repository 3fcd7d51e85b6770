#include "ReportPage.h"

#include <stdexcept>
#include <utility>

#include "ReportTexts.h"
#include "platform/AsciiText.h"

namespace zelj {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kParagraphWidth = 70;
constexpr std::size_t kRaggedUpTo = 55;
constexpr int kParagraphIndent = 7;
// A typical report is 15-30 KB: room for it from the start saves growing the buffer
// page by page.
constexpr std::size_t kTypicalReportBytes = 32 * 1024;

}  // namespace

ReportPage::ReportPage(std::string clientName) : clientName_(std::move(clientName)) {
    bytes_.reserve(kTypicalReportBytes);
}

void ReportPage::Indent(int count) {
    if (count > 0) {
        bytes_.append(static_cast<std::size_t>(count), ' ');
        lineLength_ += static_cast<std::size_t>(count);
    }
}

void ReportPage::Column(int column) {
    const auto target = static_cast<std::size_t>(column - 1);
    if (lineLength_ > target) {
        EndLine();
    }
    Indent(static_cast<int>(target - lineLength_));
}

void ReportPage::Text(std::string_view text) {
    // Texts come from the client file and the data files: a control character among them
    // (a CR, LF or form feed) would break the line or the page it stands in.
    AppendControlsShown(bytes_, text);
    lineLength_ += text.size();
}

void ReportPage::Number(int value) {
    Text(" " + std::to_string(value) + " ");
}

void ReportPage::EndLine() {
    bytes_.append(kLineEnd);
    lineLength_ = 0;
}

void ReportPage::Line(int indent, std::string_view text) {
    Indent(indent);
    Text(text);
    EndLine();
}

void ReportPage::HeaderIf(int lines) {
    if (lineNo_ + lines > kLastPageLine) {
        PageHeader();
    }
}

void ReportPage::PageHeader() {
    // A page must never start in the middle of a line: the form feed gets a line of
    // its own even if a section left one open.
    if (lineLength_ > 0) {
        EndLine();
    }
    ++pageNo_;
    bytes_.append("\f");
    EndLine();
    Indent(7);
    Text("NAME: ");
    Text(clientName_);
    Column(41);
    // Only the last digit fits between the dashes: page 10 prints as -0-.
    Text("-" + std::to_string(pageNo_ % 10) + "-");
    Column(66);
    Text("ZEL-J REPORT");
    EndLine();
    EndLine();
    lineNo_ = 2;
}

void ReportPage::PageFooter() {
    while (lineNo_ < 56) {
        EndLine();
        ++lineNo_;
    }
    if (lineNo_ < 57) {
        Line(21, kRightsNoticeFirstLine);
        Line(21, kRightsNoticeSecondLine);
        lineNo_ += 2;
    } else {
        Indent(19);
        Text(kRightsNoticeFirstLine);
        Text(" ");
        Text(kRightsNoticeSecondLine);
        EndLine();
        lineNo_ += 1;
    }
}

std::string Justify(std::string line) {
    if (line.size() <= kRaggedUpTo || line.size() >= kParagraphWidth ||
        line.find(' ', 1) == std::string::npos) {
        return line;
    }
    // Moving left from the end, each blank found is doubled and the search goes on from
    // the character left of it; at the start it begins again at the end. A gap already
    // widened on an earlier pass therefore has each of its blanks doubled: this is the
    // printed layout of the report, uneven as it is.
    auto from = static_cast<long>(line.size()) - 1;
    while (line.size() < kParagraphWidth) {
        long at = from;
        while (at >= 1 && line[static_cast<std::size_t>(at)] != ' ') {
            --at;
        }
        if (at < 1) {
            from = static_cast<long>(line.size()) - 1;
            continue;
        }
        line.insert(static_cast<std::size_t>(at), 1, ' ');
        from = at - 1;
    }
    return line;
}

void ReportPage::WrapAndPrint(std::string_view text) {
    while (!text.empty()) {
        std::string_view line;
        if (text.size() <= kParagraphWidth) {
            line = text;
            text = {};
        } else {
            const auto blank = text.rfind(' ', kParagraphWidth - 1);
            if (blank == std::string_view::npos) {
                // A word longer than a line has nowhere to break: it is cut at the width.
                line = text.substr(0, kParagraphWidth);
                text.remove_prefix(kParagraphWidth);
            } else {
                line = text.substr(0, blank);
                text.remove_prefix(blank + 1);
            }
        }
        const auto end = line.find_last_not_of(' ');
        line = end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
        Line(kParagraphIndent, Justify(std::string(line)));
        ++lineNo_;
        if (lineNo_ > kLastPageLine) {
            PageHeader();
        }
    }
}

void ReportPage::PrintNote(int kind) {
    if (kind != 1 && kind != 2) {
        throw std::logic_error("unknown report note kind " + std::to_string(kind));
    }
    EndLine();
    if (kind == 1) {
        Line(7, "This  scale  is inaccurate  and not  scorable  because  the respondent");
        Line(7, "omitted or skipped an excessive number of items.");
    } else {
        Line(7, "This Truthfulness Scale is inaccurate  because there were an excessive");
        Line(7, "number of True responses in Section 1.");
    }
    EndLine();
    lineNo_ += 4;
    if (lineNo_ < kLastPageLine) {
        EndLine();
        ++lineNo_;
    }
}

}  // namespace zelj
