/*
 * Maps a percentile to its risk level 1..4 and a printed label, splitting levels 2 and 4 into low
 * and high halves.
 */
#include "ScoringTables.h"
#include "ScoringTypes.h"

namespace zelj {

int RiskLevel(int percentile) {
    if (percentile < 40) {
        return 1;
    }
    if (percentile < 70) {
        return 2;
    }
    if (percentile < 90) {
        return 3;
    }
    return 4;
}

std::string RiskLabel(int percentile, const ScoringTables& tables) {
    switch (RiskLevel(percentile)) {
        case 2:
            return percentile < 56 ? "MEDIUM-LOW" : "MEDIUM-HIGH";
        case 4:
            return percentile < 95 ? "MAXIMUM-LOW" : "MAXIMUM-HIGH";
        default:
            // Levels 1 and 3 take their names from the report text file.
            return tables.RiskLevelNames[RiskLevel(percentile)];
    }
}

}  // namespace zelj
