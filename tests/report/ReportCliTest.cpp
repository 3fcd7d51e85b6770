// zelj-cli report: one client's report from a data drive and a program folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "Commands.h"
#include "ReportFixtures.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "store/ClientRecord.h"

namespace zelj::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test runs the report command against its own pair of temporary folders: home plays the
// program folder and drive plays the data drive. Output and error text go to string streams, so a
// test can check exactly what each run printed.
class ReportCommand : public ::testing::Test {
 protected:
    // Only names ending in upper-case ".TXT" are copied, so files such as report.prn or zelj.ini
    // never start out in the program folder. copy_file with default options fails on an existing
    // target, which cannot happen in a fresh folder.
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
            const auto name = entry.path().filename().string();
            if (name.ends_with(".TXT")) {
                std::filesystem::copy_file(entry.path(), home / name);
            }
        }
        // This is the client file every run reads; the percentile test later replaces it with a
        // file that holds one built client.
        std::filesystem::copy_file(std::filesystem::path(ZELJ_DEMO_DISK) / "DATA401.ZEL",
                                   drive / "DATA401.ZEL");
    }

    // Both streams are cleared first, so a test that runs several commands sees only the last
    // run's text; the newline count in FailuresAreOneLineAndWriteNothing depends on this. The
    // vector is taken by value, so putting the command word "report" in front leaves the caller's
    // words unchanged.
    int Run(std::vector<std::string> words) {
        out.str("");
        err.str("");
        words.insert(words.begin(), "report");
        return cli::ReportClient(cli::Arguments(words), out, err);
    }

    // Index 1 holds the --home value, which AProgramFolderThatIsAFileIsNamedAsSuch overwrites in
    // place.
    std::vector<std::string> Base(const std::string& client) {
        return {"--home", home.path().string(), "--drive", drive.path().string(), "--client",
                client};
    }

    TempFolder home;
    TempFolder drive;
    std::ostringstream out;
    std::ostringstream err;
};

// Without --out the report goes to report.prn in the program folder, and standard output carries
// only that path and a newline.
TEST_F(ReportCommand, WritesTheClientsReportIntoTheProgramFolder) {
    ASSERT_EQ(Run(Base("2")), 0) << err.str();
    const auto report = ReadBytes(home / "report.prn");
    EXPECT_THAT(report, StartsWith("\r\n"));
    EXPECT_THAT(report, HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_EQ(out.str(), (home / "report.prn").string() + "\n");
    EXPECT_EQ(err.str(), "");
}

// --out replaces the default target entirely: the named file appears and no report.prn is created
// beside it.
TEST_F(ReportCommand, OutNamesAnotherFile) {
    TempFolder elsewhere;
    auto words = Base("1");
    words.insert(words.end(), {"--out", (elsewhere / "client1.prn").string()});
    ASSERT_EQ(Run(words), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "client1.prn"));
    EXPECT_FALSE(std::filesystem::exists(home / "report.prn"));
}

// An unknown client number and a missing table file return 1 with a message, while a non-numeric
// client is a usage error thrown to the caller instead of an exit code.
TEST_F(ReportCommand, FailuresAreOneLineAndWriteNothing) {
    // A stale report is planted to show that a failed run leaves the previous output untouched.
    WriteBytes(home / "report.prn", "old report");
    EXPECT_EQ(Run(Base("99")), 1);
    EXPECT_THAT(err.str(), HasSubstr("there is no client 99"));

    std::filesystem::remove(home / "ZELjB.TXT");
    EXPECT_EQ(Run(Base("1")), 1);
    EXPECT_THAT(err.str(), HasSubstr("ZELjB.TXT"));
    const std::string message = err.str();
    // Run cleared err before this second run, so exactly one newline means the message about the
    // missing file is a single line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    EXPECT_EQ(ReadBytes(home / "report.prn"), "old report");

    EXPECT_THROW(Run(Base("two")), cli::UsageError);
}

// Every .TXT except ZELjB.TXT and ZELRPT.TXT is removed, so the failure must come from a paragraph
// file; the run has to name it, keep the old report.prn and leave no report.prn.tmp behind.
TEST_F(ReportCommand, AMissingParagraphFileNamesItAndKeepsTheOldReport) {
    WriteBytes(home / "report.prn", "old report");
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
        const auto name = entry.path().filename().string();
        if (name != "ZELjB.TXT" && name != "ZELRPT.TXT" && name.ends_with(".TXT")) {
            std::filesystem::remove(entry.path());
        }
    }
    EXPECT_EQ(Run(Base("1")), 1);
    EXPECT_THAT(err.str(), HasSubstr("the paragraph file ZEL"));
    EXPECT_EQ(ReadBytes(home / "report.prn"), "old report");
    EXPECT_FALSE(std::filesystem::exists(home / "report.prn.tmp"));
}

