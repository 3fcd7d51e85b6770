#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Indexed.h"

namespace zelj {

// The thirteen scales in their fixed order: the order of every per-scale array and of
// every loop over scales. 1-2 truthfulness, 3-7 sex item scales, 8-13 non-sex scales.
enum class ScaleId : int { VA = 1, SXVA, SA, CM, RA, IN, EX, VI, AN, DI, IMP, AL, DG };

inline constexpr int kScaleCount = 13;
inline constexpr int kFirstSexScale = 3;     // SA
inline constexpr int kLastSexScale = 7;      // EX
inline constexpr int kFirstNonSexScale = 8;  // VI
inline constexpr int kTestItemCount = 230;
inline constexpr int kSection1End = 202;  // items 1-202 are True/False

// Per-scale arrays, indexed by scale number 1..13 or by ScaleId.
template <typename T>
using PerScale = Indexed<T, 1, kScaleCount>;

// The scale's code as the per-scale paragraph files spell it ("VA", "SXVA", ... "DG").
inline constexpr PerScale<std::string_view> kScaleCodes{
    {"VA", "SXVA", "SA", "CM", "RA", "IN", "EX", "VI", "AN", "DI", "IMP", "AL", "DG"}};

constexpr std::string_view ScaleCode(int scale) {
    return kScaleCodes[scale];
}
constexpr std::string_view ScaleCode(ScaleId scale) {
    return kScaleCodes[scale];
}

// One scale's result of a scoring run; the record the report reads.
struct ScaleResult {
    // Sum of the item points plus court-history points, raised (or lowered) by the
    // truth correction; 99 in both truthfulness scales when more than 191 of items
    // 1-202 were answered True. May be negative after a negative truth correction.
    int RawPoints = 0;
    // Items of the scale with no response (answer code 0).
    int OmittedCount = 0;
    // Items of the scale that earned more than 0 points.
    int PointItemCount = 0;
    // The final percentile, 0..99, after the norm lookup, the little-evidence limit,
    // the truth-invalid preset and both floors.
    int Percentile = 0;

    bool operator==(const ScaleResult&) const = default;
};

// The client's identification as scoring copies it: nine Windows-1252 texts, each
// the record field with leading and trailing blanks removed. Indexed 1..9 as below.
enum class ClientFact : int {
    ClientName = 1,
    BirthDate,
    Age,
    Gender,
    Race,
    Education,
    Spare1,
    Spare2,
    TestDate,
};
using ClientFacts = Indexed<std::string, 1, 9>;

// The court history as scoring copies it, trimmed, Windows-1252 text. Slots 1-12 are
// filled (a stored "-1" becomes "N"); 13-14 stay empty, as the report counts 14 slots.
//  1 age at first conviction   2 total arrests        3 violence
//  4 sex-related arrests       5 sexual assault       6 molestation
//  7 exhibitionism             8 incest               9 alcohol-related
// 10 drug-related             11 SexOffender code    12 RequiredTreatment code
using CourtValues = Indexed<std::string, 1, 14>;
inline constexpr int kCourtValuesFilled = 12;

// The numeric answer code of items 1..230: 0 omitted, 1-4 the answer number (in
// items 1-202, 1 True and 2 False). A stored digit 5-9 or any non-digit reads as 0.
using ResponseValues = Indexed<int, 1, kTestItemCount>;

// The points each item earned on the last scale (in scale order) that lists it.
using ItemPoints = Indexed<int, 1, kTestItemCount>;

// Risk level 1..4 of a percentile: 0-39 level 1, 40-69 level 2, 70-89 level 3,
// 90-100 level 4 (below 0 counts as level 1, above 100 as level 4).
int RiskLevel(int percentile);

// The fixed tables every run sets before scoring, read by the scoring steps and the
// report: section bounds, the per-scale paragraph file names and the labels of the
// stored identification codes.
struct ReportTables {
    // Last item of each test section: 0, 202, 230 (index 0, 1, 2).
    Indexed<int, 0, 2> SectionEnd;
    // "ZELVA.TXT" ... "ZELDG.TXT", per scale.
    PerScale<std::string_view> ScaleFileNames;
    // Labels by stored code read as a number.
    Indexed<std::string_view, 0, 2> GenderLabels;     // "N/A", "Male", "Female"
    Indexed<std::string_view, 0, 6> RaceLabels;       // "N/A", "Caucasian", ... "Other"
    Indexed<std::string_view, 0, 8> EducationLabels;  // "N/A", ... "Partial College"
    // 9 (the number of ClientFacts) and 14 (the number of CourtValues slots).
    Indexed<int, 1, 2> FieldCounts;
};

// The fixed tables above.
ReportTables InitReportTables();

// Everything one scoring run leaves for the report writer: the client as copied into
// the scoring inputs and the thirteen results. A value: one run's result never depends
// on an earlier run's.
struct ScoringRun {
    zelj::ReportTables ReportTables;
    zelj::ClientFacts ClientFacts{};
    zelj::CourtValues CourtValues{};
    zelj::ResponseValues ResponseValues{};
    zelj::ItemPoints ItemPoints{};
    // The record's paragraph variant read as a number (the report picks paragraphs by it).
    int ParagraphVariant = 0;
    // Norm selectors the percentiles were looked up with: gender group 1 (male, also
    // for N/A and unknown codes) or 2; norm group 1 (Caucasian and all others),
    // 2 (Black) or 3 (Hispanic).
    int GenderGroup = 1;
    int NormGroup = 1;
    // Indexed by ScaleId 1..13.
    PerScale<ScaleResult> ScaleResults{};
};

}  // namespace zelj
