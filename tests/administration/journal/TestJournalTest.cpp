/*
 * Writes test journals, reads them back and checks that TestJournal and ParseJournal agree on
 * them. A journal is five header lines followed by one answer line per choice, each line guarded
 * by a checksum. Answers may be appended one at a time or given all at once to Create.
 * ParseJournal drops a torn last line but refuses damaged, foreign or inconsistent files and gives
 * the line and reason. The tests also cover Discard and SetJournalAside, which moves a refused
 * file away under an unused name.
 */
#include "administration/journal/TestJournal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"

namespace zelj {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The 321-byte record has a name at its start, '2' in its last byte and one byte above 0x7F, so
// the round trip must keep every byte as it is.
JournalHeader SampleHeader() {
    std::string record(321, ' ');
    record.replace(0, 11, "GARZA LUCIA");
    record[320] = '2';
    record[5] = '\xe9';  // a Windows-1252 byte survives the round trip
    return {"Spanish", "/media/usb/DATA401.ZEL", 7, record};
}

// Appends each answer through Append and reads the file while the journal is still open, so each
// appended line must already be in the file before the object is destroyed.
std::string JournalWithAnswers(const TempFolder& root,
                               std::initializer_list<JournalAnswer> answers) {
    auto journal = TestJournal::Create(root / "test.jnl", SampleHeader());
    EXPECT_TRUE(journal.ok());
    // Moves the open journal out of the result so Append can be called on it.
    auto open = std::move(journal).value();
    for (const auto& answer : answers) {
        EXPECT_TRUE(open.Append(answer).ok());
    }
    return ReadBytes(root / "test.jnl");
}

TEST(TestJournal, ReadsBackTheHeaderAndEveryAnswerTheLatestWinning) {
    TempFolder root;
    // Pairs are {item, answer}; item 1 and item 2 are each answered twice, so their second answers
    // count.
    const auto bytes = JournalWithAnswers(root, {{1, 1}, {2, 2}, {1, 2}, {2, 1}, {3, 2}});
    const auto contents = ParseJournal(bytes);
    ASSERT_TRUE(contents.ok()) << contents.error().message;
    EXPECT_EQ(contents.value().header, SampleHeader());
    // The raw list keeps all five lines in order, repeats included.
    EXPECT_EQ(contents.value().answers.size(), 5u);
    const auto answers = contents.value().Answers();
    // Answers() is indexed by item, so index 0 is unused and stays 0: item 1 ends at 2, item 2 at
    // 1, item 3 at 2 and item 4 is unanswered, also 0.
    EXPECT_THAT(std::vector<int>(answers.begin(), answers.begin() + 5), ElementsAre(0, 2, 1, 2, 0));
    // The last line is item 3, so item 4 comes next.
    EXPECT_EQ(contents.value().NextItem(), 4);
}

// A journal whose items 1 to `last` were answered in order, followed by `then`.
std::string AnsweredUpTo(const TempFolder& root, int last, std::vector<JournalAnswer> then = {}) {
    std::vector<JournalAnswer> answers;
    for (int item = 1; item <= last; ++item) {
        answers.push_back({item, 1});
    }
    answers.insert(answers.end(), then.begin(), then.end());
    EXPECT_TRUE(TestJournal::Create(root / "test.jnl", SampleHeader(), answers).ok());
    return ReadBytes(root / "test.jnl");
}

TEST(TestJournal, GoesOnAfterTheLastAnswerGivenAndPastTheLastItem) {
    TempFolder root;
    EXPECT_EQ(ParseJournal(JournalWithAnswers(root, {})).value().NextItem(), 1);
    // Back from item 117 to 116 and answered again: the test goes on with 117.
    const auto back = ParseJournal(AnsweredUpTo(root, 117, {{116, 2}}));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back.value().NextItem(), 117);
    // With all 230 items answered, NextItem moves past the last item; "answer 231 1" below is
    // refused as out of range.
    EXPECT_EQ(ParseJournal(AnsweredUpTo(root, 230)).value().NextItem(), 231);
}

TEST(TestJournal, AnAnswerCutShortByACrashIsDropped) {
    TempFolder root;
    const auto bytes = JournalWithAnswers(root, {{1, 1}, {2, 2}});
    // Cutting off 4 bytes tears the last answer line; the parser drops that line and keeps the
    // whole one before it.
    const auto torn = bytes.substr(0, bytes.size() - 4);
    const auto contents = ParseJournal(torn);
    ASSERT_TRUE(contents.ok()) << contents.error().message;
    EXPECT_THAT(contents.value().answers, ElementsAre(JournalAnswer{1, 1}));
}

