// The page model: justification, wrapping, columns, page headers and footers.
#include <algorithm>

#include "ReportFixtures.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "report/ReportPage.h"
#include "report/ReportTexts.h"

namespace zelj::testing {
namespace {

using ::testing::ElementsAre;

// Words of `length` characters in all, each "w" + digits, separated by single blanks.
std::string LineOfLength(std::size_t length) {
    // Builds "word1 word2 ..." past the length, then cuts or pads it with x. A cut that ends on a
    // blank turns that blank into x, so no line ends in a blank: for length 6, "word1 word2" is
    // cut to "word1 " and becomes "word1x".
    std::string line;
    for (int word = 1; line.size() < length; ++word) {
        if (!line.empty()) {
            line += ' ';
        }
        line += "word" + std::to_string(word);
    }
    line.resize(length, 'x');
    if (line.back() == ' ') {
        line.back() = 'x';
    }
    return line;
}

// Splits on runs of blanks; when no blank follows the last word, npos ends both the substring and
// the loop.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const auto end = line.find(' ', at);
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Lengths of the blank runs in order; it is used only on lines that end in a non-blank.
std::vector<std::size_t> Gaps(const std::string& line) {
    std::vector<std::size_t> gaps;
    for (std::size_t at = 0; (at = line.find(' ', at)) != std::string::npos;) {
        const auto end = line.find_first_not_of(' ', at);
        gaps.push_back(end - at);
        at = end;
    }
    return gaps;
}

// Only lines of 56 to 69 characters change, and each is padded to exactly 70 with the same words.
TEST(Justify, WidensOnlyLinesOf56To69Characters) {
    for (const std::size_t length : {10u, 55u, 70u}) {
        EXPECT_EQ(Justify(LineOfLength(length)), LineOfLength(length)) << length;
    }
    for (const std::size_t length : {56u, 60u, 69u}) {
        const auto line = LineOfLength(length);
        const auto justified = Justify(line);
        EXPECT_EQ(justified.size(), 70u) << length;
        EXPECT_EQ(Words(justified), Words(line)) << length;
    }
}

TEST(Justify, DoublesEachBlankFoundMovingLeftFromTheEnd) {
    // The search goes on from the blank left of the one just doubled, so once every gap
    // holds two blanks a pass doubles both blanks of a gap: 2 becomes 4, 4 becomes 8.
    // 56 characters, 6 gaps, 14 blanks to add: one pass of 6, then 8 in four gaps.
    const std::string sixGaps = "aaaaaaaa bbbbbbbb cccccccc dddddddd eeeeeeee ffffffff gg";
    ASSERT_EQ(sixGaps.size(), 56u);
    EXPECT_THAT(Gaps(Justify(sixGaps)), ElementsAre(2, 2, 4, 4, 4, 4));
    // 2 gaps, 14 blanks: passes of 2, 4 and 8.
    const std::string twoGaps = std::string(26, 'a') + " " + std::string(26, 'b') + " cc";
    ASSERT_EQ(twoGaps.size(), 56u);
    EXPECT_THAT(Gaps(Justify(twoGaps)), ElementsAre(8, 8));
}

// A lone word, with or without one leading blank, has no blank between words to widen.
TEST(Justify, LeavesALineWithoutInnerBlanksAlone) {
    const std::string word(60, 'x');
    EXPECT_EQ(Justify(word), word);
    EXPECT_EQ(Justify(" " + std::string(59, 'x')), " " + std::string(59, 'x'));
}

// The 66-character start plus " tail" passes 70 columns, so the break falls at the blank after
// character 66. That line is justified to 70 and indented seven, 77 in all, and LineNo goes from 1
// to 3.
TEST(WrapAndPrint, BreaksAtTheLastBlankWithinSeventyColumns) {
    ReportPage page("Name");
    const std::string first = LineOfLength(66);
    page.WrapAndPrint(first + " tail words");
    const auto lines = ReportLines(page.Bytes());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "       " + Justify(first));
    EXPECT_EQ(lines[0].size(), 77u);
    EXPECT_EQ(lines[1], "       tail words");
    EXPECT_EQ(page.LineNo(), 3);
}

// Each pair is the input length and the printed width: 55 stays 55, 56 is widened to 70, and 70 is
// already full.
TEST(WrapAndPrint, WritesShortParagraphsAsOneLineJustifiedFrom56) {
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {{55, 55}, {56, 70}, {70, 70}};
    for (const auto& [length, printed] : cases) {
        ReportPage page("Name");
        page.WrapAndPrint(LineOfLength(length));
        const auto lines = ReportLines(page.Bytes());
        ASSERT_EQ(lines.size(), 1u) << length;
        EXPECT_EQ(lines[0].size(), 7 + printed) << length;
    }
}

// With no blank in the first 70 characters, the word is cut there and its last five characters
// lead the next line.
TEST(WrapAndPrint, CutsAWordLongerThanALineAtSeventy) {
    ReportPage page("Name");
    page.WrapAndPrint(std::string(75, 'y') + " end");
    const auto lines = ReportLines(page.Bytes());
    EXPECT_THAT(lines, ElementsAre("       " + std::string(70, 'y'), "       yyyyy end"));
}

TEST(WrapAndPrint, StartsANewPageAfterLine58) {
    ReportPage page("Name");
    page.AddLines(56);  // line 57
    page.WrapAndPrint(LineOfLength(50));
    EXPECT_EQ(page.LineNo(), 58);
    EXPECT_EQ(page.PageNo(), 1);
    page.WrapAndPrint(LineOfLength(50));
    EXPECT_EQ(page.LineNo(), 2);
    EXPECT_EQ(page.PageNo(), 2);
    // The page ends on line 58 with the paragraph: a header follows, no footer.
    const auto lines = ReportLines(page.Bytes());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "\f");
    EXPECT_EQ(page.Bytes().find(kRightsNoticeSecondLine), std::string::npos);
}

