#include "LoadScoringTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "FieldReader.h"
#include "platform/FileAccess.h"

namespace zelj {

namespace {

constexpr int kMinInt16 = -32768;
constexpr int kMaxInt16 = 32767;
// The report prints and charts a percentile of 100 and its risk levels run to 100.
constexpr int kMaxPercentile = 100;
// Far above any scoring or report text file, small enough to refuse a wrong file.
constexpr std::uint64_t kDataFileLimit = 1u << 20;
// Longest texts the report's layout holds: a scale name between column 7 and the chart's
// percentile at column 29; the two columns of significant items and of the multiple
// choice answers, from column 8 to the right column at 44 and from there to column 80.
constexpr std::size_t kLongestScaleName = 22;
constexpr std::size_t kLongestLeftColumnText = 36;
constexpr std::size_t kLongestRightColumnText = 37;
// Risk level names are paragraph file section labels, lines of at most 70 characters.
constexpr std::size_t kLongestRiskLevelName = 70;
// Scales whose significant items the report prints in its left column.
constexpr int kLeftColumnScales[] = {3, 5, 8, 10, 12};
constexpr int kChoicesInLeftColumn = 14 * 4;
constexpr std::string_view kEndOfList = "<END>";
constexpr int kK6Numbers = 91;
constexpr int kFloorsPerScale = kMaxAdmissions + 1;

std::string Scale(int s) {
    return std::string(ScaleCode(s));
}

// --- report text file ---

// Wording of what is due, made only when a file does not hold it.
auto Words(std::string_view text) {
    return [text] { return std::string(text); };
}

// A text that the report prints where `longest` characters fit.
template <typename Expected>
std::string TextOfAtMost(FieldReader& in, std::size_t longest, const Expected& expected) {
    std::string text = in.Text(expected);
    if (text.size() > longest) {
        in.Fail(expected() + " of at most " + std::to_string(longest) +
                    " characters, as the report prints it",
                QuoteFound(text) + " (" + std::to_string(text.size()) + " characters)");
    }
    return text;
}

bool InLeftColumn(int scale) {
    return std::find(std::begin(kLeftColumnScales), std::end(kLeftColumnScales), scale) !=
           std::end(kLeftColumnScales);
}

void ReadSignificantItems(FieldReader& in, int s, std::vector<SignificantItem>& items) {
    in.SkipHeaderLine([&] { return "the significant items header of " + Scale(s); });
    for (;;) {
        // All three fields are read before the first is judged: the closing record has
        // them too, whatever they hold.
        const std::string first =
            in.Text([&] { return "an item number or <END> for " + Scale(s); });
        const int line = in.Line();
        const std::string code = in.Text([&] { return "an answer code for " + Scale(s); });
        std::string text =
            TextOfAtMost(in, InLeftColumn(s) ? kLongestLeftColumnText : kLongestRightColumnText,
                         [&] { return "a significant item text for " + Scale(s); });
        if (first == kEndOfList) {
            return;
        }
        if (static_cast<int>(items.size()) == kMaxSignificantItems) {
            in.FailAt(line, "<END> after at most 35 significant items of " + Scale(s),
                      QuoteFound(first));
        }
        const auto item = ToNumber(first, 1, kTestItemCount);
        if (!item) {
            in.FailAt(line, "an item number 1-230 or <END> for " + Scale(s), QuoteFound(first));
        }
        const auto answer = ToNumber(code, kMinInt16, kMaxInt16);
        if (!answer) {
            in.FailAt(line,
                      "an answer code " + RangeText(kMinInt16, kMaxInt16) + " for " + Scale(s),
                      QuoteFound(code));
        }
        items.push_back(SignificantItem{*item, *answer, std::move(text)});
    }
}

void ReadReportText(FieldReader& in, ScoringTables& t) {
    for (int s = 1; s <= kScaleCount; ++s) {
        t.ScaleNames[s] =
            TextOfAtMost(in, kLongestScaleName, [&] { return "the scale name of " + Scale(s); });
    }
    for (int level = 1; level <= 4; ++level) {
        t.RiskLevelNames[level] = TextOfAtMost(in, kLongestRiskLevelName, [&] {
            return "the name of risk level " + std::to_string(level);
        });
    }
    for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
        if (s != static_cast<int>(ScaleId::IN)) {
            ReadSignificantItems(in, s, t.SignificantItems[s]);
        }
    }
    for (int i = 1; i <= kChoiceTextCount; ++i) {
        const std::size_t longest =
            i <= kChoicesInLeftColumn ? kLongestLeftColumnText : kLongestRightColumnText;
        t.ChoiceTexts[i] = TextOfAtMost(in, longest, [&] {
            return "the text of choice " + std::to_string((i - 1) % 4 + 1) + " of item " +
                   std::to_string(kSection1End + (i - 1) / 4 + 1);
        });
    }
}

// --- scoring key file ---

// The line of each key string, kept until the item lists it must match are read.
using KeyLines = PerScale<std::array<int, 5>>;

void ReadAnswerKeys(FieldReader& in, ScoringTables& t, KeyLines& lines) {
    for (int s = 1; s <= kScaleCount; ++s) {
        in.SkipHeaderLine([&] { return "the answer key header of " + Scale(s); });
        for (int code = 0; code <= 4; ++code) {
            const auto what = [&] {
                return "the " + Scale(s) + " key string of answer " + std::to_string(code);
            };
            std::string key = in.Text(what);
            if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                in.Fail(what() + " (digits only)", QuoteFound(key));
            }
            lines[s][static_cast<std::size_t>(code)] = in.Line();
            t.AnswerKey[s][code] = std::move(key);
        }
    }
}

