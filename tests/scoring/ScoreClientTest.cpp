/*
 * Tests the steps around raw scoring. These are loading a client record into a scoring run,
 * scoring a whole client with ScoreClient, and ScoreAndReport. ScoreAndReport reads the data files
 * from a home folder, scores the current client of a ClientData and hands the run and tables to a
 * report writer. The writer is a lambda that counts or flags its calls. This lets the tests check
 * that it runs exactly once on success and never when loading or scoring fails, and that whatever
 * it returns, bytes or an error, is what ScoreAndReport returns.
 */
#include <string>

#include "ScoringFixtures.h"
#include "store/ClientData.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

TEST(LoadClientForScoring, CopiesTrimmedFactsAndWritesThemBack) {
    ClientRecord record = BlankClient();
    record.Set(Field::ClientName, "  Dana Row");
    record.Set(Field::BirthDate, "04/01/2011");
    record.Set(Field::Age, " 7");
    record.Set(Field::Gender, "2");
    record.Set(Field::Race, "3");
    record.Set(Field::Education, " 4");
    record.Set(Field::Spare2, "  x ");
    record.Set(Field::TestDate, "12/01/2026");
    record.Set(Field::ParagraphVariant, "3");
    ScoringRun run;
    LoadClientForScoring(record, run);
    // ClientFacts 1-9 follow the record order: name, birth date, age, gender, race, education, a
    // field left unset here, Spare2 and test date. Each value has its leading and trailing spaces
    // stripped.
    const std::vector<std::string> expected = {"Dana Row", "04/01/2011", "7", "2",         "3",
                                               "4",        "",           "x", "12/01/2026"};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(run.ClientFacts[i], expected[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(run.ClientFacts[ClientFact::Age], "7");
    EXPECT_EQ(run.ParagraphVariant, 3);
    // Left-aligned in the record in memory.
    EXPECT_EQ(record.Get(Field::ClientName).substr(0, 9), "Dana Row ");
    EXPECT_EQ(record.Get(Field::Age), "7 ");
    EXPECT_EQ(record.Get(Field::Spare2).front(), 'x');
}

TEST(LoadClientForScoring, CourtValuesComeFromTheirSlotsWithMinusOneAsN) {
    ClientRecord record = BlankClient();
    for (int slot = 1; slot <= 12; ++slot) {
        record.Set(CourtCountField(slot), std::to_string(slot + 10));
    }
    record.Set(Field::CourtCount2, "-1");
    record.Set(Field::CourtCount4, " 7");
    record.Set(Field::SexOffender, "1");
    record.Set(Field::RequiredTreatment, "0");
    ScoringRun run;
    LoadClientForScoring(record, run);
    // CourtValues take slots 1, 2 and 4 to 11 in order, skipping 3 and 12, followed by SexOffender
    // and RequiredTreatment. The -1 in slot 2 becomes "N", slot 4's " 7" is trimmed, and positions
    // 13 and 14 stay empty.
    const std::vector<std::string> expected = {"11", "N",  "7",  "15", "16", "17", "18",
                                               "19", "20", "21", "1",  "0",  "",   ""};
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(run.CourtValues[i], expected[static_cast<std::size_t>(i - 1)]) << i;
    }
}

TEST(ScoreClient, SameClientTwiceGivesTheSameRunAndNothingLeaksBetweenClients) {
    ScoringTables tables = FixtureTables();
    // Scales 3-13 get rising admission floors in place of the fixture's zeros.
    for (int s = 3; s <= 13; ++s) {
        tables.AdmissionFloor[s] = {{0, 10, 20, 30, 40, 50, 60}};
    }
    ClientRecord busy = BlankClient();
    for (int item = 1; item <= 230; ++item) {
        // Answers cycle '2', '3', '4', '1' over items 1-230, so codes 3 and 4 occur as well as
        // True and False.
        busy.SetResponse(item, static_cast<char>('1' + item % 4));
    }
    busy.Set(Field::CourtCount2, "12");
    busy.Set(Field::SexOffender, "1");
    const ClientRecord quiet = BlankClient();

    // Scoring quiet, then busy, then quiet again must reproduce the first quiet run exactly. Any
    // state ScoreClient carried from the busy client into the next call would break this.
    const ScoringRun quietFirst = Score(tables, quiet);
    const ScoringRun busyRun = Score(tables, busy);
    const ScoringRun quietAfter = Score(tables, quiet);
    EXPECT_EQ(Score(tables, busy).ScaleResults, busyRun.ScaleResults);
    EXPECT_EQ(quietAfter.ScaleResults, quietFirst.ScaleResults);
    EXPECT_EQ(quietAfter.ItemPoints, quietFirst.ItemPoints);
    EXPECT_NE(busyRun.ScaleResults, quietFirst.ScaleResults);
}

TEST(ScoreClient, BlankGenderAndRaceUseMaleNormsOfGroupOne) {
    ClientRecord record = BlankClient();
    record.Set(Field::Gender, " ");
    record.Set(Field::Race, " ");
    const ScoringRun run = Score(FixtureTables(), record);
    // A blank gender and race fall back to gender group 1 and norm group 1. The run also carries
    // ReportTables with the labels, section ends and scale file names checked below.
    EXPECT_EQ(run.GenderGroup, 1);
    EXPECT_EQ(run.NormGroup, 1);
    EXPECT_EQ(run.ReportTables.GenderLabels[0], "N/A");
    EXPECT_EQ(run.ReportTables.SectionEnd[1], 202);
    EXPECT_EQ(run.ReportTables.ScaleFileNames[ScaleId::IMP], "ZELIMP.TXT");
    EXPECT_EQ(run.ReportTables.EducationLabels[8], "Partial College");
}

// Copies the two data files from the fixtures into a temporary home. It also builds a one-client
// ClientData whose current client has a space-padded name and answers item 41 True.
class ScoreAndReportTest : public ::testing::Test {
 protected:
    void SetUp() override {
        for (const char* name : {"ZELjB.TXT", "ZELRPT.TXT"}) {
            WriteBytes(home_ / name, ReadBytes(FixtureFolder() / name));
        }
        ClientRecord first = BlankClient();
        first.Set(Field::ClientName, "   First");
        first.SetResponse(41, '1');
        data_.ClientTable[1] = first;
        data_.ClientCount = 1;
        data_.CurrentClient = 1;
    }

    TempFolder home_;
    ClientData data_;
};

TEST_F(ScoreAndReportTest, HandsTheRunAndTablesToTheReportWriter) {
    int calls = 0;
    const auto report =
        ScoreAndReport(home_.path(), data_, [&](const ScoringRun& run, const ScoringTables& t) {
            ++calls;
            EXPECT_EQ(run.ClientFacts[ClientFact::ClientName], "First");
            // Item 41 is the first item of CM (scale 4), so key "123" gives raw 1. The fixture
            // norms turn that into 20 × 1 + 10 × 0 + 1 = 21.
            EXPECT_EQ(run.ScaleResults[ScaleId::CM].RawPoints, 1);
            EXPECT_EQ(run.ScaleResults[ScaleId::CM].Percentile, 21);
            EXPECT_EQ(t.ScaleNames[4], "Child Molest");
            return Outcome<std::string>("the report's bytes");
        });
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.value(), "the report's bytes") << "the writer's bytes are the result";
    EXPECT_EQ(calls, 1);
    // ScoreAndReport also trims the name in the stored client table, leaving it left-aligned.
    EXPECT_EQ(data_.ClientTable[1].Get(Field::ClientName).substr(0, 6), "First ");
}