// "-" sends the report bytes to standard output; since the captured text starts with the report's
// CR LF, no path line comes before it, and no report.prn is created.
TEST_F(ReportCommand, OutDashWritesTheReportToStandardOutputAlone) {
    auto words = Base("2");
    words.insert(words.end(), {"--out", "-"});
    ASSERT_EQ(Run(words), 0) << err.str();
    EXPECT_THAT(out.str(), StartsWith("\r\n"));
    EXPECT_THAT(out.str(), HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_FALSE(std::filesystem::exists(home / "report.prn"));
}

// Three existing targets must be written through and not replaced by a new regular file: a
// character device, a FIFO and a symbolic link.
TEST_F(ReportCommand, OutWritesDevicesAndFifosInPlaceAndFollowsSymlinks) {
    auto words = Base("2");
    words.insert(words.end(), {"--out=/dev/null"});
    ASSERT_EQ(Run(words), 0) << err.str();
    // The device is still a character device after the run, so it was written in place.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    TempFolder elsewhere;
    ASSERT_EQ(::mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
    std::string piped;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader thread must start
    // before Run or the run would hang; join waits for it to read to end of file.
    std::thread reader([&] { piped = ReadBytes(elsewhere / "pipe"); });
    words = Base("2");
    words.insert(words.end(), {"--out", (elsewhere / "pipe").string()});
    EXPECT_EQ(Run(words), 0) << err.str();
    reader.join();
    EXPECT_THAT(piped, HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_TRUE(std::filesystem::is_fifo(elsewhere / "pipe"));
    EXPECT_EQ(out.str(), "") << "a stream is not named: the name would follow the report";

    // The non-default mode 0640 lets the test tell whether the target kept its own permissions or
    // was recreated.
    WriteBytes(elsewhere / "kept.prn", "old");
    ::chmod((elsewhere / "kept.prn").c_str(), 0640);
    // The relative link target resolves against the link's folder, so link.prn points at kept.prn
    // beside it; after the run the link must still be a link and the report must be in kept.prn.
    std::filesystem::create_symlink("kept.prn", elsewhere / "link.prn");
    words = Base("2");
    words.insert(words.end(), {"--out", (elsewhere / "link.prn").string()});
    ASSERT_EQ(Run(words), 0) << err.str();
    EXPECT_TRUE(std::filesystem::is_symlink(elsewhere / "link.prn"));
    EXPECT_THAT(ReadBytes(elsewhere / "kept.prn"), HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_EQ(std::filesystem::status(elsewhere / "kept.prn").permissions(),
              std::filesystem::perms(0640));
}

// Each path reaches one of the program's own files: directly, by a lower-case spelling, through a
// symlink, or by a name that does not exist yet (PSEQ). Every one must be refused with the same
// message and left unchanged.
TEST_F(ReportCommand, OutRefusesTheProgramsOwnFiles) {
    const std::string clientFile = ReadBytes(drive / "DATA401.ZEL");
    // zelj.ini must exist so the test can check afterwards that its bytes were not overwritten.
    WriteBytes(home / "zelj.ini", "[Path]\r\n");
    TempFolder elsewhere;
    std::filesystem::create_symlink(drive / "DATA401.ZEL", elsewhere / "innocent.prn");
    const std::filesystem::path refused[] = {
        drive / "DATA401.ZEL", drive / "data401.zel", elsewhere / "innocent.prn",
        home / "ZELjB.TXT",    home / "zelrpt.txt",   home / "ZELVA.TXT",
        home / "ZELj.db",      home / "zelj.ini",     home / "PSEQ",
    };
    for (const auto& target : refused) {
        auto words = Base("1");
        words.insert(words.end(), {"--out", target.string()});
        EXPECT_EQ(Run(words), 1) << target;
        EXPECT_THAT(err.str(), HasSubstr("choose another output file")) << target;
    }
    EXPECT_EQ(ReadBytes(drive / "DATA401.ZEL"), clientFile);
    EXPECT_EQ(ReadBytes(home / "zelj.ini"), "[Path]\r\n");
    EXPECT_FALSE(std::filesystem::exists(home / "PSEQ"));

    // An empty --out value is a usage error, while an existing folder is a run failure that names
    // it.
    auto words = Base("1");
    words.insert(words.end(), {"--out", ""});
    EXPECT_THROW(Run(words), cli::UsageError);
    words = Base("1");
    words.insert(words.end(), {"--out", elsewhere.path().string()});
    EXPECT_EQ(Run(words), 1);
    EXPECT_THAT(err.str(), HasSubstr("is a folder"));
}

// Leftovers named like temporaries, a folder at report.prn.tmp and a symlink at .report.prn.tmp,
// must neither block the run nor be written through, so victim keeps its bytes.
TEST_F(ReportCommand, AFolderOrLinkNamedLikeAnOldTemporaryIsNoObstacle) {
    std::filesystem::create_directory(home / "report.prn.tmp");
    WriteBytes(home / "victim", "untouched");
    std::filesystem::create_symlink(home / "victim", home / ".report.prn.tmp");
    ASSERT_EQ(Run(Base("1")), 0) << err.str();
    EXPECT_THAT(ReadBytes(home / "report.prn"), HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_EQ(ReadBytes(home / "victim"), "untouched");
}

// The next search starts past the inserted text, so a replacement that contains from is not
// matched again: replacing "a" by "aa" in "a" gives "aa" in one step, and the search resumes at
// index 2.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The report prints a percentile of 100 (its score line ends at column 78) and the risk
// levels run to 100, so a norm or an admission floor of 100 is valid data.
TEST_F(ReportCommand, APercentileOf100FromANormOrAFloorIsScoredAndPrinted) {
    const std::filesystem::path fixtures = ZELJ_SCORING_FIXTURES;
    // Raw score 2 maps to 100 in every scale's first norm list.
    std::string key =
        ReplaceAll(ReadBytes(fixtures / "ZELjB.TXT"), "3, 21, 41, 61", "3, 21, 100, 61");
    // DG, the 13th scale of the floors, is raised to 100 without any admission.
    const std::string floors = "K7 ADMISSION FLOORS: 0-6 admissions\r\n";
    // Each floors row is seven one-digit values, six commas and CR LF, 15 bytes, so skipping 12
    // rows of 15 reaches the 13th; the ASSERT checks that the offset landed on such a row.
    const auto dgFloors = key.find(floors) + floors.size() + 12 * 15;
    ASSERT_EQ(key.substr(dgFloors, 15), "0,0,0,0,0,0,0\r\n");
    // Only the 13 value characters are replaced and the CR LF is kept, so the row grows by two
    // bytes.
    key.replace(dgFloors, 13, "100,0,0,0,0,0,0");
    WriteBytes(home / "ZELjB.TXT", key);
    WriteBytes(home / "ZELRPT.TXT", ReadBytes(fixtures / "ZELRPT.TXT"));

    // A single client replaces the demo file, so --client 1 selects it.
    ClientRecord client;
    client.Set(Field::ClientName, "HUNDRED");
    client.Set(Field::Gender, "1");
    client.Set(Field::Race, "1");
    for (int item = 1; item <= 230; ++item) {
        client.SetResponse(item, item == 42 ? '1' : '0');  // CM: raw score 2
    }
    WriteBytes(drive / "DATA401.ZEL", std::string(client.Raw()));

    std::ostringstream json;
    // The score command's JSON shows both routes to 100 before the printed report is checked: CM
    // through the edited norm, and DG through the edited floor with a raw score of 0.
    ASSERT_EQ(cli::Score(cli::Arguments({"score", "--home", home.path().string(), "--drive",
                                         drive.path().string(), "--client", "1"}),
                         json, err),
              0)
        << err.str();
    EXPECT_THAT(json.str(), HasSubstr("\"code\": \"CM\", \"raw\": 2, \"omitted\": 2, "
                                      "\"point_items\": 1, \"percentile\": 100}"));
    EXPECT_THAT(json.str(), HasSubstr("\"code\": \"DG\", \"raw\": 0, \"omitted\": 3, "
                                      "\"point_items\": 0, \"percentile\": 100}"));

    auto words = Base("1");
    words.insert(words.end(), {"--out", "-"});
    ASSERT_EQ(Run(words), 0) << err.str();
    const auto lines = ReportLines(out.str());
    const auto scoreLine = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("      Child Molest SCALE");
    });
    ASSERT_NE(scoreLine, lines.end());
    EXPECT_EQ(scoreLine->size(), 78u);
    EXPECT_TRUE(scoreLine->ends_with("SCALE SCORE:100")) << *scoreLine;
}

// words[1] is the --home value from Base; pointing it at a regular file must fail with a message
// that quotes the path and says it is not a folder.
TEST_F(ReportCommand, AProgramFolderThatIsAFileIsNamedAsSuch) {
    WriteBytes(home / "plain", "x");
    auto words = Base("1");
    words[1] = (home / "plain").string();
    EXPECT_EQ(Run(words), 1);
    EXPECT_THAT(err.str(), HasSubstr("plain\" is not a folder"));
}

}  // namespace
}  // namespace zelj::testing
