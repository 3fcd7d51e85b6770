/*
 * Tests how `Score` turns raw points into percentiles: picking norms by gender and race codes, the
 * 99 given past the norm count or for too many omissions, the cap on non-sex scales with little
 * evidence, the truthfulness corrections with their bands and the invalid mark at 95, and the risk
 * level and label of a percentile. Each test starts from the fixture tables and a blank client and
 * sets only the answers it needs. The tests address item k of scale s as item 10 × s + k, and
 * several of them flatten norms or clear pattern items so that no other step changes the
 * percentile checked.
 */
#include <ostream>
#include <string>

#include "ScoringFixtures.h"

namespace zelj::testing {
namespace {

// Gender and race codes as stored in the record, and the groups `Score` must select from them.
struct NormSelection {
    const char* gender;
    const char* race;
    int genderGroup;
    int normGroup;
};

std::ostream& operator<<(std::ostream& out, const NormSelection& c) {
    // The codes are printed in quotes so that blank and space codes are visible in test names.
    return out << "gender \"" << c.gender << "\" race \"" << c.race << "\"";
}

class NormSelectors : public ::testing::TestWithParam<NormSelection> {};

// CM with item 42 answered True has raw score 2, which the fixture's norms turn into
// 40 + 10 (group - 1) + gender group.
TEST_P(NormSelectors, PickTheNormsOfGenderAndEthnicGroup) {
    const NormSelection& c = GetParam();
    ClientRecord record = BlankClient();
    record.Set(Field::Gender, c.gender);
    record.Set(Field::Race, c.race);
    record.SetResponse(42, '1');
    const ScoringRun run = Score(FixtureTables(), record);
    EXPECT_EQ(run.GenderGroup, c.genderGroup);
    EXPECT_EQ(run.NormGroup, c.normGroup);
    // For gender 2 and race 2 this is 40 + 10 + 2 = 52.
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].Percentile,
              40 + 10 * (c.normGroup - 1) + c.genderGroup);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NormSelectors,
    ::testing::Values(NormSelection{"1", "1", 1, 1}, NormSelection{"2", "2", 2, 2},
                      NormSelection{"1", "3", 1, 3}, NormSelection{"0", "0", 1, 1},
                      NormSelection{" ", " ", 1, 1}, NormSelection{"2", "4", 2, 1},
                      NormSelection{"2", "6", 2, 1},
                      // Codes the screens never store.
                      NormSelection{"3", "9", 1, 1}, NormSelection{"N", "X", 1, 1}));

TEST(ComputePercentiles, RawScoreAboveTheNormCountGives99) {
    ClientRecord record = BlankClient();
    record.SetResponse(43, '1');  // raw 3 = the norm count
    // A raw score equal to the norm count still uses the table; only 4, one past it, gives 99.
    EXPECT_EQ(Score(FixtureTables(), record).ScaleResults[ScaleId::CM].Percentile, 61);
    record.SetResponse(41, '1');  // raw 4
    EXPECT_EQ(Score(FixtureTables(), record).ScaleResults[ScaleId::CM].Percentile, 99);
}

TEST(ComputePercentiles, NormCountZeroGives99ForAnyPoints) {
    ScoringTables tables = FixtureTables();
    // An empty norm list leaves a norm count of 0, so a raw score of 0 looks up 0 while any point
    // gives 99.
    SetNorms(tables, 4, {});
    ClientRecord record = BlankClient();
    EXPECT_EQ(Score(tables, record).ScaleResults[ScaleId::CM].Percentile, 0);
    record.SetResponse(41, '1');
    EXPECT_EQ(Score(tables, record).ScaleResults[ScaleId::CM].Percentile, 99);
}

