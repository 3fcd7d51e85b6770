/*
 * Writes three report sections from the client's answers: the multiple-choice answers as two
 * columns of texts, the significant items grouped by scale in pairs of columns, and the raw
 * answers as rows of characters. Each section builds its texts first, then writes them through the
 * shared page, calling AddLines after each written line or block because EndLine alone does not
 * advance the line counter. Page breaks are taken by comparing that counter with kLastPageLine
 * before a block or row.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "ReportSections.h"

namespace zelj {

namespace {

constexpr int kFirstChoiceItem = 203;
constexpr int kChoiceItemCount = 28;
constexpr int kChoicesPerItem = 4;
constexpr int kRightColumn = 44;

// The scales of the significant items block, printed as pairs of columns.
constexpr int kSignificantScales[] = {3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

// k runs 1 to 28 and stands for item 202 + k. The table holds four texts per item, read from 1, so
// k = 2 with answer 3 reads entry 7.
std::string ChoiceText(const ReportContext& report, int k) {
    const int item = kFirstChoiceItem - 1 + k;
    const int answer = report.Answer(item);
    if (answer < 1 || answer > kChoicesPerItem) {
        return std::to_string(item) + ". No response given";
    }
    return report.tables.ChoiceTexts[(k - 1) * kChoicesPerItem + answer];
}

// Rows of one scale's column: its name, a rule as long as the name, then the texts of
// the significant items the client gave. An omitted item counts as an unusual answer
// and is listed once, however many of the scale's records name it.
std::vector<std::string> SignificantColumn(const ReportContext& report, int scale) {
    // The column always starts with the name and its rule, so a size of 2 below means no item was
    // listed.
    const std::string& name = report.tables.ScaleNames[scale];
    std::vector<std::string> rows = {name, std::string(name.size(), '-')};
    std::set<int> omittedListed;
    for (const auto& significant : report.tables.SignificantItems[scale]) {
        // Items that ResponseValues does not hold are never looked up.
        if (!ResponseValues::Holds(significant.Item)) {
            continue;
        }
        const int answer = report.Answer(significant.Item);
        // Each record with a matching answer code adds its own text. Only the omitted case is
        // limited to one row per item.
        if (answer == significant.AnswerCode) {
            rows.push_back(significant.Text);
        } else if (answer == 0 && omittedListed.insert(significant.Item).second) {
            rows.push_back(significant.Text);
        }
    }
    if (rows.size() == 2) {
        rows.emplace_back("Lack of items may be deceptive.");
        rows.emplace_back("Review truthfulness scales.");
    }
    return rows;
}

// A blank line is added only between the top lines and the last line of a page. It is never added
// at a page's start or past its end.
void BlankIfRoom(ReportPage& page) {
    if (page.LineNo() > 2 && page.LineNo() < kLastPageLine) {
        page.EndLine();
        page.AddLines(1);
    }
}

// Items up to the end of the first section are true/false: 1 prints T, 2 prints F, and anything
// else prints 0. Later items print the last digit of the answer's absolute value, so 13 prints 3.
char ResponseCharacter(const ReportContext& report, int item) {
    const int answer = report.Answer(item);
    if (item <= report.run.ReportTables.SectionEnd[1]) {
        return answer == 1 ? 'T' : answer == 2 ? 'F' : '0';
    }
    return static_cast<char>('0' + std::abs(answer) % 10);
}

void WriteResponseRow(ReportContext& report, std::string_view label, int firstItem, int lastItem) {
    auto& page = report.page;
    page.Indent(7);
    page.Text(label);
    std::string row;
    for (int item = firstItem; item <= lastItem; ++item) {
        row += ResponseCharacter(report, item);
        // Items are grouped by ten with two blanks after each group, including the last one.
        if ((item - firstItem + 1) % 10 == 0) {
            row += "  ";
        }
    }
    page.Text(row);
    page.EndLine();
}

}  // namespace

void WriteMultipleChoice(ReportContext& report) {
    std::vector<std::string> texts;
    for (int k = 1; k <= kChoiceItemCount; ++k) {
        texts.push_back(ChoiceText(report, k));
    }
    auto& page = report.page;
    // A new page is started when the nine lines of heading and first row would not fit.
    if (page.LineNo() + 9 >= kLastPageLine) {
        page.PageHeader();
    }
    page.Line(29, "MULTIPLE CHOICE ANSWERS");
    page.Line(29, "-----------------------");
    page.EndLine();
    page.Line(7, "THESE MULTIPLE CHOICE ANSWERS: reflect the client's opinions with all");
    page.Line(7, "their biases. Comparison of these subjective opinions with objective");
    page.Line(7, "ZEL-Juvenile Scale Scores can facilitate offender understanding.");
    page.EndLine();
    page.EndLine();
    // Counts the eight lines just written: the two heading lines, the three text lines and the
    // three empty lines.
    page.AddLines(8);
    const int half = kChoiceItemCount / 2;
    // The left column shows items 203 to 216 and the right column shows 217 to 230, so row 1 pairs
    // 203 with 217.
    for (int k = 1; k <= half; ++k) {
        if (page.LineNo() >= kLastPageLine) {
            page.PageHeader();
        }
        page.Indent(7);
        page.Text(texts[static_cast<std::size_t>(k - 1)]);
        page.Column(kRightColumn);
        page.Text(texts[static_cast<std::size_t>(k - 1 + half)]);
        page.EndLine();
        page.AddLines(1);
    }
    BlankIfRoom(page);
}

void WriteSignificantItems(ReportContext& report) {
    std::vector<std::vector<std::string>> columns;
    for (const int scale : kSignificantScales) {
        columns.push_back(SignificantColumn(report, scale));
    }
    auto& page = report.page;
    page.HeaderIf(9);
    page.Line(7, "SIGNIFICANT ITEMS: each  of these  answers is  a direct  admission  or");
    page.Line(7, "unusual  answer.  These  answers  give  insight  into  the  offender's");
    page.Line(7, "thinking, motivation and  rationalizations. When numerous, significant");
    page.Line(7, "items may overflow onto a 6th page.");
    page.EndLine();
    // Counts the four text lines and the empty line.
    page.AddLines(5);
    // kSignificantScales has an even count, so pair + 1 is always in range.
    for (std::size_t pair = 0; pair < columns.size(); pair += 2) {
        const auto& left = columns[pair];
        const auto& right = columns[pair + 1];
        const std::size_t rows = std::max(left.size(), right.size());
        // A pair that does not fit on the rest of the page starts a new page with a continuation
        // heading. A pair longer than a page still breaks inside the row loop below.
        if (page.LineNo() + static_cast<int>(rows) >= kLastPageLine) {
            page.PageHeader();
            page.Line(7, "SIGNIFICANT ITEMS, continued");
            page.EndLine();
            page.AddLines(2);
        }
        for (std::size_t r = 0; r < rows; ++r) {
            if (r < left.size()) {
                page.Indent(7);
                page.Text(left[r]);
            }
            if (r < right.size()) {
                page.Column(kRightColumn);
                page.Text(right[r]);
            }
            page.EndLine();
            page.AddLines(1);
            if (page.LineNo() >= kLastPageLine) {
                page.PageHeader();
            }
        }
        BlankIfRoom(page);
    }
    BlankIfRoom(page);
}

void WriteResponses(ReportContext& report) {
    auto& page = report.page;
    page.Column(32);
    page.Text("ZEL-JUVENILE RESPONSES");
    page.EndLine();
    page.Column(32);
    page.Text("----------------------");
    page.EndLine();
    page.AddLines(2);
    // Writes rows for items 1-50, 51-100, 101-150 and 151-200. The format pads each number to 3
    // places, giving labels such as "  1- 50 ".
    for (int first = 1; first <= 151; first += 50) {
        char label[16];
        std::snprintf(label, sizeof label, "%3d-%3d ", first, first + 49);
        WriteResponseRow(report, label, first, first + 49);
    }
    WriteResponseRow(report, "201-230 ", 201, 230);
    // Counts the two heading lines... no, counts the five response rows, since WriteResponseRow
    // does not count its line.
    page.AddLines(5);
}

}  // namespace zelj
