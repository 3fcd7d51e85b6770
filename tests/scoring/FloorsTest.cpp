/*
 * Tests the two ways a scale's percentile is raised to a floor: the pattern floor, set by how many
 * points each pattern item earns, and the admission floors, set by counted admissions in answers
 * and court facts. Each case builds a `ScoringRun` by hand, presets percentiles, and calls
 * `ApplyPatternFloor` or `ApplyAdmissionFloors` alone, except one test that runs the full `Score`
 * pipeline. The `AdmissionFloors` fixture replaces the tables' admission items, court rules and
 * floor rows with small known sets, so each expected percentile can be read straight off the floor
 * row.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "ScoringFixtures.h"

namespace zelj::testing {
namespace {

// One table row: `points` builds both the scale's item list and its answer-1 key, `before` is the
// preset percentile and `after` the one `ApplyPatternFloor` must leave.
struct PatternCase {
    const char* what;
    ScaleId scale;
    std::vector<int> points;  // points each pattern item earns
    int before;               // percentile before the floor
    int after;
};

// Prints only the label, so a failing parameter shows its readable name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PatternCase& c) {
    return out << c.what;
}

class PatternFloor : public ::testing::TestWithParam<PatternCase> {};

// The scale lists items 1..n, all pattern items, answered True; the key of answer 1
// gives each its points.
TEST_P(PatternFloor, FirstMatchingRuleAboveThePercentileSetsIt) {
    const PatternCase& c = GetParam();
    const int s = ScaleOf(c.scale);
    ScoringTables tables = FixtureTables();
    // Clearing these first leaves the items built below as the only ones the floor can see.
    tables.ItemList[s].clear();
    tables.PatternItems[s].clear();
    tables.AnswerKey[s][1].clear();
    ScoringRun run;
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        const int item = static_cast<int>(k) + 1;
        tables.ItemList[s].push_back(item);
        tables.PatternItems[s].push_back(item);
        // Each point value becomes one digit of the key string, so `{1, 3}` gives "13" and no item
        // can be given more than 9 points here.
        tables.AnswerKey[s][1] += static_cast<char>('0' + c.points[k]);
        // A response of 1 selects the answer-1 key just built, so every item earns its listed
        // points.
        run.ResponseValues[item] = 1;
    }
    // Only this field is preset; no norms are looked up, so the floor acts on `before` directly.
    run.ScaleResults[s].Percentile = c.before;
    ApplyPatternFloor(tables, run, s);
    EXPECT_EQ(run.ScaleResults[s].Percentile, c.after);
}

// The third argument turns each label into a test name, since parameter names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, PatternFloor,
    ::testing::Values(
        // One 1-point and one 3-point item: rule 1 applies first, unless the percentile
        // is already at its floor; then rule 7 does.
        PatternCase{"rule 1 before rule 7", ScaleId::SA, {1, 3}, 0, 3},
        PatternCase{"rule 7 once rule 1 is passed", ScaleId::SA, {1, 3}, 5, 37},
        PatternCase{"rule 3 before rule 8", ScaleId::DI, {2, 3}, 0, 18},
        PatternCase{"rule 8 once rule 3 is passed", ScaleId::DI, {2, 3}, 20, 43},
        PatternCase{"rule 2", ScaleId::CM, {1, 1, 0}, 0, 8},
        PatternCase{"rule 5", ScaleId::RA, {2, 2}, 0, 22},
        PatternCase{"rule 6", ScaleId::EX, {3}, 0, 27},
        PatternCase{"rule 10", ScaleId::AN, {4}, 0, 52},
        PatternCase{"rule 13", ScaleId::IMP, {3, 4}, 0, 63},
        PatternCase{"rule 14", ScaleId::VI, {4, 4}, 0, 73},
        PatternCase{"rule 15", ScaleId::AL, {3, 3, 4}, 0, 74},
        PatternCase{"rule 19", ScaleId::DG, {2, 2, 2, 3, 3, 3, 4}, 0, 85},
        PatternCase{"rule 20", ScaleId::SA, {2, 2, 2, 2, 2, 2, 2, 2}, 0, 89},
        PatternCase{"rule 20 with more", ScaleId::VI, {4, 4, 4, 4, 4, 4, 4, 4, 4, 1}, 50, 89},
        PatternCase{"above every floor", ScaleId::SA, {2, 2, 2, 2, 2, 2, 2, 2}, 92, 92},
        PatternCase{"99 is never lowered", ScaleId::SA, {2, 2, 2, 2, 2, 2, 2, 2}, 99, 99},
        PatternCase{"nothing matches", ScaleId::VI, {0, 0}, 0, 0},
        PatternCase{"more than 4 points is not counted", ScaleId::VI, {5, 9}, 0, 0},
        PatternCase{"incest has no pattern floor", ScaleId::IN, {4, 4}, 0, 0},
        PatternCase{"truthfulness has no pattern floor", ScaleId::VA, {4, 4}, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast to `unsigned char` keeps `isalnum` defined for bytes above 127.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(PatternFloorItems, PatternItemOutsideTheItemListEarnsNothing) {
    ScoringTables tables = FixtureTables();
    // Scale 9 is AN here; item 81 is made a pattern item without being in AN's item list, so it
    // earns no points and AN keeps its default percentile of 0.
    tables.PatternItems[9] = {81};
    ScoringRun run;
    run.ResponseValues[81] = 1;
    ApplyPatternFloor(tables, run, 9);
    EXPECT_EQ(run.ScaleResults[ScaleId::AN].Percentile, 0);
}

// A floor raises a percentile the little-evidence limit lowered, within a whole run.
TEST(PatternFloorItems, RaisesALimitedPercentileInAFullRun) {
    ScoringTables tables = FixtureTables();
    // With `"444"` as VI's answer-1 key and only item 81 answered, VI has one point item earning 4
    // points, and the flat norms look up 65 for it.
    tables.AnswerKey[8][1] = "444";
    tables.PatternItems[8] = {81, 82};
    SetFlatNorms(tables, 8, 20, 65);
    ClientRecord record = BlankClient();
    record.SetResponse(81, '1');
    // `Score` runs the whole pipeline, so the little-evidence limit acts before the pattern floor
    // raises the result again.
    const ScoringRun run = Score(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].PointItemCount, 1);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].Percentile, 53);  // limited to 28, rule 10
}

class AdmissionFloors : public ::testing::Test {
 protected:
    void SetUp() override {
        tables_ = FixtureTables();
        for (int s = 1; s <= 13; ++s) {
            // Each row is indexed by the admission count 0 to 6: no admissions floor a scale at 5,
            // three at 30, six or more at 60.
            tables_.AdmissionFloor[s] = {{5, 10, 20, 30, 40, 50, 60}};
        }
        tables_.AdmissionItems.clear();
        for (int item = 1; item <= 9; ++item) {
            // Nine AL admission items, each counting when answered 1, enough to test the cap at
            // six.
            tables_.AdmissionItems.push_back({ScaleOf(ScaleId::AL), item, 1});
        }
        // Item 10 counts for CM only when answered 2.
        tables_.AdmissionItems.push_back({ScaleOf(ScaleId::CM), 10, 2});
        // Court rule entries give the scale, the court value index and a threshold: SA is checked
        // on court value 4 at 1, VI on court value 3 at 2.
        tables_.CourtRules = {{ScaleOf(ScaleId::SA), 4, 1}, {ScaleOf(ScaleId::VI), 3, 2}};
    }

    // Court strings go to court values 1 onwards, so element 0 is court value 1; every scale
    // starts at `percentile` before the floors apply.
    ScoringRun Run(const std::vector<int>& trueItems, const std::vector<const char*>& court,
                   int percentile) {
        ScoringRun run;
        for (const int item : trueItems) {
            run.ResponseValues[item] = 1;
        }
        for (std::size_t i = 0; i < court.size(); ++i) {
            run.CourtValues[static_cast<int>(i) + 1] = court[i];
        }
        for (ScaleResult& result : run.ScaleResults) {
            result.Percentile = percentile;
        }
        ApplyAdmissionFloors(tables_, run);
        return run;
    }

    ScoringTables tables_;
};

// With no admissions, scales 3 to 13 rise to the row's first value, 5, but VA and SXVA stay at 0
// even though their rows were filled.
TEST_F(AdmissionFloors, NoAdmissionsStillGetTheFloorOfZero) {
    const ScoringRun run = Run({}, {}, 0);
    for (int s = 3; s <= 13; ++s) {
        EXPECT_EQ(run.ScaleResults[s].Percentile, 5) << ScaleCode(s);
    }
    EXPECT_EQ(run.ScaleResults[ScaleId::VA].Percentile, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::SXVA].Percentile, 0);
}

TEST_F(AdmissionFloors, CountsMatchingAnswersUpToSix) {
    EXPECT_EQ(Run({1, 2, 3}, {}, 0).ScaleResults[ScaleId::AL].Percentile, 30);
    // Nine matching answers stop at the sixth column: 60, not a tenth value.
    EXPECT_EQ(Run({1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 0).ScaleResults[ScaleId::AL].Percentile, 60);
    // Item 10 is an admission for CM when answered 2, not 1.
    EXPECT_EQ(Run({10}, {}, 0).ScaleResults[ScaleId::CM].Percentile, 5);
}

TEST_F(AdmissionFloors, OnlyRaises) {
    // 31 is above the three-admission floor of 30 and 99 is above 60, so both stay.
    EXPECT_EQ(Run({1, 2, 3}, {}, 31).ScaleResults[ScaleId::AL].Percentile, 31);
    EXPECT_EQ(Run({1, 2, 3, 4, 5, 6}, {}, 99).ScaleResults[ScaleId::AL].Percentile, 99);
}

TEST_F(AdmissionFloors, CourtFactsAddOneAdmissionPerScale) {
    // Sex-related arrests (court value 4) at the threshold, registered offender and
    // treatment: still one admission for SA.
    const std::vector<const char*> court = {"", "", "1", "1", "", "", "", "", "", "", "1", "1"};
    // Court values 4, 11 and 12 are "1" here; SA still gains one admission, giving 10, the
    // one-admission floor.
    ScoringRun run = Run({}, court, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::SA].Percentile, 10);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].Percentile, 5);  // violence 1, threshold 2
    run = Run({}, {"", "", "2"}, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].Percentile, 10);
    // Court value 11 at "2" with 12 at "0" earns SA no admission, while 12 at "1" alone (next
    // case) earns one.
    run = Run({}, {"", "", "N", "N", "", "", "", "", "", "", "2", "0"}, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::SA].Percentile, 5);
    run = Run({}, {"", "", "", "", "", "", "", "", "", "", "0", "1"}, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::SA].Percentile, 10);
}

}  // namespace
}  // namespace zelj::testing
