/*
 * Checks the raw-scoring step on its own. Each test builds a client record and runs it through
 * LoadClientForScoring and ComputeRawScores against the fixture tables. It then compares the
 * per-scale results and per-item points. In the fixture every scale has three items and three key
 * strings, so each expected value can be traced by hand: the answer code picks a key string, and
 * the item's position in the scale's list picks a digit of it. The tests cover answered and
 * omitted items, unrecognised answer codes, repeated items, short key strings, the rule for too
 * many True answers in section one, and court-history points by band.
 */
#include <ostream>
#include <string>

#include "ScoringFixtures.h"

namespace zelj::testing {
namespace {

// The record is loaded into a fresh run first. ComputeRawScores is given only the tables and the
// run, so it sees the client only through what loading put there. The record is taken by value, so
// trimmed values written back during loading never reach the caller's copy.
ScoringRun RawScores(const ScoringTables& tables, ClientRecord record) {
    ScoringRun run;
    LoadClientForScoring(record, run);
    ComputeRawScores(tables, run);
    return run;
}

// Answers items 1-202 with `trueCount` True answers first and False for the rest.
ClientRecord AnsweringTrue(int trueCount) {
    // Items 203-230 keep the '0' (unanswered) that BlankClient gives them, so only section one
    // gets answers.
    ClientRecord record = BlankClient();
    for (int item = 1; item <= 202; ++item) {
        // With trueCount 191, items 1-191 read True and items 192-202 read False.
        record.SetResponse(item, item <= trueCount ? '1' : '2');
    }
    return record;
}

TEST(ComputeRawScores, UnansweredClientHasOnlyOmittedItems) {
    const ScoringRun run = RawScores(FixtureTables(), BlankClient());
    // For all 13 scales, each of the three items is unanswered. The "000" key for code 0 gives no
    // points and no point items, so only the omitted count is 3. The streamed scale code names the
    // scale that failed.
    for (int s = 1; s <= 13; ++s) {
        EXPECT_EQ(run.ScaleResults[s], (ScaleResult{0, 3, 0, 0})) << ScaleCode(s);
    }
}

TEST(ComputeRawScores, ScoresEachItemThroughTheKeyOfItsAnswer) {
    ClientRecord record = BlankClient();
    record.SetResponse(81, '1');  // first digit of "123": 1
    record.SetResponse(82, '1');  // second digit of "123": 2
    record.SetResponse(83, '2');  // third digit of "001": 1
    record.SetResponse(91, '2');  // first digit of "001": 0
    const ScoringRun run = RawScores(FixtureTables(), record);
    // VI is scale 8 and lists 81, 82 and 83. The points are 1 + 2 + 1 = 4, with none omitted and
    // three point items.
    EXPECT_EQ(run.ScaleResults[ScaleId::VI], (ScaleResult{4, 0, 3, 0}));
    // AN lists 91-93. Item 91 is answered but earns 0, so it counts as neither omitted nor a point
    // item. Items 92 and 93 are omitted.
    EXPECT_EQ(run.ScaleResults[ScaleId::AN], (ScaleResult{0, 2, 0, 0}));
    // ItemPoints keeps what each item earned on its scale.
    EXPECT_EQ(run.ItemPoints[82], 2);
    EXPECT_EQ(run.ItemPoints[91], 0);
}

TEST(ComputeRawScores, OmittedItemsScoreThroughTheKeyOfCodeZero) {
    ScoringTables tables = FixtureTables();
    // VI's key for code 0 becomes "201", so the three unanswered items earn 2, 0 and 1. That gives
    // raw 3, still 3 omitted, and two point items, because the middle item earned nothing.
    tables.AnswerKey[8][0] = "201";
    const ScoringRun run = RawScores(tables, BlankClient());
    EXPECT_EQ(run.ScaleResults[ScaleId::VI], (ScaleResult{3, 3, 2, 0}));
}

// Digits 5-9 and other characters never come from the entry screens; they count as
// no answer instead of reaching past the five key strings.
TEST(ComputeRawScores, UnknownAnswerCodesCountAsOmitted) {
    ClientRecord record = BlankClient();
    record.SetResponse(81, '5');
    record.SetResponse(82, '9');
    record.SetResponse(83, 'N');
    record.SetResponse(91, ' ');
    record.SetResponse(92, '1');
    const ScoringRun run = RawScores(FixtureTables(), record);
    // An unrecognised code gets response value 0, the same as no answer. VI's three items
    // therefore read the code-0 key "000".
    EXPECT_EQ(run.ResponseValues[81], 0);
    EXPECT_EQ(run.ResponseValues[82], 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI], (ScaleResult{0, 3, 0, 0}));
    // In AN, item 92 answered '1' earns 2 from "123". Item 91 (a blank) and item 93 (unanswered)
    // make two omitted.
    EXPECT_EQ(run.ScaleResults[ScaleId::AN], (ScaleResult{2, 2, 1, 0}));
}

TEST(ComputeRawScores, ItemListedTwiceScoresAtEachPositionButItemScoreUsesTheFirst) {
    ScoringTables tables = FixtureTables();
    // Item 81 sits at positions 1 and 3, and key "123" pays 1 and 3 for those positions. That
    // gives raw 4 from two point items, while 82 stays unanswered under "000".
    tables.ItemList[8] = {81, 82, 81};
    tables.AnswerKey[8][1] = "123";
    ClientRecord record = BlankClient();
    record.SetResponse(81, '1');
    const ScoringRun run = RawScores(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].RawPoints, 1 + 3);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].PointItemCount, 2);
    // ItemScore uses the item's first position in the scale's list, so item 81 gives 1, not 3. An
    // item missing from the list, or missing from another scale's list, gives 0.
    EXPECT_EQ(ItemScore(tables, run.ResponseValues, 8, 81), 1);
    EXPECT_EQ(ItemScore(tables, run.ResponseValues, 8, 83), 0);  // not listed
    EXPECT_EQ(ItemScore(tables, run.ResponseValues, 9, 81), 0);
}