TEST(ComputePercentiles, FourOmittedItemsGive99ThreeDoNot) {
    ScoringTables tables = FixtureTables();
    // Five items for CM (scale 4); the blank client leaves 41 to 43 unanswered.
    tables.ItemList[4] = {41, 42, 43, 44, 45};
    ClientRecord record = BlankClient();
    record.SetResponse(44, '2');
    record.SetResponse(45, '2');
    ScoringRun run = Score(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].OmittedCount, 3);
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].Percentile, 0);
    // A response of '0' counts as omitted like a blank, raising the count to 4.
    record.SetResponse(45, '0');
    run = Score(tables, record);
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].OmittedCount, 4);
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].RawPoints, 0);
    EXPECT_EQ(run.ScaleResults[ScaleId::CM].Percentile, 99);
}

struct EvidenceCase {
    ScaleId scale;
    int pointItems;
    int percentile;
};

std::ostream& operator<<(std::ostream& out, const EvidenceCase& c) {
    return out << ScaleCode(c.scale) << " with " << c.pointItems << " point items";
}

class LittleEvidence : public ::testing::TestWithParam<EvidenceCase> {};

// The scale's items each earn 1 point; every raw score looks up 60.
TEST_P(LittleEvidence, LimitsNonSexScalesOnOneOrTwoPointItems) {
    const EvidenceCase& c = GetParam();
    const int s = ScaleOf(c.scale);
    ScoringTables tables = FixtureTables();
    // Answer 1 earns 1 point on each of the three items and answer 2 none, so `pointItems` items
    // answered 1 give that many points.
    tables.AnswerKey[s][1] = "111";
    tables.AnswerKey[s][2] = "000";
    tables.PatternItems[s].clear();
    // Count 10 with percentile 60 everywhere, so any lower result comes from the cap.
    SetFlatNorms(tables, s, 10, 60);
    ClientRecord record = BlankClient();
    for (int k = 1; k <= 3; ++k) {
        record.SetResponse(10 * s + k, k <= c.pointItems ? '1' : '2');
    }
    EXPECT_EQ(Score(tables, record).ScaleResults[s].Percentile, c.percentile);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, LittleEvidence,
    ::testing::Values(EvidenceCase{ScaleId::VI, 1, 28}, EvidenceCase{ScaleId::VI, 2, 38},
                      EvidenceCase{ScaleId::VI, 3, 60}, EvidenceCase{ScaleId::DG, 1, 28},
                      EvidenceCase{ScaleId::SA, 1, 60}, EvidenceCase{ScaleId::EX, 2, 60}));

TEST(ComputePercentiles, LimitLeavesLowPercentilesAlone) {
    ScoringTables tables = FixtureTables();
    tables.PatternItems[8].clear();
    // Raw score 1 looks up 20, below the one-item cap of 28, so it stays 20.
    SetNorms(tables, 8, {20, 25, 30});
    ClientRecord record = BlankClient();
    record.SetResponse(81, '1');
    EXPECT_EQ(Score(tables, record).ScaleResults[ScaleId::VI].Percentile, 20);
}

struct TruthCase {
    int percentile;    // of the truthfulness scale
    int band;          // 0: no correction
    bool invalidates;  // 95 and above
};

std::ostream& operator<<(std::ostream& out, const TruthCase& c) {
    return out << "truthfulness at " << c.percentile;
}

class TruthCorrection : public ::testing::TestWithParam<TruthCase> {
 protected:
    // The truthfulness scale looks up `percentile` from raw score 1 (its item answered
    // True); each corrected scale has two point-earning items (raw 3).
    static ScoringRun ScoreWith(ScaleId truth, int percentile, ScoringTables tables) {
        const int t = ScaleOf(truth);
        SetNorms(tables, t, {percentile});
        for (int s = 3; s <= 13; ++s) {
            // Flat 50 norms and no pattern items, so only the correction, the cap and the invalid
            // mark can move a percentile.
            SetFlatNorms(tables, s, 30, 50);
            tables.PatternItems[s].clear();
        }
        ClientRecord record = BlankClient();
        record.SetResponse(10 * t + 1, '1');
        for (int s = 3; s <= 13; ++s) {
            record.SetResponse(10 * s + 1, '1');
            record.SetResponse(10 * s + 2, '1');
        }
        return Score(tables, record);
    }
};

