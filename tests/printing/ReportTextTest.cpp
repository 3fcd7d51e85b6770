// The report text as the viewer and the printer take it, its cutting into pages, and the
// system's paper.
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "output/printing/ReportText.h"
#include "output/printing/SystemPaper.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

using Pieces = std::vector<std::string>;

// One case holds a label shown on failure, the text to split and the pieces expected.
struct SplitCase {
    const char* what;
    std::string text;
    Pieces pieces;
};

TEST(SplitAtFormFeeds, CutsAtEveryFormFeedWhichBelongsToNoPiece) {
    // Each form feed is dropped and splits the text, so n form feeds give n + 1 pieces, empty ones
    // included: "A\f\fB" gives "A", "" and "B".
    const SplitCase cases[] = {
        {"no form feed: one piece", "A\r\nB\r\nC", {"A\r\nB\r\nC"}},
        {"a page break line", "A\r\n\f\r\nB", {"A\r\n", "\r\nB"}},
        {"a trailing form feed: an empty last piece", "A\r\n\f", {"A\r\n", ""}},
        {"the port route's appended line", "A\r\n\f\r", {"A\r\n", "\r"}},
        {"a form feed first: an empty first page", "\f\r\nA", {"", "\r\nA"}},
        {"two in a row: an empty page between", "A\f\fB", {"A", "", "B"}},
        {"nothing at all", "", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitAtFormFeeds(c.text), c.pieces) << c.what;
    }
}

TEST(PieceLines, CutsAtLineEndsAndKeepsTheEmptyLineAfterTheLast) {
    // Both \r\n and a bare \n end a line. A text ending in a line end yields a final empty line,
    // and empty text yields one empty line.
    EXPECT_EQ(PieceLines("\r\n  NAME\r\n\r\nX\r\n"), Pieces({"", "  NAME", "", "X", ""}));
    EXPECT_EQ(PieceLines("A\nB"), Pieces({"A", "B"}));
    EXPECT_EQ(PieceLines(""), Pieces({""}));
}

TEST(ReportTextOf, DropsOnlyTheFinalCharacter) {
    // Only the last character is removed, even when it is the \n of a \r\n pair, so the \r stays.
    EXPECT_EQ(ReportTextOf("A\r\n\f\r\nB\r\n"), "A\r\n\f\r\nB\r");
    EXPECT_EQ(ReportTextOf("\n"), "");
    EXPECT_EQ(ReportTextOf(""), "");
}

// libpaper's rule: the variable first, then the first word of the file that is not a
// comment.
TEST(SystemPaperName, IsThePapersizeVariableOrTheFirstWordOfTheFile) {
    TempFolder folder;
    // PAPERSIZE is saved and unset so that the file is read, and it is restored at the end so
    // other tests see the environment unchanged.
    const char* before = std::getenv("PAPERSIZE");
    const std::string saved = before != nullptr ? before : "";
    ::unsetenv("PAPERSIZE");
    EXPECT_EQ(SystemPaperName(folder / "none"), std::nullopt);
    // Comment and blank lines are skipped and the spaces around the word are trimmed, so the
    // answer is a4, not letter.
    WriteBytes(folder / "papersize", "# the paper of this system\n\n  a4  \nletter\n");
    EXPECT_EQ(SystemPaperName(folder / "papersize"), std::optional<std::string>("a4"));
    WriteBytes(folder / "empty", "# nothing\n");
    EXPECT_EQ(SystemPaperName(folder / "empty"), std::nullopt);
    ::setenv("PAPERSIZE", "letter", 1);
    EXPECT_EQ(SystemPaperName(folder / "papersize"), std::optional<std::string>("letter"));
    if (before != nullptr) {
        ::setenv("PAPERSIZE", saved.c_str(), 1);
    } else {
        ::unsetenv("PAPERSIZE");
    }
}

}  // namespace
}  // namespace zelj::testing