TEST_F(ScoreAndReportTest, StopsBeforeTheReportWhenItCannotScore) {
    bool called = false;
    const ReportWriter writer = [&](const ScoringRun&, const ScoringTables&) {
        called = true;
        return Outcome<std::string>(std::string());
    };
    WriteBytes(home_ / "ZELRPT.TXT", "Test Item Truthfulness\r\n");
    auto status = ScoreAndReport(home_.path(), data_, writer);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("ZELRPT.TXT line 2"), std::string::npos);

    std::filesystem::remove(home_ / "ZELRPT.TXT");
    status = ScoreAndReport(home_.path(), data_, writer);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, FileErrorKind::NotFound);

    data_.CurrentClient = 2;
    status = ScoreAndReport(FixtureFolder(), data_, writer);
    ASSERT_FALSE(status.ok());
    EXPECT_FALSE(called);
}

TEST_F(ScoreAndReportTest, ReportWriterFailureIsTheResult) {
    // The writer's error passes through as the result of ScoreAndReport, with its kind unchanged.
    const auto status = ScoreAndReport(home_.path(), data_, [](const auto&, const auto&) {
        return Outcome<std::string>(
            FileError{FileErrorKind::WriteProtected, "report.prn is write-protected"});
    });
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, FileErrorKind::WriteProtected);
}

}  // namespace
}  // namespace zelj::testing
