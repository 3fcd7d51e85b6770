#pragma once

#include <string_view>

#include "ScoringTables.h"
#include "ScoringTypes.h"
#include "store/ClientRecord.h"

namespace zelj {

// The steps of one scoring run, in the order ScoreClient runs them. Each works on the
// run value it is given and on nothing else.

// Copies the record into the scoring inputs of `run`: ClientFacts and CourtValues
// trimmed (a court value "-1" becomes "N"), ResponseValues, ParagraphVariant. The
// trimmed identification values are written back, left-aligned, into `record`.
void LoadClientForScoring(ClientRecord& record, ScoringRun& run);

// Points the answer to `item` earns on `scale`: the digit of the answer's key string at
// the item's first position in the scale's item list; 0 when the item is not listed or
// the key string is too short.
int ItemScore(const ScoringTables& tables, const ResponseValues& responses, int scale, int item);

// Raw points, omitted items and point-earning items of every scale, the section-1 rule
// against answering True to nearly everything, then the court-history points. Clears
// every Percentile.
void ComputeRawScores(const ScoringTables& tables, ScoringRun& run);

// Percentiles of scales 1..13 in order, with the truth correction run by scales 1 and 2
// and the pattern floor of each scale that has one.
void ComputePercentiles(const ScoringTables& tables, ScoringRun& run);

// Raises the percentile of `scale` (3, 4, 5, 7 or 8-13) to the floor of the first
// pattern rule that its key items match.
void ApplyPatternFloor(const ScoringTables& tables, ScoringRun& run, int scale);

// Raises the percentiles of scales 3-13 to the floor of their admission count.
void ApplyAdmissionFloors(const ScoringTables& tables, ScoringRun& run);

// A court value read as a number: "N", blank and non-digits give 0.
int CourtNumber(std::string_view value);

}  // namespace zelj
