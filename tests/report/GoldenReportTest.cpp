// Whole reports compared byte for byte with reports checked in under golden/, each read
// by eye once before it was trusted. On a mismatch the report written is left beside
// the build output as <name>.actual and the difference is printed.
#include <cstdio>
#include <functional>

#include "ReportFixtures.h"
#include "gtest/gtest.h"
#include "report/WriteReport.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

struct GoldenCase {
    std::string name;
    int paragraphLines;
    int significantPerScale;
    std::function<void(ScoringRun&)> client;
};

void SetPercentiles(ScoringRun& run, std::initializer_list<int> percentiles) {
    int scale = 1;
    for (const int p : percentiles) {
        run.ScaleResults[scale++].Percentile = p;
    }
}

void Answer(ScoringRun& run, std::initializer_list<int> items, int code) {
    for (const int item : items) {
        run.ResponseValues[item] = code;
    }
}

// A male client with scores spread over every band: fixed, composed and file
// paragraphs, one-digit percentiles, a single item omitted here and there.
void TypicalClient(ScoringRun& run) {
    SetPercentiles(run, {35, 60, 55, 75, 20, 50, 62, 94, 45, 96, 30, 58, 5});
    run.ScaleResults[10].OmittedCount = 4;
    run.CourtValues = {{"13", "4", "1", "0", "0", "0", "0", "1", "N", "2", "1", "2", "", ""}};
    Answer(run, {31, 33, 41, 81, 82, 85, 101, 102}, 1);   // admission items
    Answer(run, {116, 117, 141, 142, 143, 146, 151}, 1);  // significant items
    Answer(run, {156}, 0);
    Answer(run, {172}, 1);
    Answer(run, {205, 220}, 0);
    Answer(run, {209, 224}, 3);
    Answer(run, {175, 219}, 0);
}

// A female client scored high nearly everywhere, with long paragraph files and many
// significant items: paragraphs overflow their pages, the significant items run onto
// "continued" pages and the report passes ten pages.
void LongFemaleClient(ScoringRun& run) {
    run.ClientFacts[ClientFact::ClientName] = "Avery Sample-Longname";
    run.ClientFacts[ClientFact::Gender] = "2";
    run.ClientFacts[ClientFact::Race] = "3";
    run.ClientFacts[ClientFact::Age] = "9";
    run.ClientFacts[ClientFact::Education] = "8";
    run.ParagraphVariant = 2;
    SetPercentiles(run, {92, 40, 89, 95, 90, 99, 70, 99, 90, 72, 99, 95, 75});
    for (int item = 100; item <= kSection1End; ++item) {
        run.ResponseValues[item] = 1;
    }
    Answer(run, {31, 32, 33, 34, 35, 41, 42, 71, 72, 81, 91, 101, 121, 131}, 1);
    Answer(run, {209}, 2);
    Answer(run, {224}, 2);
    Answer(run, {219}, 2);
    run.CourtValues[8] = "2";
    run.CourtValues[11] = "1";
}

// A client whose answers cannot be read: the Sex Item Truthfulness Scale and two other
// scales have too many omitted items, the Test Item one carries the Section-1 marker,
// and the identification is damaged.
void InvalidClient(ScoringRun& run) {
    run.ClientFacts[ClientFact::ClientName] = "Casey Invalid";
    run.ClientFacts[ClientFact::Gender] = "7";
    run.ClientFacts[ClientFact::Race] = "";
    run.ClientFacts[ClientFact::Age] = "N";
    run.ClientFacts[ClientFact::BirthDate] = "02/30/2011";
    run.ClientFacts[ClientFact::Education] = "12";
    run.ParagraphVariant = 3;
    SetPercentiles(run, {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99});
    run.ScaleResults[1].RawPoints = 99;
    run.ScaleResults[2].OmittedCount = 6;
    run.ScaleResults[4].OmittedCount = 5;
    run.ScaleResults[9].OmittedCount = 9;
    run.CourtValues = {{"N", "", "N", "N", "N", "N", "N", "N", "N", "N", "0", "0", "", ""}};
    for (int item = 1; item <= kSection1End; ++item) {
        run.ResponseValues[item] = item % 7 == 0 ? 0 : 1;
    }
    Answer(run, {203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216}, 0);
}

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(ZELJ_REPORT_GOLDEN_DIR) / (name + ".prn");
}

std::string Difference(const std::filesystem::path& expected, const std::filesystem::path& actual) {
    const std::string command = "diff -u '" + expected.string() + "' '" + actual.string() + "'";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, read);
        }
        ::pclose(pipe);
    }
    return output;
}

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.name;
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheCheckedInReport) {
    const GoldenCase& golden = GetParam();
    TempFolder folder;
    WriteParagraphFiles(folder.path(), golden.paragraphLines);
    const auto tables = ReportFixtureTables(golden.significantPerScale);
    ScoringRun run = ReportFixtureRun();
    golden.client(run);

    const auto report = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(report.ok()) << report.error().message;

    const auto actualPath =
        std::filesystem::path(ZELJ_REPORT_ACTUAL_DIR) / (golden.name + ".actual");
    WriteBytes(actualPath, report.value());
    const auto expectedPath = GoldenPath(golden.name);
    ASSERT_TRUE(std::filesystem::exists(expectedPath)) << "no golden report " << expectedPath;
    EXPECT_TRUE(ReadBytes(expectedPath) == report.value())
        << "the report differs from " << expectedPath << "\n"
        << Difference(expectedPath, actualPath);
}

INSTANTIATE_TEST_SUITE_P(Reports, GoldenReport,
                         ::testing::Values(GoldenCase{"typical_male", 4, 4, TypicalClient},
                                           GoldenCase{"long_female", 18, 33, LongFemaleClient},
                                           GoldenCase{"invalid_answers", 2, 4, InvalidClient}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelj::testing
