// zelj-cli check: the data files of a program folder, read as a scoring run reads them,
// with a warning for each departure from the layout and each likely slip.
#include <sqlite3.h>

#include <sstream>

#include "Commands.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "report/DataFilesCheck.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs `sql` on the question bank of `home`, made if missing.
void ChangeBank(const std::filesystem::path& home, const std::string& sql) {
    // sqlite3_open creates ZELj.db when it is absent, so a test can build a bank from nothing by
    // passing CREATE statements.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((home / "ZELj.db").c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs every statement in `sql` in one call, so the CREATE and INSERT of
    // kWholeBank go through together; on failure SQLite points `message` at text it allocated.
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied into a std::string before sqlite3_free releases it, and the database
    // is closed before the result is asserted, so a failing statement still closes the handle.
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error;
}

// A whole English table: items 1 to 230, two answers up to 202, four after.
constexpr const char* kWholeBank =
    "CREATE TABLE English (ID INTEGER, TestQuestion TEXT, QuestionAudio TEXT, ANSWER1 TEXT,"
    " ANSWER2 TEXT, ANSWER3 TEXT, ANSWER4 TEXT, ANSWER5 TEXT, ChoiceAudio1 TEXT,"
    " ChoiceAudio2 TEXT, ChoiceAudio3 TEXT, ChoiceAudio4 TEXT, ChoiceAudio5 TEXT);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 230)"
    " INSERT INTO English SELECT i, 'Statement', NULL, 'a', 'b',"
    " CASE WHEN i > 202 THEN 'c' END, CASE WHEN i > 202 THEN 'd' END, NULL,"
    " NULL, NULL, NULL, NULL, NULL FROM n;";