TEST(ComputeRawScores, ItemOnTwoScalesKeepsThePointsOfTheLaterScale) {
    ScoringTables tables = FixtureTables();
    // Item 81 is now on both VI and AN, and AN's key for answer 1 is "5". VI earns 1 from "123"
    // and AN earns 5.
    tables.ItemList[9] = {81};
    tables.AnswerKey[9][1] = "5";
    ClientRecord record = BlankClient();
    record.SetResponse(81, '1');
    const ScoringRun run = RawScores(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].RawPoints, 1);
    EXPECT_EQ(run.ScaleResults[ScaleId::AN].RawPoints, 5);
    // ItemPoints holds one value per item, and the later scale AN overwrites VI's 1 with 5.
    EXPECT_EQ(run.ItemPoints[81], 5);
}

TEST(ComputeRawScores, ShortKeyStringGivesNothingBeyondItsEnd) {
    ScoringTables tables = FixtureTables();
    // VI's key for answer 1 is a single digit. Item 81 earns 4, while 82 and 83 fall past the end
    // of the key and earn 0. They still count as answered, so omitted is 0 and point items is 1.
    tables.AnswerKey[8][1] = "4";
    // With no items listed, AN stays all zeros, including its omitted count, even though item 91
    // is answered.
    tables.ItemList[9].clear();
    ClientRecord record = BlankClient();
    for (int item : {81, 82, 83, 91}) {
        record.SetResponse(item, '1');
    }
    const ScoringRun run = RawScores(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI], (ScaleResult{4, 0, 1, 0}));
    EXPECT_EQ(run.ScaleResults[ScaleId::AN], (ScaleResult{}));
}