// Each header is three lines (form feed, name line, blank) and starts a new page, so page 10 shows
// only "-0-". Seven blanks, the 20-character "NAME: Jordan Example" and 13 blanks put the mark at
// index 40, as the page 2 check confirms.
TEST(PageHeader, PrintsTheLastDigitOfThePageBetweenDashes) {
    ReportPage page("Jordan Example");
    for (int i = 0; i < 9; ++i) {
        page.PageHeader();
    }
    EXPECT_EQ(page.PageNo(), 10);
    EXPECT_EQ(page.LineNo(), 2);
    const auto lines = ReportLines(page.Bytes());
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[24], "\f");
    EXPECT_EQ(lines[25], std::string(7, ' ') + "NAME: Jordan Example" + std::string(13, ' ') +
                             "-0-" + std::string(22, ' ') + "ZEL-J REPORT");
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[1].substr(40, 3), "-2-");
}

TEST(PageFooter, PadsToLine56AndWritesTheNoticeOnTwoLinesOrOne) {
    struct Case {
        int startLine;
        std::size_t emptyLines;
        bool twoLines;
        int endLine;
    };
    for (const auto& c : {Case{50, 6, true, 58}, Case{56, 0, true, 58}, Case{57, 0, false, 58},
                          Case{58, 0, false, 59}}) {
        ReportPage page("Name");
        page.AddLines(c.startLine - 1);
        page.PageFooter();
        const auto lines = ReportLines(page.Bytes());
        const std::string first = std::string(21, ' ') + std::string(kRightsNoticeFirstLine);
        const std::string second = std::string(21, ' ') + std::string(kRightsNoticeSecondLine);
        const std::string one = std::string(19, ' ') + std::string(kRightsNoticeFirstLine) + " " +
                                std::string(kRightsNoticeSecondLine);
        ASSERT_EQ(lines.size(), c.emptyLines + (c.twoLines ? 2 : 1)) << c.startLine;
        EXPECT_TRUE(std::all_of(lines.begin(), lines.begin() + static_cast<long>(c.emptyLines),
                                [](const auto& line) { return line.empty(); }));
        if (c.twoLines) {
            EXPECT_EQ(lines[c.emptyLines], first);
            EXPECT_EQ(lines[c.emptyLines + 1], second);
        } else {
            EXPECT_EQ(lines[c.emptyLines], one);
            EXPECT_LE(one.size(), 77u);
        }
        EXPECT_EQ(page.LineNo(), c.endLine) << c.startLine;
    }
}

// Columns count from 1. After 45 characters column 44 is already passed, so the line ends and 43
// blanks put b in column 44; column 50 then needs five blanks after b.
TEST(ReportPage, ColumnPastTheLineStartsANewLine) {
    ReportPage page("Name");
    page.Text(std::string(45, 'a'));
    page.Column(44);
    page.Text("b");
    page.Column(50);
    page.Text("c");
    page.EndLine();
    EXPECT_EQ(page.Bytes(), std::string(45, 'a') + "\r\n" + std::string(43, ' ') + "b" +
                                std::string(5, ' ') + "c\r\n");
}

// Each number is written between single blanks with no padding, so neighbouring numbers show two
// blanks.
TEST(ReportPage, NumbersAreFramedByBlanks) {
    ReportPage page("Name");
    page.Number(50);
    page.Number(5);
    EXPECT_EQ(page.Bytes(), " 50  5 ");
}

TEST(PrintNote, CountsFiveLinesOrFourAtTheFootOfAPage) {
    ReportPage page("Name");
    page.AddLines(9);
    page.PrintNote(1);
    EXPECT_EQ(page.LineNo(), 15);
    EXPECT_THAT(ReportLines(page.Bytes()),
                ElementsAre("",
                            "       This  scale  is inaccurate  and not  scorable  because  the "
                            "respondent",
                            "       omitted or skipped an excessive number of items.", "", ""));

    ReportPage foot("Name");
    foot.AddLines(53);
    foot.PrintNote(2);
    EXPECT_EQ(foot.LineNo(), 58);
    EXPECT_EQ(ReportLines(foot.Bytes()).size(), 4u);
}

}  // namespace
}  // namespace zelj::testing
