#include <initializer_list>

#include "ScoringSteps.h"

namespace zelj {

namespace {

// More True answers than this among items 1-202 (the whole part of 0.95 x 202) make
// the truthfulness scales worthless: the client answered True to nearly everything.
constexpr int kMostTrueAnswers = 191;
constexpr int kTrueAnswersPreset = 99;

// A court value from `from` upwards (to the next band's start) earns `points`.
struct Band {
    int from;
    int points;
};
using Bands = std::initializer_list<Band>;

// Points of a court value: the band it falls into, searched from the top; values
// below the lowest band earn nothing.
int BandPoints(int value, Bands bands) {
    int points = 0;
    for (const Band& band : bands) {
        if (value >= band.from) {
            points = band.points;
        }
    }
    return points;
}

// The bands shared by the sexual assault, molestation and sex-related arrest counts, and
// by the alcohol and drug arrest counts.
constexpr Bands kSexArrestBands = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 10}};
constexpr Bands kSubstanceBands = {{1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 8}, {8, 10}, {10, 12}};

int KeyDigit(const ScoringTables& tables, int scale, int position, int answerCode) {
    const std::string& key = tables.AnswerKey[scale][answerCode];
    const auto index = static_cast<std::size_t>(position - 1);
    return index < key.size() ? key[index] - '0' : 0;
}

void AddCourtPoints(const CourtValues& court, PerScale<ScaleResult>& results) {
    auto add = [&](int index, Bands bands, std::initializer_list<ScaleId> scales) {
        const int points = BandPoints(CourtNumber(court[index]), bands);
        for (const ScaleId scale : scales) {
            results[scale].RawPoints += points;
        }
    };
    // Age at first conviction: the younger, the more points; 0 (not given) earns none.
    add(1, {{1, 4}, {9, 3}, {15, 2}, {18, 1}}, {ScaleId::VI});
    add(2, {{2, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}, {10, 7}}, {ScaleId::VI, ScaleId::AN});
    add(3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {8, 8}, {10, 10}}, {ScaleId::VI});
    add(4, kSexArrestBands, {ScaleId::SA});
    add(11, {{1, 3}, {2, 0}}, {ScaleId::SA});
    add(12, {{1, 3}, {2, 0}}, {ScaleId::SA});
    add(5, kSexArrestBands, {ScaleId::RA});
    add(6, kSexArrestBands, {ScaleId::CM});
    add(7, {{1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 8}, {8, 9}, {10, 10}}, {ScaleId::EX});
    add(9, kSubstanceBands, {ScaleId::AL});
    add(10, kSubstanceBands, {ScaleId::DG});
}

}  // namespace

int ItemScore(const ScoringTables& tables, const ResponseValues& responses, int scale, int item) {
    const std::vector<int>& items = tables.ItemList[scale];
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k] == item) {
            return KeyDigit(tables, scale, static_cast<int>(k) + 1, responses[item]);
        }
    }
    return 0;
}

void ComputeRawScores(const ScoringTables& tables, ScoringRun& run) {
    run.ScaleResults = {};
    run.ItemPoints = {};
    for (int s = 1; s <= kScaleCount; ++s) {
        ScaleResult& result = run.ScaleResults[s];
        const std::vector<int>& items = tables.ItemList[s];
        for (std::size_t k = 0; k < items.size(); ++k) {
            const int item = items[k];
            const int answer = run.ResponseValues[item];
            if (answer == 0) {
                ++result.OmittedCount;
            }
            // An omitted item is scored like any answer, through the key of code 0.
            const int points = KeyDigit(tables, s, static_cast<int>(k) + 1, answer);
            run.ItemPoints[item] = points;
            result.RawPoints += points;
            if (points > 0) {
                ++result.PointItemCount;
            }
        }
    }
    int trueAnswers = 0;
    for (int item = 1; item <= kSection1End; ++item) {
        if (run.ResponseValues[item] == 1) {
            ++trueAnswers;
        }
    }
    if (trueAnswers > kMostTrueAnswers) {
        run.ScaleResults[ScaleId::VA].RawPoints = kTrueAnswersPreset;
        run.ScaleResults[ScaleId::SXVA].RawPoints = kTrueAnswersPreset;
        return;
    }
    AddCourtPoints(run.CourtValues, run.ScaleResults);
}

}  // namespace zelj
