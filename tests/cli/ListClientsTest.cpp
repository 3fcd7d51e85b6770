/*
 * Tests the list command, which prints each client of a drive's DATA401.ZEL on its own line as
 * slot number, dash and name, and the Arguments parser the commands read their options from. The
 * tests build the client file from 321-byte records with the name at the front, call ListClients
 * with string streams for output, and compare the status and the text. Failures are checked for
 * shape as well: a missing folder or file, a FIFO, and a path holding a newline each give status 1
 * and one line on err.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "Commands.h"
#include "support/TempFolder.h"

namespace zelj::cli {
namespace {

using zelj::testing::TempFolder;
using zelj::testing::WriteBytes;

// Holds the status and both output streams of one run.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun List(const std::vector<std::string>& words) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = ListClients(Arguments(words), out, err);
    return {status, out.str(), err.str()};
}

// One client record: the name padded with blanks to 321 bytes, written back to back to make the
// file.
std::string RecordNamed(const std::string& name) {
    std::string record = name;
    record.resize(321, ' ');
    return record;
}

TEST(ListClients, PrintsEachSlotWithItsNameExactlyAsStored) {
    TempFolder drive;
    std::string file;
    for (int i = 1; i <= 12; ++i) {
        // The 12th name holds the single byte 0xC9, which the listing shows as É.
        file += RecordNamed(i == 12 ? "SMITH-JONES, \xC9LISE" : "CLIENT");
    }
    WriteBytes(drive / "DATA401.ZEL", file);
    const CliRun run = List({"list", "--drive", drive.path().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 12u);
    // The name field is 25 characters wide after the dash: CLIENT is 6, plus 19 blanks.
    EXPECT_EQ(all[0], "1-CLIENT                   ");
    EXPECT_EQ(all[11], "12-SMITH-JONES, ÉLISE       ");
}

TEST(ListClients, ReportsAMissingDriveOrFileOnOneLine) {
    TempFolder drive;
    // Both a folder that does not exist and a folder without DATA401.ZEL fail with exactly one
    // error line.
    for (const auto& folder : {drive.path() / "absent", drive.path()}) {
        const CliRun run = List({"list", "--drive", folder.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(drive / "DATA401.ZEL")) << "listing creates nothing";
}

TEST(ListClients, SaysWhenTheDiskHoldsMoreClientsThanShown) {
    TempFolder drive;
    std::string file;
    // 52 records is one more than the 51 lines the listing prints; the rest is reported on err
    // while the status stays 0.
    for (int i = 0; i < 52; ++i) {
        file += RecordNamed("X");
    }
    WriteBytes(drive / "DATA401.ZEL", file);
    const CliRun run = List({"list", "--drive", drive.path().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 51);
    EXPECT_NE(run.err.find("holds 52 clients"), std::string::npos);
}

TEST(Arguments, RejectsMalformedCommandLines) {
    // The cases are: no command, an option without a value, a bare word, an option repeated in
    // either spelling, and an empty option name. The two List calls show that a missing --drive
    // and an unknown option are rejected by ListClients, not by Arguments.
    EXPECT_THROW(Arguments({}), UsageError);
    EXPECT_THROW(Arguments({"list", "--drive"}), UsageError);
    EXPECT_THROW(Arguments({"list", "stray"}), UsageError);
    EXPECT_THROW(Arguments({"list", "--drive", "a", "--drive", "b"}), UsageError);
    EXPECT_THROW(List({"list"}), UsageError);
    EXPECT_THROW(List({"list", "--drive", "a", "--color", "red"}), UsageError);
    EXPECT_THROW(Arguments({"list", "--=x"}), UsageError);
    EXPECT_THROW(Arguments({"list", "--drive=a", "--drive", "b"}), UsageError);
}

TEST(Arguments, TakeAValueAsTheNextWordOrAfterAnEqualsSign) {
    // --out= gives an empty value, and only the first = separates the name from the value, so
    // --home=a=b gives a=b.
    const Arguments args({"report", "--client=1", "--drive", "/media/x", "--out=", "--home=a=b"});
    EXPECT_EQ(args.Optional("client"), "1");
    EXPECT_EQ(args.Optional("drive"), "/media/x");
    EXPECT_EQ(args.Optional("out"), "");
    EXPECT_EQ(args.Optional("home"), "a=b");
}

TEST(ListClients, ShowsControlCharactersOfANameAsQuestionMarks) {
    TempFolder drive;
    // CR, LF, form feed and escape in a stored name each print as ?, so a name can neither start a
    // second listing line nor send a terminal sequence; the printable rest stays, padded to 25.
    WriteBytes(drive / "DATA401.ZEL",
               RecordNamed("EVIL\r\n2-FORGED\f\x1b[2J") + RecordNamed("PLAIN"));
    const CliRun run = List({"list", "--drive", drive.path().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1-EVIL??2-FORGED??[2J" + std::string(6, ' ') + "\n2-PLAIN" +
                           std::string(20, ' ') + "\n");
}

TEST(ListClients, AFifoInPlaceOfTheClientFileIsAnErrorNotAHang) {
    TempFolder drive;
    // Reading a FIFO would wait for a writer, so the command must refuse it as not a regular file.
    ASSERT_EQ(::mkfifo((drive / "DATA401.ZEL").c_str(), 0600), 0);
    const CliRun run = List({"list", "--drive", drive.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
}

TEST(ListClients, QuotesAPathSoThatItCannotForgeASecondLine) {
    TempFolder drive;
    // The newline in the path shows as \n inside the quoted path, so err stays one line.
    const CliRun run = List({"list", "--drive", (drive / "x\nzelj-cli: ok").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("x\\nzelj-cli: ok\""), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zelj::cli