TEST_P(TruthCorrection, VaCorrectsTheNonSexScales) {
    const TruthCase& c = GetParam();
    const ScoringRun run = ScoreWith(ScaleId::VA, c.percentile, FixtureTables());
    EXPECT_EQ(run.ScaleResults[ScaleId::VA].Percentile, c.percentile);
    for (int s = 8; s <= 13; ++s) {
        // VA's corrections in the fixture are the band itself.
        EXPECT_EQ(run.ScaleResults[s].RawPoints, 3 + c.band) << ScaleCode(s);
        // The corrected scales have two point items, so the cap of 38 from above applies to the
        // flat 50; at 95 and above, 99 replaces it.
        EXPECT_EQ(run.ScaleResults[s].Percentile, c.invalidates ? 99 : 38) << ScaleCode(s);
    }
    for (int s = 3; s <= 7; ++s) {
        EXPECT_EQ(run.ScaleResults[s].RawPoints, 3) << ScaleCode(s);
        // VA leaves scales 3 to 7 uncorrected and uncapped, at raw 3 and percentile 50.
        EXPECT_EQ(run.ScaleResults[s].Percentile, 50) << ScaleCode(s);
    }
}

TEST_P(TruthCorrection, SxvaCorrectsTheSexItemScales) {
    const TruthCase& c = GetParam();
    const ScoringRun run = ScoreWith(ScaleId::SXVA, c.percentile, FixtureTables());
    for (int s = 3; s <= 7; ++s) {
        // SXVA's corrections in the fixture are 10 + band.
        EXPECT_EQ(run.ScaleResults[s].RawPoints, 3 + (c.band ? 10 + c.band : 0)) << ScaleCode(s);
        // Sex item scales are not capped, so without invalidation they keep the flat 50.
        EXPECT_EQ(run.ScaleResults[s].Percentile, c.invalidates ? 99 : 50) << ScaleCode(s);
    }
    for (int s = 8; s <= 13; ++s) {
        EXPECT_EQ(run.ScaleResults[s].RawPoints, 3) << ScaleCode(s);
    }
}

INSTANTIATE_TEST_SUITE_P(BandEdges, TruthCorrection,
                         ::testing::Values(TruthCase{0, 0, false}, TruthCase{9, 0, false},
                                           TruthCase{10, 1, false}, TruthCase{19, 1, false},
                                           TruthCase{20, 2, false}, TruthCase{55, 5, false},
                                           TruthCase{89, 8, false}, TruthCase{90, 9, false},
                                           TruthCase{94, 9, false}, TruthCase{95, 9, true},
                                           TruthCase{99, 9, true}));

TEST(TruthCorrectionRules, ScaleWithFewerThanTwoPointItemsIsNotCorrected) {
    ScoringTables tables = FixtureTables();
    // VA looks up 50, so band 5 applies.
    SetNorms(tables, 1, {50});
    ClientRecord record = BlankClient();
    record.SetResponse(11, '1');
    record.SetResponse(92, '1');  // AN: one item, 2 points
    record.SetResponse(101, '1');
    record.SetResponse(102, '1');  // DI: two items, 3 points
    const ScoringRun run = Score(tables, record);
    // AN has one point item, so its 2 points are not corrected, while DI's two items get the
    // band-5 correction.
    EXPECT_EQ(run.ScaleResults[ScaleId::AN].RawPoints, 2);
    EXPECT_EQ(run.ScaleResults[ScaleId::DI].RawPoints, 3 + 5);
}

