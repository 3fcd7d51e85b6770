/*
 * Checks NextParagraphVariant, which keeps a counter in a file named PSEQ in the given folder.
 * Each call hands out the stored number when it is 1, 2 or 3, and otherwise 1. It then stores the
 * handed-out number plus one, followed by CR LF.
 */
#include "store/ParagraphVariant.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(NextParagraphVariant, HandsOutOneTwoThreeInTurn) {
    TempFolder folder;
    std::vector<int> handedOut;
    for (int i = 0; i < 7; ++i) {
        const auto variant = NextParagraphVariant(folder.path());
        ASSERT_TRUE(variant) << variant.error().message;
        handedOut.push_back(variant.value());
    }
    // With no counter yet, the first call gives 1, so seven calls run 1, 2, 3 twice and start
    // over.
    EXPECT_EQ(handedOut, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

TEST(NextParagraphVariant, AFifoInPlaceOfTheCounterIsAnErrorNotAHang) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "PSEQ").c_str(), 0600), 0);
    const auto variant = NextParagraphVariant(folder.path());
    ASSERT_FALSE(variant);
    EXPECT_NE(variant.error().message.find("not a regular file"), std::string::npos);
    // The FIFO is neither read, which would block, nor replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "PSEQ"));
}

TEST(NextParagraphVariant, ReadsTheStoredNumberAndWritesTheNextOne) {
    // Each case is the stored text, the number handed out and the text stored afterwards. 3 is
    // handed out and 4 stored; 4, any other value outside 1 to 3, or no number gives 1 and stores
    // 2.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"3\r\n", 3, "4\r\n"},   {"4\r\n", 1, "2\r\n"}, {"2", 2, "3\r\n"},
        {" 1 \r\n", 1, "2\r\n"}, {"0\r\n", 1, "2\r\n"}, {"-2\r\n", 1, "2\r\n"},
        {"abc\r\n", 1, "2\r\n"}, {"", 1, "2\r\n"},      {"17\r\n", 1, "2\r\n"},
    };
    for (const auto& [stored, expected, after] : cases) {
        TempFolder folder;
        WriteBytes(folder / "PSEQ", stored);
        const auto variant = NextParagraphVariant(folder.path());
        ASSERT_TRUE(variant);
        EXPECT_EQ(variant.value(), expected) << '"' << stored << '"';
        EXPECT_EQ(ReadBytes(folder / "PSEQ"), after) << '"' << stored << '"';
    }
}

TEST(NextParagraphVariant, FailingToSaveTheCounterIsAnErrorAndKeepsTheOldOne) {
    TempFolder folder;
    WriteBytes(folder / "PSEQ", "2\r\n");
    // Writes to the folder are blocked and the call runs without privileges, so saving fails as
    // WriteProtected and the old count stays.
    testing::MakeReadOnly(folder.path());
    const int status = testing::RunUnprivileged([&] {
        const auto result = NextParagraphVariant(folder.path());
        return !result && result.error().kind == FileErrorKind::WriteProtected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "2\r\n");
}

}  // namespace
}  // namespace zelj