void ReadNorms(FieldReader& in, ScoringTables& t) {
    for (int s = 1; s <= kScaleCount; ++s) {
        in.SkipHeaderLine([&] { return "the norms header of " + Scale(s); });
        for (int group = 1; group <= 3; ++group) {
            for (int gender = 1; gender <= 2; ++gender) {
                const auto list = [&] {
                    return Scale(s) + ", norm group " + std::to_string(group) + ", gender group " +
                           std::to_string(gender);
                };
                in.SkipHeaderLine([&] { return "the header of the norms of " + list(); });
                NormList& norms = t.Norms[s][group][gender];
                norms.NormCount = in.Number("a norm count", 0, kMaxNorms, list);
                for (int raw = 1; raw <= norms.NormCount; ++raw) {
                    norms.Percentiles[raw] = in.Number("a percentile", 0, kMaxPercentile, [&] {
                        return "raw score " + std::to_string(raw) + " of " + list();
                    });
                }
            }
        }
    }
}

void ReadItemLists(FieldReader& in, PerScale<std::vector<int>>& lists, int limit,
                   std::string_view kind) {
    in.SkipHeaderLine([&] { return "the header of " + std::string(kind); });
    for (int s = 1; s <= kScaleCount; ++s) {
        const auto where = [&] { return std::string(kind) + " of " + Scale(s); };
        const int count = in.Number("a count", 0, limit, where);
        lists[s].clear();
        for (int k = 1; k <= count; ++k) {
            lists[s].push_back(in.Number("an item number", 1, kTestItemCount, where));
        }
    }
}

void ReadTruthAdjust(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the truth correction header"));
    for (int truth = 1; truth <= 2; ++truth) {
        for (int band = 1; band <= kTruthBands; ++band) {
            for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
                t.TruthAdjust[truth][s][band] =
                    in.Number("a truth correction", kMinInt16, kMaxInt16, [&] {
                        return Scale(truth) + " band " + std::to_string(band) + ", scale " +
                               Scale(s);
                    });
            }
        }
    }
}

void ReadUnusedNumbers(FieldReader& in) {
    in.SkipHeaderLine(Words("the header of the 91 unused numbers"));
    for (int i = 1; i <= kK6Numbers; ++i) {
        in.Number("a number", kMinInt16, kMaxInt16,
                  [&] { return "unused number " + std::to_string(i) + " of 91"; });
    }
}

void ReadAdmissionFloors(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the admission floors header"));
    for (int s = 1; s <= kScaleCount; ++s) {
        for (int k = 0; k < kFloorsPerScale; ++k) {
            t.AdmissionFloor[s][k] = in.Number("a percentile floor", 0, kMaxPercentile, [&] {
                return Scale(s) + ", " + std::to_string(k) + " admissions";
            });
        }
    }
}