// Each test starts from a fresh question bank and the shipped .TXT data files in a temporary
// program folder, then changes one thing and runs the command.
class CheckCommand : public ::testing::Test {
 protected:
    void SetUp() override {
        // The old bank goes first because CREATE TABLE English would fail on an existing table;
        // this is what lets a test call SetUp again partway through to get the shipped state back.
        std::filesystem::remove(home / "ZELj.db");
        ChangeBank(home.path(), kWholeBank);
        for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
            const auto name = entry.path().filename().string();
            // Only the .TXT files are copied, since the bank comes from kWholeBank;
            // overwrite_existing lets SetUp run again over files a test has already edited.
            if (name.ends_with(".TXT")) {
                std::filesystem::copy_file(entry.path(), home / name,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    // Replaces the first `from` of a data file of the program folder.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        // Only the first match is replaced; if the text is absent, the assertion fails the test
        // and nothing is written, so a change in the shipped files shows up here.
        std::string bytes = ReadBytes(home / file);
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << file << " lacks " << from;
        WriteBytes(home / file, bytes.replace(at, from.size(), to));
    }

    int Run() {
        // Both streams are emptied first so each call's text is only that run's; the status is 0
        // when every file loads, warnings included, and 1 when one fails to load, as the tests
        // below expect.
        out.str("");
        err.str("");
        return cli::CheckDataFiles(cli::Arguments({"check", "--home", home.path().string()}), out,
                                   err);
    }

    TempFolder home;
    std::ostringstream out;
    std::ostringstream err;
};

// This is the baseline: with the shipped files and the whole bank, nothing is printed to either
// stream.
TEST_F(CheckCommand, TheShippedDataFilesGiveNoWarning) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommand, AShortKeyStringIsOneWarningNamingFileLineAndScale) {
    // The key string loses one digit, so the message counts 18 digits against 19 items; a warning
    // goes to out and leaves the status at 0.
    Edit("ZELjB.TXT", "\"1101101101101101112\"", "\"110110110110110111\"");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(out.str(),
              "ZELjB.TXT line 2: the VA key string of answer 1 has 18 digits for the 19 items "
              "of its item list; the items past its end earn 0 points\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommand, AFileThatDoesNotLoadIsNamedWithTheLoadersMessage) {
    // 256 characters is one past the limit of 255; the message quotes only the first 40
    // characters, then ... and the full length, and a load failure goes to err with the zelj-cli:
    // prefix and status 1.
    Edit("ZELRPT.TXT", "\"Violence\"", "\"" + std::string(256, 'V') + "\"");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "zelj-cli: ZELRPT.TXT line 2: expected the scale name of VI of at most "
              "255 characters, found \"" +
                  std::string(40, 'V') + "...\" (256 characters)\n");

    // Running SetUp again in the same temporary folder brings back the shipped files and the bank,
    // so the second case does not carry the long name.
    SetUp();  // the shipped files again
    // A missing paragraph file fails the load; it is not a warning.
    std::filesystem::remove(home / "ZELIMP.TXT");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(err.str(), HasSubstr("the paragraph file ZELIMP.TXT is missing"));
}

// The question bank as the onscreen test reads it: a table that breaks the item rules
// fails the check, answers that do not fit their section warn, a missing bank warns.
TEST_F(CheckCommand, TheQuestionBankIsCheckedWithTableAndItem) {
    struct Case {
        const char* change;
        int status;
        std::string out;
        std::string err;
    };
    // The first four changes break the item numbering and fail with status 1: 999 is out of range,
    // renaming 6 to 5 leaves 5 twice, deleting above 210 makes 211 the first gap, and deleting 1
    // puts item 2 first. A third answer on item 17, which is at most 202, only warns.
    const Case cases[] = {
        {"UPDATE English SET ID = 999 WHERE ID = 100;", 1, "",
         "zelj-cli: ZELj.db table English, item 999: has a number outside 1 to 230\n"},
        {"UPDATE English SET ID = 5 WHERE ID = 6;", 1, "",
         "zelj-cli: ZELj.db table English, item 5: is there twice\n"},
        {"DELETE FROM English WHERE ID > 210;", 1, "",
         "zelj-cli: ZELj.db table English, item 211: is missing, and so are the items after it "
         "up to 230\n"},
        {"DELETE FROM English WHERE ID = 1;", 1, "",
         "zelj-cli: ZELj.db table English, item 1: is missing: item 2 stands in its place "
         "(items 1 to 230 in order)\n"},
        {"UPDATE English SET ANSWER3 = 'maybe' WHERE ID = 17;", 0,
         "ZELj.db table English, item 17: has the answers 1, 2, 3 where items 1 to 202 have "
         "the two answers 1 and 2 (True and False)\n",
         ""},
    };
    for (const Case& c : cases) {
        // The bank is rebuilt before each case so the changes do not pile up.
        SetUp();
        ChangeBank(home.path(), c.change);
        EXPECT_EQ(Run(), c.status) << c.change;
        EXPECT_EQ(out.str(), c.out) << c.change;
        EXPECT_EQ(err.str(), c.err) << c.change;
    }

    // Without a bank the check still returns 0 and only warns that the onscreen test cannot be
    // given.
    std::filesystem::remove(home / "ZELj.db");
    EXPECT_EQ(Run(), 0);
    EXPECT_THAT(out.str(), HasSubstr("not found; the test cannot be given on the computer"));
}

// One case of each kind of warning, each at the line that holds it.
TEST(CheckDataFiles, WarnsOfEachDepartureAtItsLine) {
    // This test calls CheckDataFiles directly and gets its warnings as a list; it copies every
    // entry of ZELJ_DATA_DIR, not only the .TXT files, into a new folder.
    TempFolder home;
    for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
        std::filesystem::copy_file(entry.path(), home.path() / entry.path().filename());
    }
    // This is the same first-match replacement as the fixture's Edit, written as a lambda because
    // there is no fixture here.
    auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string bytes = ReadBytes(home / file);
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << file << " lacks " << from;
        WriteBytes(home / file, bytes.replace(at, from.size(), to));
    };
    // SXVA's answer-1 key: one digit too many, and an 8 among its digits.
    edit("ZELjB.TXT", "\"110110110111\"", "\"1101101101187\"");
    // VA's male norms of group 1 fall from raw score 2 to 3.
    edit("ZELjB.TXT", "29, 42, 51, 59", "29, 42, 41, 59");
    // VA lists item 1 twice.
    edit("ZELjB.TXT", "19, 1, 8, 16,", "19, 1, 8, 1,");
    // The new name has 31 characters, against the 22 its report place allows.
    edit("ZELRPT.TXT", "\"Violence\"", "\"Violence and aggression at home\"");
    // The new text has 39 characters, three past the 36 allowed.
    edit("ZELRPT.TXT", "\"015. Worries a lot about sex\"",
         "\"015. Worries a lot about sex and dating\"");
    // The new text has 43 characters, and the warning quotes only its first 40 followed by ...
    edit("ZELRPT.TXT", "\"203. Never lies to avoid trouble\"",
         "\"203. Never lies to avoid any trouble at all\"");
    // A line of 71 characters goes right after the LOW RISK heading, one past the 70 a paragraph
    // line allows.
    edit("ZELIMP.TXT", "LOW RISK\n", "LOW RISK\n" + std::string(71, 'i') + "\n");

    // None of these edits stops a file loading, so failures is empty and every change surfaces as
    // a warning.
    const DataCheck check = CheckDataFiles(home.path());
    EXPECT_THAT(check.failures, ElementsAre());
    std::vector<std::string> lines;
    for (const auto& warning : check.warnings) {
        // WarningLine formats each warning as one line in the form "file line N: message".
        lines.push_back(WarningLine(warning));
    }
    EXPECT_THAT(
        lines,
        ElementsAre(
            "ZELjB.TXT line 4: the SXVA key string of answer 1 has 13 digits for the 12 items "
            "of its item list; the digits past the 12th are ignored",
            "ZELjB.TXT line 4: the SXVA key string of answer 1 holds 8 at its 12th digit, 7 at "
            "its 13th digit; an answer earns 0-4 points in a usual key",
            "ZELjB.TXT line 30: the norms of VA, norm group 1, gender group 1 fall from 42 at "
            "raw score 2 to 41 at raw score 3",
            "ZELjB.TXT line 359: item 1 is listed twice in the item list of VA (1st and 3rd "
            "place); it is scored at both",
            "ZELRPT.TXT line 2: the scale name of VI \"Violence and aggression at home\" has 31 "
            "characters, more than the 22 its place in the report is made for; the profile "
            "chart prints its percentile on a line of its own",
            "ZELRPT.TXT line 5: the significant item text for SA \"015. Worries a lot about sex "
            "and dating\" has 39 characters, more than the 36 its place in the report is made "
            "for; the text beside it in the right column starts a new line",
            "ZELRPT.TXT line 187: the text of choice 1 of item 203 \"203. Never lies to avoid "
            "any trouble at ...\" has 43 characters, more than the 36 its place in the report "
            "is made for; the text beside it in the right column starts a new line",
            "ZELIMP.TXT line 6: the line of section \"LOW RISK\" \"" + std::string(40, 'i') +
                "...\" has 71 characters, more than the 70 a paragraph line is made for; it is "
                "printed as it stands, past column 77"));
}

}  // namespace
}  // namespace zelj::testing