TEST(TestJournal, ADamagedOrForeignJournalIsRefusedWithTheReason) {
    TempFolder root;
    const auto good = JournalWithAnswers(root, {{1, 1}, {2, 2}});
    // Everything before the first answer line is the five header lines.
    const auto header = good.substr(0, good.find("answer"));
    auto flipped = good;
    flipped[flipped.find("answer 2 2") + 9] = '3';
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // JournalLine builds a line with a valid checksum, so each of these cases gets past the
    // checksum check and fails on its own rule.
    const Case cases[] = {
        {"a changed answer", flipped, "line 7 of the test journal does not match its checksum"},
        {"header cut short", header.substr(0, header.rfind("record")), "ends before its header"},
        {"another file", "[Path]\nFilePath=/media/usb\n\n\n\n\n", "does not match its checksum"},
        {"nothing", "", "ends before its header"},
        {"an answer out of range", header + JournalLine("answer 231 1"), "out of range"},
        {"an answer of no answer", header + JournalLine("answer 12 0"), "out of range"},
        {"an unknown line", header + JournalLine("note hello"), "is not an answer"},
        {"a gap forward",
         header + JournalLine("answer 1 1") + JournalLine("answer 2 2") +
             JournalLine("answer 3 1") + JournalLine("answer 4 1") + JournalLine("answer 5 2") +
             JournalLine("answer 9 1"),
         "line 11 of the test journal skips forward to item 9 where item 6 comes next"},
        {"a first answer after item 1", header + JournalLine("answer 2 1"),
         "line 6 of the test journal skips forward to item 2 where item 1 comes next"},
        {"a gap after going back",
         header + JournalLine("answer 1 1") + JournalLine("answer 2 1") +
             JournalLine("answer 1 2") + JournalLine("answer 3 1"),
         "skips forward to item 3 where item 2 comes next"},
        {"a slot beyond the table",
         header.substr(0, header.find("slot")) + JournalLine("slot 52") +
             header.substr(header.find("record")),
         "line 4"},
    };
    // A bad line fails the whole file; the reason must be part of the error message.
    for (const auto& c : cases) {
        const auto contents = ParseJournal(c.bytes);
        ASSERT_FALSE(contents.ok()) << c.what;
        EXPECT_THAT(contents.error().message, HasSubstr(c.reason)) << c.what;
    }
}

// A file already at the path holds no journal and is simply replaced.
TEST(TestJournal, CreateReplacesAnOldJournalAndKeepsTheAnswersGiven) {
    TempFolder root;
    WriteBytes(root / "test.jnl", "left over");
    {
        auto journal = TestJournal::Create(root / "test.jnl", SampleHeader(), {{1, 2}, {2, 1}});
        ASSERT_TRUE(journal.ok());
        ASSERT_TRUE(journal.value().path() == root / "test.jnl");
    }
    const auto contents = ParseJournal(ReadBytes(root / "test.jnl"));
    ASSERT_TRUE(contents.ok()) << contents.error().message;
    EXPECT_THAT(contents.value().answers, ElementsAre(JournalAnswer{1, 2}, JournalAnswer{2, 1}));
}

TEST(TestJournal, DiscardDeletesTheFile) {
    TempFolder root;
    auto journal = TestJournal::Create(root / "test.jnl", SampleHeader());
    ASSERT_TRUE(journal.ok());
    auto open = std::move(journal).value();
    ASSERT_TRUE(open.Append({1, 1}).ok());
    ASSERT_TRUE(open.Discard().ok());
    EXPECT_FALSE(std::filesystem::exists(root / "test.jnl"));
    // After Discard the journal can no longer be written to.
    EXPECT_FALSE(open.Append({2, 1}).ok());
}

TEST(TestJournal, ARefusedJournalIsSetAsideUnderAFreeName) {
    TempFolder root;
    // The plain ".refused" name is already in use, so the next free name, ".refused2", is
    // expected.
    WriteBytes(root / "zelj-test.jnl.refused", "earlier");
    WriteBytes(root / "zelj-test.jnl", "damaged");
    const auto aside = SetJournalAside(root / "zelj-test.jnl");
    ASSERT_TRUE(aside.ok()) << aside.error().message;
    EXPECT_EQ(aside.value(), root / "zelj-test.jnl.refused2");
    // The file is moved: the new name holds the old contents, the earlier refused file is
    // untouched and the original path is gone.
    EXPECT_EQ(ReadBytes(aside.value()), "damaged");
    EXPECT_EQ(ReadBytes(root / "zelj-test.jnl.refused"), "earlier");
    EXPECT_FALSE(std::filesystem::exists(root / "zelj-test.jnl"));
}

}  // namespace
}  // namespace zelj
