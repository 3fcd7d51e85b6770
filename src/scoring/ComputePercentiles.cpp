#include "ScoringSteps.h"
#include "store/LeadingNumber.h"

namespace zelj {

namespace {

constexpr int kInvalidPercentile = 99;
// A truthfulness percentile from here on makes the scales it corrects invalid.
constexpr int kTruthInvalidFrom = 95;
constexpr int kTruthBandFrom = 10;
constexpr int kMostOmittedItems = 3;
// Non-sex scales resting on one or two point-earning items are held low.
constexpr int kOneItemLimit = 28;
constexpr int kTwoItemLimit = 38;

int GenderGroup(std::string_view gender) {
    // N/A and codes the screens never store count as male.
    return LeadingNumber(gender) == 2 ? 2 : 1;
}

int NormGroup(std::string_view race) {
    // N/A, Asian, Native American, Other and unknown codes share the norms of group 1.
    const auto code = LeadingNumber(race);
    return code == 2 || code == 3 ? static_cast<int>(code) : 1;
}

// Truth band 1..9 of a truthfulness percentile; 0 below 10.
int TruthBand(int percentile) {
    if (percentile < kTruthBandFrom) {
        return 0;
    }
    return percentile >= 90 ? 9 : percentile / 10;
}

void CorrectForTruth(const ScoringTables& tables, ScoringRun& run, ScaleId truthScale) {
    const int percentile = run.ScaleResults[truthScale].Percentile;
    const int band = TruthBand(percentile);
    if (band == 0) {
        return;
    }
    const int t = static_cast<int>(truthScale);
    const bool sexItems = truthScale == ScaleId::SXVA;
    const int first = sexItems ? kFirstSexScale : kFirstNonSexScale;
    const int last = sexItems ? kLastSexScale : kScaleCount;
    for (int i = first; i <= last; ++i) {
        ScaleResult& result = run.ScaleResults[i];
        if (percentile >= kTruthInvalidFrom) {
            result.Percentile = kInvalidPercentile;
        }
        if (result.PointItemCount >= 2) {
            result.RawPoints += tables.TruthAdjust[t][i][band];
        }
    }
}

void SetPercentile(const ScoringTables& tables, ScoringRun& run, int s) {
    ScaleResult& result = run.ScaleResults[s];
    const int normCount = tables.NormCount(s, run.NormGroup, run.GenderGroup);
    if (result.RawPoints > normCount || result.OmittedCount > kMostOmittedItems) {
        result.Percentile = kInvalidPercentile;
    } else if (result.RawPoints < 0) {
        result.Percentile = 0;
    } else if (result.Percentile == kInvalidPercentile) {
        // Preset by the truth-invalid rule of a truthfulness scale earlier in this run.
    } else {
        result.Percentile = tables.NormTable(s, result.RawPoints, run.NormGroup, run.GenderGroup);
        if (s >= kFirstNonSexScale) {
            if (result.PointItemCount == 1 && result.Percentile > kOneItemLimit) {
                result.Percentile = kOneItemLimit;
            } else if (result.PointItemCount == 2 && result.Percentile > kTwoItemLimit) {
                result.Percentile = kTwoItemLimit;
            }
        }
    }
}

}  // namespace

void ComputePercentiles(const ScoringTables& tables, ScoringRun& run) {
    run.GenderGroup = GenderGroup(run.ClientFacts[ClientFact::Gender]);
    run.NormGroup = NormGroup(run.ClientFacts[ClientFact::Race]);
    // Scale order matters: scales 1 and 2 correct the raw scores of 3-13 before those
    // are looked up.
    for (int s = 1; s <= kScaleCount; ++s) {
        SetPercentile(tables, run, s);
        switch (static_cast<ScaleId>(s)) {
            case ScaleId::VA:
            case ScaleId::SXVA:
                CorrectForTruth(tables, run, static_cast<ScaleId>(s));
                break;
            case ScaleId::IN:
                break;
            default:
                ApplyPatternFloor(tables, run, s);
                break;
        }
    }
}

}  // namespace zelj
