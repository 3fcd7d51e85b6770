#include <algorithm>
#include <array>

#include "ScoringSteps.h"

namespace zelj {

namespace {

constexpr int kFree = -1;  // a count the rule does not look at

// One pattern rule: the counts it needs and its floor for each scale that has one.
struct PatternRule {
    int c1, c2, c3, c4, c234;
    bool c234OrMore;  // c234 is a lower bound rather than an exact count
    // Floors of SA, CM, RA, EX, VI, AN, DI, IMP, AL, DG.
    std::array<int, 10> floors;

    bool Matches(int n1, int n2, int n3, int n4) const {
        const int n234 = n2 + n3 + n4;
        auto is = [](int want, int have) { return want == kFree || want == have; };
        return is(c1, n1) && is(c2, n2) && is(c3, n3) && is(c4, n4) &&
               (c234OrMore ? n234 >= c234 : is(c234, n234));
    }
};

constexpr int F = kFree;
// First match wins, so the order is part of the rules.
constexpr std::array<PatternRule, 20> kPatternRules{{
    {1, F, F, F, F, false, {3, 2, 4, 5, 6, 5, 7, 4, 4, 3}},
    {2, F, F, F, F, false, {9, 8, 7, 7, 11, 10, 12, 9, 9, 8}},
    {0, 1, F, F, F, false, {14, 12, 11, 10, 17, 16, 18, 15, 15, 14}},
    {1, 1, 0, 0, F, false, {19, 17, 16, 13, 22, 21, 23, 20, 20, 19}},
    {F, 2, 0, 0, F, false, {24, 23, 22, 21, 26, 25, 28, 25, 25, 24}},
    {0, 0, 1, 0, F, false, {28, 26, 25, 27, 30, 29, 32, 29, 28, 27}},
    {1, 0, 1, 0, F, false, {37, 34, 33, 35, 37, 36, 39, 38, 35, 34}},
    {F, 1, 1, 0, F, false, {41, 39, 38, 39, 42, 41, 43, 41, 41, 40}},
    {F, 0, 2, 0, F, false, {45, 43, 42, 42, 47, 48, 49, 49, 46, 45}},
    {0, 0, 0, 1, F, false, {50, 49, 48, 49, 53, 52, 53, 54, 51, 52}},
    {1, 0, 0, 1, F, false, {56, 54, 53, 52, 56, 57, 57, 56, 56, 56}},
    {F, 1, 0, 1, F, false, {61, 57, 57, 58, 62, 62, 63, 58, 61, 61}},
    {F, 0, 1, 1, F, false, {68, 65, 63, 64, 68, 68, 68, 63, 69, 68}},
    {F, F, F, 2, 2, false, {72, 69, 69, 68, 73, 72, 71, 69, 71, 72}},
    {F, F, F, F, 3, false, {74, 71, 71, 70, 75, 74, 74, 73, 74, 76}},
    {F, F, F, F, 4, false, {79, 74, 75, 75, 78, 77, 77, 77, 77, 80}},
    {F, F, F, F, 5, false, {81, 78, 79, 78, 81, 80, 79, 80, 80, 81}},
    {F, F, F, F, 6, false, {83, 81, 80, 81, 84, 83, 81, 83, 82, 83}},
    {F, F, F, F, 7, false, {86, 84, 85, 84, 87, 86, 84, 86, 85, 85}},
    {F, F, F, F, 8, true, {89, 88, 89, 88, 89, 88, 89, 89, 88, 88}},
}};

// Column of a scale in the floors above; -1 for scales without a pattern floor.
int FloorColumn(int scale) {
    if (scale >= kFirstSexScale && scale <= static_cast<int>(ScaleId::RA)) {
        return scale - kFirstSexScale;
    }
    if (scale == static_cast<int>(ScaleId::EX)) {
        return 3;
    }
    if (scale >= kFirstNonSexScale && scale <= kScaleCount) {
        return scale - kFirstNonSexScale + 4;
    }
    return -1;
}

constexpr int kSexOffenderIndex = 11;
constexpr int kRequiredTreatmentIndex = 12;

}  // namespace

void ApplyPatternFloor(const ScoringTables& tables, ScoringRun& run, int scale) {
    const int column = FloorColumn(scale);
    if (column < 0) {
        return;
    }
    std::array<int, 5> counts{};  // counts[p]: pattern items worth p points, p = 1..4
    for (const int item : tables.PatternItems[scale]) {
        const int points = ItemScore(tables, run.ResponseValues, scale, item);
        if (points >= 1 && points <= 4) {
            ++counts[static_cast<std::size_t>(points)];
        }
    }
    int& percentile = run.ScaleResults[scale].Percentile;
    for (const PatternRule& rule : kPatternRules) {
        const int floor = rule.floors[static_cast<std::size_t>(column)];
        if (rule.Matches(counts[1], counts[2], counts[3], counts[4]) && floor > percentile) {
            percentile = floor;
            return;
        }
    }
}

void ApplyAdmissionFloors(const ScoringTables& tables, ScoringRun& run) {
    PerScale<int> admissions{};
    PerScale<int> courtFlag{};
    for (const AdmissionItem& entry : tables.AdmissionItems) {
        if (run.ResponseValues[entry.Item] == entry.AnswerCode) {
            ++admissions[entry.Scale];
        }
    }
    for (const CourtRule& rule : tables.CourtRules) {
        if (CourtNumber(run.CourtValues[rule.CourtIndex]) >= rule.Threshold) {
            courtFlag[rule.Scale] = 1;
        }
    }
    if (CourtNumber(run.CourtValues[kSexOffenderIndex]) == 1 ||
        CourtNumber(run.CourtValues[kRequiredTreatmentIndex]) == 1) {
        courtFlag[ScaleId::SA] = 1;
    }
    for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
        // Court facts add at most one admission per scale.
        const int count = std::min(admissions[s] + courtFlag[s], kMaxAdmissions);
        int& percentile = run.ScaleResults[s].Percentile;
        percentile = std::max(percentile, tables.AdmissionFloor[s][count]);
    }
}

}  // namespace zelj
