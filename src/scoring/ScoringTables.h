#pragma once

#include <string>
#include <vector>

#include "ScoringTypes.h"

namespace zelj {

// One significant item of the report: when the client gave `AnswerCode` to `Item`,
// the report prints `Text` (Windows-1252).
struct SignificantItem {
    int Item = 0;        // 1..230
    int AnswerCode = 0;  // compared with the client's answer code
    std::string Text;

    bool operator==(const SignificantItem&) const = default;
};

// An item answer that counts as one admission on a scale.
struct AdmissionItem {
    int Scale = 0;  // 1..13; only scales 3-13 have admission floors
    int Item = 0;   // 1..230
    int AnswerCode = 0;

    bool operator==(const AdmissionItem&) const = default;
};

// A court-history fact that counts as an admission on a scale: CourtValues(CourtIndex)
// read as a number is at least Threshold.
struct CourtRule {
    int Scale = 0;       // 1..13
    int CourtIndex = 0;  // 1..12
    int Threshold = 0;

    bool operator==(const CourtRule&) const = default;
};

inline constexpr int kMaxItemsPerScale = 26;
inline constexpr int kMaxPatternItems = 25;
inline constexpr int kMaxNorms = 100;
inline constexpr int kMaxSignificantItems = 35;
inline constexpr int kChoiceTextCount = 112;
inline constexpr int kAdmissionItemCount = 142;
inline constexpr int kCourtRuleCount = 11;
inline constexpr int kMaxAdmissions = 6;
inline constexpr int kTruthBands = 9;

template <typename T>
using PerNormGroup = Indexed<T, 1, 3>;  // 1 Caucasian and others, 2 Black, 3 Hispanic
template <typename T>
using PerGenderGroup = Indexed<T, 1, 2>;  // 1 male, 2 female

// The percentiles of one norm list: Percentiles[r] for raw score r = 1..NormCount;
// entry 0 and entries above the count are 0.
struct NormList {
    int NormCount = 0;  // 0..100
    Indexed<int, 0, kMaxNorms> Percentiles{};

    bool operator==(const NormList&) const = default;
};

// Everything the two data files beside the program hold, loaded afresh at every
// scoring run. Texts are Windows-1252 bytes as read. Entries a file does not fill are
// 0 or empty.
struct ScoringTables {
    // --- report text file ---
    PerScale<std::string> ScaleNames{};           // printed scale names
    Indexed<std::string, 1, 4> RiskLevelNames{};  // levels 1..4
    // Per scale 3..13 except 6, at most 35 each in file order; scales 1, 2 and 6 empty.
    PerScale<std::vector<SignificantItem>> SignificantItems{};
    // Texts of the four choices of items 203-230: entry (i - 1) * 4 + c is choice c
    // of item 202 + i.
    Indexed<std::string, 1, kChoiceTextCount> ChoiceTexts{};

    // --- scoring key file ---
    // AnswerKey[scale][code], code 0..4: the k-th digit is the points the k-th item of
    // the scale's ItemList earns when answered with that code.
    PerScale<Indexed<std::string, 0, 4>> AnswerKey{};
    // Norms[scale][normGroup][genderGroup]: NormCount and NormTable of that list.
    PerScale<PerNormGroup<PerGenderGroup<NormList>>> Norms{};
    // Items of each scale in key order, at most 26, each 1..230.
    PerScale<std::vector<int>> ItemList{};
    // Pattern items of each scale in file order, at most 25, each 1..230.
    PerScale<std::vector<int>> PatternItems{};
    // TruthAdjust[t][scale][band]: points truthfulness scale t (1 VA, 2 SXVA) adds at
    // truth band 1..9 to the raw score of scale 3..13.
    Indexed<Indexed<Indexed<int, 1, kTruthBands>, 3, kScaleCount>, 1, 2> TruthAdjust{};
    // AdmissionFloor[scale][admissions 0..6]: the percentile floor.
    PerScale<Indexed<int, 0, kMaxAdmissions>> AdmissionFloor{};
    std::vector<AdmissionItem> AdmissionItems;  // 142, file order
    std::vector<CourtRule> CourtRules;          // 11, file order

    int SignificantItemCount(int scale) const {
        return static_cast<int>(SignificantItems[scale].size());
    }
    int NormCount(int scale, int normGroup, int genderGroup) const {
        return Norms[scale][normGroup][genderGroup].NormCount;
    }
    // The percentile of raw score 0..100; 0 for raw score 0.
    int NormTable(int scale, int raw, int normGroup, int genderGroup) const {
        return Norms[scale][normGroup][genderGroup].Percentiles[raw];
    }

    bool operator==(const ScoringTables&) const = default;
};

// The label of a percentile: RiskLevelNames(1) and (3) for levels 1 and 3;
// "MEDIUM-LOW" below 56 and "MEDIUM-HIGH" from 56 in level 2; "MAXIMUM-LOW" below
// 95 and "MAXIMUM-HIGH" from 95 in level 4.
std::string RiskLabel(int percentile, const ScoringTables& tables);

}  // namespace zelj