TEST(TruthCorrectionRules, InvalidTruthSetsScalesWithoutAnswersTo99) {
    ScoringTables tables = FixtureTables();
    // SXVA at 95 marks the sex item scales invalid.
    SetNorms(tables, 2, {95});
    ClientRecord record = BlankClient();
    record.SetResponse(21, '1');
    const ScoringRun run = Score(tables, record);
    for (int s = 3; s <= 7; ++s) {
        // Scales 3 to 7 have all three items unanswered and go to 99; VI, outside SXVA's scales,
        // stays 0.
        EXPECT_EQ(run.ScaleResults[s].OmittedCount, 3);
        EXPECT_EQ(run.ScaleResults[s].Percentile, 99) << ScaleCode(s);
    }
    EXPECT_EQ(run.ScaleResults[ScaleId::VI].Percentile, 0);
}

TEST(TruthCorrectionRules, NegativeCorrectedRawScoreGivesZeroEvenWhenInvalid) {
    for (const int truth : {50, 95}) {
        ScoringTables tables = FixtureTables();
        SetNorms(tables, 1, {truth});
        // Bands 5 and 9 match VA at 50 and at 95, so both runs subtract 10 from AN.
        tables.TruthAdjust[1][9][5] = -10;
        tables.TruthAdjust[1][9][9] = -10;
        ClientRecord record = BlankClient();
        record.SetResponse(11, '1');
        record.SetResponse(91, '1');
        record.SetResponse(92, '1');
        const ScoringRun run = Score(tables, record);
        // AN's 3 points drop to -7, which scores 0 even when VA at 95 invalidates; DI, with no
        // answers, gets 99 only then.
        EXPECT_EQ(run.ScaleResults[ScaleId::AN].RawPoints, 3 - 10);
        EXPECT_EQ(run.ScaleResults[ScaleId::AN].Percentile, 0) << "VA at " << truth;
        EXPECT_EQ(run.ScaleResults[ScaleId::DI].Percentile, truth >= 95 ? 99 : 0);
    }
}

// 192 True answers: both truthfulness raw scores 99, above their norm counts, so both
// are 99 and every other scale is preset to 99.
TEST(ComputePercentiles, BlanketTrueAnswersEndWithEveryScaleAt99) {
    ClientRecord record = BlankClient();
    for (int item = 1; item <= 192; ++item) {
        record.SetResponse(item, '1');
    }
    // Answering items 1 to 192 True also answers every scale's items, not just the truthfulness
    // ones.
    const ScoringRun run = Score(FixtureTables(), record);
    for (int s = 1; s <= 13; ++s) {
        EXPECT_EQ(run.ScaleResults[s].Percentile, 99) << ScaleCode(s);
    }
}

struct RiskCase {
    int percentile;
    int level;
    const char* label;
};

std::ostream& operator<<(std::ostream& out, const RiskCase& c) {
    return out << "percentile " << c.percentile;
}

class RiskLevels : public ::testing::TestWithParam<RiskCase> {};

TEST_P(RiskLevels, LevelAndLabelOfEachBandEdge) {
    const RiskCase& c = GetParam();
    // The level has four bands, with edges at 40, 70 and 90.
    EXPECT_EQ(RiskLevel(c.percentile), c.level);
    // The label splits level 2 at 56 and level 4 at 95, so it is not only the level's name from
    // the tables, which for level 4 is "MAXIMUM RISK".
    EXPECT_EQ(RiskLabel(c.percentile, FixtureTables()), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RiskLevels,
    ::testing::Values(RiskCase{0, 1, "LOW RISK"}, RiskCase{39, 1, "LOW RISK"},
                      RiskCase{40, 2, "MEDIUM-LOW"}, RiskCase{55, 2, "MEDIUM-LOW"},
                      RiskCase{56, 2, "MEDIUM-HIGH"}, RiskCase{69, 2, "MEDIUM-HIGH"},
                      RiskCase{70, 3, "PROBLEM RISK"}, RiskCase{89, 3, "PROBLEM RISK"},
                      RiskCase{90, 4, "MAXIMUM-LOW"}, RiskCase{94, 4, "MAXIMUM-LOW"},
                      RiskCase{95, 4, "MAXIMUM-HIGH"}, RiskCase{100, 4, "MAXIMUM-HIGH"}));

}  // namespace
}  // namespace zelj::testing