void ReadAdmissionItems(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the admission items header"));
    t.AdmissionItems.clear();
    for (int i = 1; i <= kAdmissionItemCount; ++i) {
        const auto which = [&] { return "admission item " + std::to_string(i) + " of 142"; };
        AdmissionItem entry;
        entry.Scale = in.Number("a scale", 1, kScaleCount, which);
        entry.Item = in.Number("an item number", 1, kTestItemCount, which);
        entry.AnswerCode = in.Number("an answer code", kMinInt16, kMaxInt16, which);
        t.AdmissionItems.push_back(entry);
    }
}

void ReadCourtRules(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the first court rules header"));
    in.SkipHeaderLine(Words("the second court rules header"));
    t.CourtRules.clear();
    for (int i = 1; i <= kCourtRuleCount; ++i) {
        const auto which = [&] { return "court rule " + std::to_string(i) + " of 11"; };
        CourtRule rule;
        rule.Scale = in.Number("a scale", 1, kScaleCount, which);
        rule.CourtIndex = in.Number("a court value index", 1, kCourtValuesFilled, which);
        rule.Threshold = in.Number("a threshold", kMinInt16, kMaxInt16, which);
        t.CourtRules.push_back(rule);
    }
}

// Each key string holds one digit per item of its scale's list: a string of another
// length would give items the points of their neighbours.
void CheckKeyLengths(const FieldReader& in, const ScoringTables& t, const KeyLines& lines) {
    for (int s = 1; s <= kScaleCount; ++s) {
        const std::size_t items = t.ItemList[s].size();
        for (int code = 0; code <= 4; ++code) {
            const std::string& key = t.AnswerKey[s][code];
            if (key.size() != items) {
                in.FailAt(lines[s][static_cast<std::size_t>(code)],
                          "the " + Scale(s) + " key string of answer " + std::to_string(code) +
                              " with one digit for each of the " + std::to_string(items) +
                              " items of its item list",
                          QuoteFound(key) + " (" + std::to_string(key.size()) + " digits)");
            }
        }
    }
}

void ReadScoringKey(FieldReader& in, ScoringTables& t) {
    KeyLines keyLines{};
    ReadAnswerKeys(in, t, keyLines);
    ReadNorms(in, t);
    ReadItemLists(in, t.ItemList, kMaxItemsPerScale, "the item list");
    CheckKeyLengths(in, t, keyLines);
    ReadItemLists(in, t.PatternItems, kMaxPatternItems, "the pattern items");
    ReadTruthAdjust(in, t);
    ReadUnusedNumbers(in);
    ReadAdmissionFloors(in, t);
    ReadAdmissionItems(in, t);
    ReadCourtRules(in, t);
}

Outcome<std::string> ReadDataFile(const std::filesystem::path& folder, std::string_view name) {
    const auto path = FindIgnoringCase(folder, name);
    if (!path) {
        return FileError{FileErrorKind::NotFound, std::string(name) + " is missing from " +
                                                      QuotedPath(folder) +
                                                      "; scoring cannot run without it"};
    }
    auto bytes = ReadWholeFile(*path, kDataFileLimit);
    if (!bytes) {
        return FileError{bytes.error().kind,
                         std::string(name) + " cannot be read: " + bytes.error().message};
    }
    return bytes;
}

}  // namespace

Outcome<ScoringTables> ParseScoringTables(std::string_view scoringKeyBytes,
                                          std::string_view reportTextBytes) {
    ScoringTables tables;
    try {
        FieldReader reportText(kReportTextFileName, reportTextBytes);
        ReadReportText(reportText, tables);
        FieldReader scoringKey(kScoringKeyFileName, scoringKeyBytes);
        ReadScoringKey(scoringKey, tables);
    } catch (const DataFileError& e) {
        return FileError{FileErrorKind::Other, e.what()};
    }
    return tables;
}

Outcome<ScoringTables> LoadScoringTables(const std::filesystem::path& programFolder) {
    const auto scoringKey = ReadDataFile(programFolder, kScoringKeyFileName);
    if (!scoringKey) {
        return scoringKey.error();
    }
    const auto reportText = ReadDataFile(programFolder, kReportTextFileName);
    if (!reportText) {
        return reportText.error();
    }
    return ParseScoringTables(scoringKey.value(), reportText.value());
}

}  // namespace zelj