// More than 191 True answers among items 1-202 set both truthfulness raw scores to 99
// and add no court points anywhere.
TEST(ComputeRawScores, SectionOneRuleFiresFrom192TrueAnswers) {
    // 191 True answers is the most that passes. VA and SXVA each get 1 + 2 + 3 from their three
    // True items. VI adds 4 for first-conviction age 5 and 2 for three arrests, and AN adds the
    // same 2.
    ClientRecord courtRecord = AnsweringTrue(191);
    courtRecord.Set(Field::CourtCount1, "5");  // VI +4
    courtRecord.Set(Field::CourtCount2, "3");  // VI and AN +2
    const ScoringRun passes = RawScores(FixtureTables(), courtRecord);
    EXPECT_EQ(passes.ScaleResults[ScaleId::VA].RawPoints, 6);
    EXPECT_EQ(passes.ScaleResults[ScaleId::SXVA].RawPoints, 6);
    EXPECT_EQ(passes.ScaleResults[ScaleId::VI].RawPoints, 6 + 4 + 2);
    EXPECT_EQ(passes.ScaleResults[ScaleId::AN].RawPoints, 6 + 2);

    // With one more True answer, VA and SXVA become 99 but keep their point-item count of 3. VI
    // and AN keep only their item points of 6, with no court points.
    ClientRecord blanket = AnsweringTrue(192);
    blanket.Set(Field::CourtCount1, "5");
    blanket.Set(Field::CourtCount2, "3");
    const ScoringRun fires = RawScores(FixtureTables(), blanket);
    EXPECT_EQ(fires.ScaleResults[ScaleId::VA].RawPoints, 99);
    EXPECT_EQ(fires.ScaleResults[ScaleId::SXVA].RawPoints, 99);
    EXPECT_EQ(fires.ScaleResults[ScaleId::VA].PointItemCount, 3);
    EXPECT_EQ(fires.ScaleResults[ScaleId::VI].RawPoints, 6);
    EXPECT_EQ(fires.ScaleResults[ScaleId::AN].RawPoints, 6);
}

// Items 203-230 are all True on top of 191 in section one. Only items up to 202 count toward the
// threshold, so VA keeps its normal 6.
TEST(ComputeRawScores, TrueAnswersInSectionTwoDoNotCount) {
    ClientRecord record = AnsweringTrue(191);
    for (int item = 203; item <= 230; ++item) {
        record.SetResponse(item, '1');
    }
    EXPECT_EQ(RawScores(FixtureTables(), record).ScaleResults[ScaleId::VA].RawPoints, 6);
}

// One band case: the court field set on a blank client, the text put in it, the scale that should
// receive the points, and how many.
struct CourtCase {
    Field field;
    const char* value;
    ScaleId scale;
    int points;
};

// Lets gtest name a failing parameter by layout name and quoted value, so blank values such as two
// spaces stay visible.
std::ostream& operator<<(std::ostream& out, const CourtCase& c) {
    return out << LayoutOf(c.field).name << " \"" << c.value << "\"";
}

class CourtPoints : public ::testing::TestWithParam<CourtCase> {};

// A blank client earns no item points, so any raw points come from the one court field.
TEST_P(CourtPoints, AddsTheBandOfTheValue) {
    const CourtCase& c = GetParam();
    ClientRecord record = BlankClient();
    record.Set(c.field, c.value);
    const ScoringRun run = RawScores(FixtureTables(), record);
    int total = 0;
    // Adds up every other scale so that points landing on a scale the field should not feed show
    // up.
    for (int s = 1; s <= 13; ++s) {
        if (s != static_cast<int>(c.scale)) {
            total += run.ScaleResults[s].RawPoints;
        }
    }
    EXPECT_EQ(run.ScaleResults[c.scale].RawPoints, c.points);
    // Total arrests alone also feed AN; everything else feeds one scale.
    const int elsewhere = c.field == Field::CourtCount2 ? c.points : 0;
    EXPECT_EQ(total, elsewhere);
}

