// zelj-cli report: one client's report from a data drive and a program folder.
#include <sstream>

#include "Commands.h"
#include "ReportFixtures.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace zelj::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class ReportCommand : public ::testing::Test {
 protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
            const auto name = entry.path().filename().string();
            if (name.ends_with(".TXT")) {
                std::filesystem::copy_file(entry.path(), home / name);
            }
        }
        std::filesystem::copy_file(std::filesystem::path(ZELJ_DEMO_DISK) / "DATA401.ZEL",
                                   drive / "DATA401.ZEL");
    }

    int Run(std::vector<std::string> words) {
        out.str("");
        err.str("");
        words.insert(words.begin(), "report");
        return cli::ReportClient(cli::Arguments(words), out, err);
    }

    std::vector<std::string> Base(const std::string& client) {
        return {"--home", home.path().string(), "--drive", drive.path().string(), "--client",
                client};
    }

    TempFolder home;
    TempFolder drive;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReportCommand, WritesTheClientsReportIntoTheProgramFolder) {
    ASSERT_EQ(Run(Base("2")), 0) << err.str();
    const auto report = ReadBytes(home / "report.prn");
    EXPECT_THAT(report, StartsWith("\r\n"));
    EXPECT_THAT(report, HasSubstr("ZEL-JUVENILE RESPONSES"));
    EXPECT_EQ(out.str(), (home / "report.prn").string() + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ReportCommand, OutNamesAnotherFile) {
    TempFolder elsewhere;
    auto words = Base("1");
    words.insert(words.end(), {"--out", (elsewhere / "client1.prn").string()});
    ASSERT_EQ(Run(words), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "client1.prn"));
    EXPECT_FALSE(std::filesystem::exists(home / "report.prn"));
}

TEST_F(ReportCommand, FailuresAreOneLineAndWriteNothing) {
    WriteBytes(home / "report.prn", "old report");
    EXPECT_EQ(Run(Base("99")), 1);
    EXPECT_THAT(err.str(), HasSubstr("there is no client 99"));

    std::filesystem::remove(home / "ZELjB.TXT");
    EXPECT_EQ(Run(Base("1")), 1);
    EXPECT_THAT(err.str(), HasSubstr("ZELjB.TXT"));
    const std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    EXPECT_EQ(ReadBytes(home / "report.prn"), "old report");

    EXPECT_THROW(Run(Base("two")), cli::UsageError);
}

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

}  // namespace
}  // namespace zelj::testing
