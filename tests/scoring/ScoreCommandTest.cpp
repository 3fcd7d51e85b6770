/*
 * Runs the score command with --home, --drive and --client arguments and checks its exit status,
 * output and error stream. A temporary drive holds DATA401.ZEL with two records: a blank client,
 * then one with three answers and a court value. The JSON for client 2 can therefore be traced
 * from the fixture keys and norms. Failures must print one error line and no output. Every client
 * on the demonstration disk must score.
 */
#include <sstream>
#include <string>

#include "Commands.h"
#include "ScoringFixtures.h"
#include "store/ClientFile.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// Both streams are captured in memory so they can be compared whole. The command's exit status is
// its return value.
CommandResult RunScore(const std::filesystem::path& home, const std::filesystem::path& drive,
                       const std::string& client) {
    std::ostringstream out;
    std::ostringstream err;
    const cli::Arguments args(
        {"score", "--home", home.string(), "--drive", drive.string(), "--client", client});
    const int status = cli::Score(args, out, err);
    return {status, out.str(), err.str()};
}

class ScoreCommand : public ::testing::Test {
 protected:
    void SetUp() override {
        ClientRecord second = BlankClient();
        second.SetResponse(81, '1');
        second.SetResponse(82, '1');
        second.SetResponse(83, '2');
        second.Set(Field::CourtCount2, "2");
        // The raw records are joined in order, so client 1 is blank and client 2 is the answered
        // one.
        WriteBytes(drive_ / "DATA401.ZEL",
                   std::string(BlankClient().Raw()) + std::string(second.Raw()));
    }

    TempFolder drive_;
};

TEST_F(ScoreCommand, PrintsTheThirteenScalesAsJson) {
    // AN's percentile 21 comes from the fixture norms: raw 1 in group 1, gender 1 gives 20 × 1 + 0
    // + 1.
    const CommandResult result = RunScore(FixtureFolder(), drive_.path(), "2");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // VI: items worth 1 + 2 + 1 and 1 court point; raw 5 is above the norm count of 3,
    // so 99. AN: the same court point and no answered item.
    EXPECT_EQ(result.out,
              "{\"client\": 2, \"scales\": ["
              "{\"id\": 1, \"code\": \"VA\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 2, \"code\": \"SXVA\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 3, \"code\": \"SA\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 4, \"code\": \"CM\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 5, \"code\": \"RA\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 6, \"code\": \"IN\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 7, \"code\": \"EX\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 8, \"code\": \"VI\", \"raw\": 5, \"omitted\": 0, \"point_items\": 3, "
              "\"percentile\": 99}, "
              "{\"id\": 9, \"code\": \"AN\", \"raw\": 1, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 21}, "
              "{\"id\": 10, \"code\": \"DI\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 11, \"code\": \"IMP\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 12, \"code\": \"AL\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}, "
              "{\"id\": 13, \"code\": \"DG\", \"raw\": 0, \"omitted\": 3, \"point_items\": 0, "
              "\"percentile\": 0}]}\n");
}

TEST_F(ScoreCommand, RefusesWhatItCannotScoreWithOneLine) {
    TempFolder emptyHome;
    // Clients 0 and 3 lie outside the two records on the drive. The drive may be absent or may
    // lack DATA401.ZEL. The home may lack ZELjB.TXT or may be a file rather than a folder.
    const struct {
        std::filesystem::path home;
        std::filesystem::path drive;
        std::string client;
        std::string error;
    } cases[] = {
        {FixtureFolder(), drive_.path(), "0", "there is no client 0"},
        {FixtureFolder(), drive_.path(), "3", "there is no client 3"},
        {FixtureFolder(), drive_ / "absent", "1", "does not exist"},
        {FixtureFolder(), emptyHome.path(), "1", "no client data file DATA401.ZEL"},
        {emptyHome.path(), drive_.path(), "1", "ZELjB.TXT is missing"},
        {FixtureFolder() / "ZELjB.TXT", drive_.path(), "1", "ZELjB.TXT\" is not a folder"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunScore(c.home, c.drive, c.client);
        EXPECT_NE(result.status, 0) << c.error;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        // The only newline must be the last character, so each failure is reported on exactly one
        // line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
    // A client that is not a number is thrown as a usage error instead of being returned as a
    // status.
    EXPECT_THROW(RunScore(FixtureFolder(), drive_.path(), "two"), cli::UsageError);
}

// The demonstration data files and disk that ship with the program score every client.
TEST(ScoreCommandOnDemonstration, ScoresEveryClientOfTheDemoDisk) {
    // Reads the demo disk directly only to learn how many records it holds. Each record is then
    // scored through the command itself.
    const auto disk = ReadClientFile(ZELJ_DEMO_DISK);
    ASSERT_TRUE(disk.ok());
    ASSERT_FALSE(disk.value().records.empty());
    for (std::size_t n = 1; n <= disk.value().records.size(); ++n) {
        const CommandResult result = RunScore(ZELJ_DEMO_DATA, ZELJ_DEMO_DISK, std::to_string(n));
        ASSERT_EQ(result.status, 0) << result.err;
        // rfind at position 0 returns 0 only when the output starts with that client's prefix.
        EXPECT_EQ(result.out.rfind("{\"client\": " + std::to_string(n) + ", \"scales\": [", 0), 0u);
        EXPECT_NE(result.out.find("{\"id\": 13, \"code\": \"DG\""), std::string::npos);
    }
}

}  // namespace
}  // namespace zelj::testing