// The cases sit on band edges. For age at first conviction, 1 and 8 give 4, 9 and 14 give 3, 15
// and 17 give 2, 18 and up give 1, and 0 gives nothing. For total arrests, 1 gives 0 and 10 or
// more gives 7. N, blank and -1 earn nothing, and slots 3 and 12 are not read.
INSTANTIATE_TEST_SUITE_P(Bands, CourtPoints,
                         ::testing::Values(
                             // Age at first conviction.
                             CourtCase{Field::CourtCount1, "0", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount1, "1", ScaleId::VI, 4},
                             CourtCase{Field::CourtCount1, "8", ScaleId::VI, 4},
                             CourtCase{Field::CourtCount1, "9", ScaleId::VI, 3},
                             CourtCase{Field::CourtCount1, "14", ScaleId::VI, 3},
                             CourtCase{Field::CourtCount1, "15", ScaleId::VI, 2},
                             CourtCase{Field::CourtCount1, "17", ScaleId::VI, 2},
                             CourtCase{Field::CourtCount1, "18", ScaleId::VI, 1},
                             CourtCase{Field::CourtCount1, "99", ScaleId::VI, 1},
                             // Total arrests, to VI and AN each.
                             CourtCase{Field::CourtCount2, "1", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount2, "2", ScaleId::VI, 1},
                             CourtCase{Field::CourtCount2, "3", ScaleId::VI, 2},
                             CourtCase{Field::CourtCount2, "5", ScaleId::VI, 3},
                             CourtCase{Field::CourtCount2, "6", ScaleId::VI, 4},
                             CourtCase{Field::CourtCount2, "9", ScaleId::VI, 5},
                             CourtCase{Field::CourtCount2, "10", ScaleId::VI, 7},
                             CourtCase{Field::CourtCount2, "99", ScaleId::VI, 7},
                             // Violence: record slot 4.
                             CourtCase{Field::CourtCount4, "3", ScaleId::VI, 3},
                             CourtCase{Field::CourtCount4, "4", ScaleId::VI, 4},
                             CourtCase{Field::CourtCount4, "7", ScaleId::VI, 6},
                             CourtCase{Field::CourtCount4, "8", ScaleId::VI, 8},
                             CourtCase{Field::CourtCount4, "10", ScaleId::VI, 10},
                             // Sex-related arrests, sexual assault, molestation.
                             CourtCase{Field::CourtCount5, "3", ScaleId::SA, 3},
                             CourtCase{Field::CourtCount5, "4", ScaleId::SA, 5},
                             CourtCase{Field::CourtCount5, "11", ScaleId::SA, 10},
                             CourtCase{Field::CourtCount6, "7", ScaleId::RA, 7},
                             CourtCase{Field::CourtCount6, "8", ScaleId::RA, 9},
                             CourtCase{Field::CourtCount7, "1", ScaleId::CM, 1},
                             CourtCase{Field::CourtCount7, "9", ScaleId::CM, 9},
                             // Exhibitionism.
                             CourtCase{Field::CourtCount8, "1", ScaleId::EX, 2},
                             CourtCase{Field::CourtCount8, "5", ScaleId::EX, 6},
                             CourtCase{Field::CourtCount8, "9", ScaleId::EX, 9},
                             CourtCase{Field::CourtCount8, "10", ScaleId::EX, 10},
                             // Incest earns no raw points.
                             CourtCase{Field::CourtCount9, "5", ScaleId::IN, 0},
                             // Alcohol and drugs.
                             CourtCase{Field::CourtCount10, "3", ScaleId::AL, 4},
                             CourtCase{Field::CourtCount10, "9", ScaleId::AL, 10},
                             CourtCase{Field::CourtCount10, "10", ScaleId::AL, 12},
                             CourtCase{Field::CourtCount11, "6", ScaleId::DG, 8},
                             CourtCase{Field::CourtCount11, "10", ScaleId::DG, 12},
                             // Codes: only 1 earns.
                             CourtCase{Field::SexOffender, "1", ScaleId::SA, 3},
                             CourtCase{Field::SexOffender, "2", ScaleId::SA, 0},
                             CourtCase{Field::RequiredTreatment, "1", ScaleId::SA, 3},
                             // Not available, not given, not read.
                             CourtCase{Field::CourtCount4, "N", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount4, "  ", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount4, "-1", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount3, "10", ScaleId::VI, 0},
                             CourtCase{Field::CourtCount12, "10", ScaleId::DG, 0}));

// SexOffender and RequiredTreatment each add 3 to SA, and slot 5 adds its own 2 on top, for 3 + 3
// + 2 = 8.
TEST(ComputeRawScores, SexOffenderAndTreatmentTogetherAddSix) {
    ClientRecord record = BlankClient();
    record.Set(Field::SexOffender, "1");
    record.Set(Field::RequiredTreatment, "1");
    record.Set(Field::CourtCount5, "2");
    EXPECT_EQ(RawScores(FixtureTables(), record).ScaleResults[ScaleId::SA].RawPoints, 6 + 2);
}

}  // namespace
}  // namespace zelj::testing
