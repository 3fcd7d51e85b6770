#pragma once

#include <filesystem>
#include <string>

#include "gtest/gtest.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "scoring/ScoringSteps.h"
#include "store/ClientRecord.h"

namespace zelj::testing {

// The small data files beside these tests. Every scale s lists items 10s+1, 10s+2 and
// 10s+3 with the keys "000" (no answer), "123" (answer 1) and "001" (answer 2); every
// norm list holds three percentiles, raw r giving 20r + 10(group - 1) + gender;
// VA corrects by its band, SXVA by 10 + band; VI alone has pattern items (81, 82);
// admission floors are all 0.
inline std::filesystem::path FixtureFolder() {
    return ZELJ_SCORING_FIXTURES;
}

inline ScoringTables FixtureTables() {
    static const ScoringTables tables = [] {
        auto loaded = LoadScoringTables(FixtureFolder());
        if (!loaded) {
            ADD_FAILURE() << loaded.error().message;
            return ScoringTables{};
        }
        return std::move(loaded).value();
    }();
    return tables;
}

// A client with every item unanswered and no court history; male, Caucasian.
inline ClientRecord BlankClient() {
    ClientRecord record;
    record.Set(Field::ClientName, "Test Client");
    record.Set(Field::Gender, "1");
    record.Set(Field::Race, "1");
    for (int item = 1; item <= 230; ++item) {
        record.SetResponse(item, '0');
    }
    return record;
}

// Sets the norm list of `scale` for norm group 1, gender group 1: percentiles of raw
// scores 1.. in order.
inline void SetNorms(ScoringTables& tables, int scale, std::initializer_list<int> percentiles) {
    NormList& norms = tables.Norms[scale][1][1];
    norms = NormList{};
    norms.NormCount = static_cast<int>(percentiles.size());
    int raw = 1;
    for (const int p : percentiles) {
        norms.Percentiles[raw++] = p;
    }
}

// A norm list of `count` entries all holding `percentile` (group 1, gender 1).
inline void SetFlatNorms(ScoringTables& tables, int scale, int count, int percentile) {
    NormList& norms = tables.Norms[scale][1][1];
    norms = NormList{};
    norms.NormCount = count;
    for (int raw = 1; raw <= count; ++raw) {
        norms.Percentiles[raw] = percentile;
    }
}

inline ScoringRun Score(const ScoringTables& tables, ClientRecord record) {
    return ScoreClient(tables, record);
}

inline int ScaleOf(ScaleId id) {
    return static_cast<int>(id);
}

}  // namespace zelj::testing
