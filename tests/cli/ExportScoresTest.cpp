// zelj-cli export: every client's scores of a data drive as CSV.
#include <sstream>

#include "Commands.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

using ::testing::HasSubstr;

// Splits CSV text at each CR LF and drops the terminators; any text left after the last CR LF
// fails the expectation, so the last row must be terminated too. Empty input gives no rows.
std::vector<std::string> Rows(const std::string& csv) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        rows.push_back(csv.substr(start, end - start));
    }
    EXPECT_EQ(start, csv.size()) << "every row ends with CR LF";
    return rows;
}

// home gets the shipped .TXT data files and drive gets the demo disk's client file DATA401.ZEL, so
// both commands read the same clients.
class ExportCommand : public ::testing::Test {
 protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
            if (entry.path().extension() == ".TXT") {
                std::filesystem::copy_file(entry.path(), home / entry.path().filename().string());
            }
        }
        std::filesystem::copy_file(std::filesystem::path(ZELJ_DEMO_DISK) / "DATA401.ZEL",
                                   drive / "DATA401.ZEL");
    }

    int Run(const std::string& command, std::vector<std::string> words) {
        out.str("");
        err.str("");
        // The command name goes in front of the options because Arguments takes the command as its
        // first word; `words` is a copy, so the caller's list keeps only the options.
        words.insert(words.begin(), command);
        const cli::Arguments args(words);
        // Any command other than export is sent to Score.
        return command == "export" ? cli::ExportScores(args, out, err) : cli::Score(args, out, err);
    }

    std::vector<std::string> Base() {
        return {"--home", home.path().string(), "--drive", drive.path().string()};
    }

    TempFolder home;
    TempFolder drive;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ExportCommand, OneRowPerClientWithTheScoresTheScoreCommandGives) {
    ASSERT_EQ(Run("export", Base()), 0) << err.str();
    const auto rows = Rows(out.str());
    ASSERT_EQ(rows.size(), 9u);  // header and the 8 demo clients
    EXPECT_THAT(rows[0], ::testing::StartsWith("slot,name,test_date,VA_raw,VA_percentile,"));
    EXPECT_THAT(rows[0], ::testing::EndsWith(",DG_raw,DG_percentile,error"));
    // A name holding a comma is quoted; the row ends with an empty error column.
    EXPECT_THAT(rows[1], ::testing::StartsWith("1,\"DEMO ALVAREZ, TOMAS\",11/02/2026,"));
    EXPECT_THAT(rows[1], ::testing::EndsWith(","));

    // Client 3's numbers are those of `score`, in scale order.
    auto words = Base();
    words.insert(words.end(), {"--client", "3"});
    ASSERT_EQ(Run("score", words), 0) << err.str();
    const std::string json = out.str();
    std::string expected;
    // Walks the score command's JSON: after each "raw": comes the raw score up to the next comma,
    // and after the following "percentile": comes the percentile up to the next }. The offsets 7
    // and 14 are the lengths of those two keys. Each pair adds ,raw,percentile to the run an
    // export row should hold.
    for (std::size_t at = 0; (at = json.find("\"raw\": ", at)) != std::string::npos;) {
        const auto raw = json.substr(at + 7, json.find(',', at) - at - 7);
        const auto p = json.find("\"percentile\": ", at) + 14;
        const auto percentile = json.substr(p, json.find('}', p) - p);
        expected += "," + raw + "," + percentile;
        // Searching on from the percentile keeps the loop from finding the same raw field again.
        at = p;
    }
    ASSERT_EQ(Run("export", Base()), 0);
    // rows[3] is client 3 because row 0 is the header; the trailing comma starts the empty error
    // column.
    EXPECT_THAT(Rows(out.str())[3], HasSubstr(expected + ","));
}

TEST_F(ExportCommand, ClientsThatCannotBeScoredAreRowsWithTheError) {
    // Without ZELjB.TXT no client can be scored, yet export still returns 0 and writes a row for
    // each client.
    std::filesystem::remove(home / "ZELjB.TXT");
    ASSERT_EQ(Run("export", Base()), 0) << err.str();
    const auto rows = Rows(out.str());
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // No scores, and the error as one field: quoted, as it quotes the folder's name.
        EXPECT_THAT(rows[i], HasSubstr(",,,,,,,,,,,,,,,,,,,,,,,,,,\"ZELjB.TXT is missing"))
            << rows[i];
    }
}

TEST_F(ExportCommand, OutWritesTheFileAndAnUnwritableOneIsAnError) {
    TempFolder elsewhere;
    auto words = Base();
    // With --out the CSV goes to that file, and nothing goes to out.
    words.insert(words.end(), {"--out", (elsewhere / "scores.csv").string()});
    ASSERT_EQ(Run("export", words), 0) << err.str();
    EXPECT_EQ(Rows(ReadBytes(elsewhere / "scores.csv")).size(), 9u);
    EXPECT_EQ(out.str(), "");

    // The file's folder does not exist, so the export cannot be written and the status is 1.
    words.back() = (elsewhere / "no-folder" / "scores.csv").string();
    EXPECT_EQ(Run("export", words), 1);
    EXPECT_THAT(err.str(), HasSubstr("no export written"));
}

}  // namespace
}  // namespace zelj::testing
