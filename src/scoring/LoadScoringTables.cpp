/*
 * Loads the two scoring data files into ScoringTables, reading each one through a FieldReader in a
 * fixed order of sections. The report text file gives scale names, risk level names, significant
 * item lists and choice texts. The scoring key file gives answer keys, norms, item and pattern
 * lists, truth corrections, a block of numbers that is read and dropped, admission floors,
 * admission items and court rules. Alongside the tables, ScoringTableLines records the line of
 * each value a data check may warn about. Readers throw DataFileError, and the public entry points
 * turn every fault into a FileError, returning tables only when both files parsed to the end.
 */
#include "LoadScoringTables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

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
constexpr std::string_view kEndOfList = "<END>";
// How many numbers ReadUnusedNumbers checks and then drops.
constexpr int kK6Numbers = 91;
// One floor for each admission count from 0 to kMaxAdmissions.
constexpr int kFloorsPerScale = kMaxAdmissions + 1;

std::string Scale(int s) {
    return std::string(ScaleCode(s));
}

// --- report text file ---

// Wording of what is due, made only when a file does not hold it.
auto Words(std::string_view text) {
    // Captures the view, so the text must outlive the lambda; every caller shown passes a string
    // literal.
    return [text] { return std::string(text); };
}

// A text the report prints. Its length is the layout's business (a long one moves
// what follows it to a new line); only an absurd length is refused.
template <typename Expected>
std::string PrintedText(FieldReader& in, const Expected& expected) {
    std::string text = in.Text(expected);
    // size() counts bytes as they stand in the file. A 300-byte text fails with "of at most 255
    // characters", and the found part shows its first 40 bytes and "(300 characters)".
    if (text.size() > kLongestDataText) {
        in.Fail(expected() + " of at most " + std::to_string(kLongestDataText) + " characters",
                QuoteFound(text) + " (" + std::to_string(text.size()) + " characters)");
    }
    return text;
}

void ReadSignificantItems(FieldReader& in, int s, std::vector<SignificantItem>& items,
                          std::vector<int>& lines) {
    in.SkipHeaderLine([&] { return "the significant items header of " + Scale(s); });
    for (;;) {
        // All three fields are read before the first is judged: the closing record has
        // them too, whatever they hold.
        const std::string first =
            in.Text([&] { return "an item number or <END> for " + Scale(s); });
        // The line of the first field, so the item number and answer code faults below point at
        // the start of the record even when its fields span lines.
        const int line = in.Line();
        const std::string code = in.Text([&] { return "an answer code for " + Scale(s); });
        std::string text =
            PrintedText(in, [&] { return "a significant item text for " + Scale(s); });
        if (first == kEndOfList) {
            return;
        }
        // Checked before the item number is parsed: once the list is full, any record other than
        // <END> fails with this message, even one whose item number is also bad.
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
        // Taken after all three fields have been read, so it is the line of the text.
        lines.push_back(in.Line());
    }
}

void ReadReportText(FieldReader& in, LocatedScoringTables& located) {
    ScoringTables& t = located.tables;
    // These four loops follow the file's order: scale names, risk level names, significant item
    // lists, then choice texts.
    for (int s = 1; s <= kScaleCount; ++s) {
        t.ScaleNames[s] = PrintedText(in, [&] { return "the scale name of " + Scale(s); });
        located.lines.ScaleNames[s] = in.Line();
    }
    for (int level = 1; level <= 4; ++level) {
        // Risk level names are paragraph section labels, not printed texts, but the same
        // bound keeps a damaged file from passing as a label.
        t.RiskLevelNames[level] =
            PrintedText(in, [&] { return "the name of risk level " + std::to_string(level); });
    }
    // IN has no significant item list in the file; every other scale from kFirstSexScale on has
    // one, each closed by an <END> record.
    for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
        if (s != static_cast<int>(ScaleId::IN)) {
            ReadSignificantItems(in, s, t.SignificantItems[s], located.lines.SignificantItems[s]);
        }
    }
    for (int i = 1; i <= kChoiceTextCount; ++i) {
        // Four choices per item, counted from the item after section 1. For example, i = 6 gives
        // choice (5 % 4) + 1 = 2 of item kSection1End + 5 / 4 + 1 = kSection1End + 2.
        t.ChoiceTexts[i] = PrintedText(in, [&] {
            return "the text of choice " + std::to_string((i - 1) % 4 + 1) + " of item " +
                   std::to_string(kSection1End + (i - 1) / 4 + 1);
        });
        located.lines.ChoiceTexts[i] = in.Line();
    }
}

// --- scoring key file ---

void ReadAnswerKeys(FieldReader& in, LocatedScoringTables& located) {
    for (int s = 1; s <= kScaleCount; ++s) {
        in.SkipHeaderLine([&] { return "the answer key header of " + Scale(s); });
        // Five key strings per scale, one for each answer code 0..4, after that scale's own header
        // line.
        for (int code = 0; code <= 4; ++code) {
            const auto what = [&] {
                return "the " + Scale(s) + " key string of answer " + std::to_string(code);
            };
            std::string key = in.Text(what);
            if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                in.Fail(what() + " (digits only)", QuoteFound(key));
            }
            // Recorded before the move; in.Line() is still the line of this key string.
            located.lines.AnswerKey[s][code] = in.Line();
            located.tables.AnswerKey[s][code] = std::move(key);
        }
    }
}

void ReadNorms(FieldReader& in, LocatedScoringTables& located) {
    for (int s = 1; s <= kScaleCount; ++s) {
        in.SkipHeaderLine([&] { return "the norms header of " + Scale(s); });
        // Six lists per scale, norm groups 1..3 each with gender groups 1 and 2, and each list has
        // its own header line.
        for (int group = 1; group <= 3; ++group) {
            for (int gender = 1; gender <= 2; ++gender) {
                const auto list = [&] {
                    return Scale(s) + ", norm group " + std::to_string(group) + ", gender group " +
                           std::to_string(gender);
                };
                in.SkipHeaderLine([&] { return "the header of the norms of " + list(); });
                NormList& norms = located.tables.Norms[s][group][gender];
                // The count is capped at kMaxNorms, so raw never goes past the 0..kMaxNorms index
                // range. raw starts at 1, so slot 0 is not written here.
                norms.NormCount = in.Number("a norm count", 0, kMaxNorms, list);
                for (int raw = 1; raw <= norms.NormCount; ++raw) {
                    norms.Percentiles[raw] = in.Number("a percentile", 0, kMaxPercentile, [&] {
                        return "raw score " + std::to_string(raw) + " of " + list();
                    });
                    located.lines.Norms[s][group][gender][raw] = in.Line();
                }
            }
        }
    }
}

void ReadItemLists(FieldReader& in, PerScale<std::vector<int>>& lists,
                   PerScale<std::vector<int>>* lines, int limit, std::string_view kind) {
    // One header line serves all scales. Each scale then gives a count and that many item numbers,
    // on one line or many, since commas and line ends both separate values.
    in.SkipHeaderLine([&] { return "the header of " + std::string(kind); });
    for (int s = 1; s <= kScaleCount; ++s) {
        const auto where = [&] { return std::string(kind) + " of " + Scale(s); };
        const int count = in.Number("a count", 0, limit, where);
        // Cleared first, so the list holds only what this read finds.
        lists[s].clear();
        for (int k = 1; k <= count; ++k) {
            lists[s].push_back(in.Number("an item number", 1, kTestItemCount, where));
            // Pattern items pass nullptr, since no line is kept for them.
            if (lines != nullptr) {
                (*lines)[s].push_back(in.Line());
            }
        }
    }
}

void ReadTruthAdjust(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the truth correction header"));
    for (int truth = 1; truth <= 2; ++truth) {
        for (int band = 1; band <= kTruthBands; ++band) {
            // File order: truth 1 then truth 2, each band within it, and the scales from
            // kFirstSexScale to kScaleCount innermost.
            for (int s = kFirstSexScale; s <= kScaleCount; ++s) {
                t.TruthAdjust[truth][s][band] =
                    in.Number("a truth correction", kMinInt16, kMaxInt16, [&] {
                        // The two truth rows are named by the codes of scales 1 and 2.
                        return Scale(truth) + " band " + std::to_string(band) + ", scale " +
                               Scale(s);
                    });
            }
        }
    }
}

void ReadUnusedNumbers(FieldReader& in) {
    in.SkipHeaderLine(Words("the header of the 91 unused numbers"));
    // Each value must still be a number in the 16-bit range for the sections after it to stay in
    // step; the values themselves are dropped.
    for (int i = 1; i <= kK6Numbers; ++i) {
        in.Number("a number", kMinInt16, kMaxInt16,
                  [&] { return "unused number " + std::to_string(i) + " of 91"; });
    }
}

void ReadAdmissionFloors(FieldReader& in, ScoringTables& t) {
    in.SkipHeaderLine(Words("the admission floors header"));
    for (int s = 1; s <= kScaleCount; ++s) {
        // Scale by scale, the floors for 0 admissions up to kMaxAdmissions.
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
        // Each record holds three values in this order: scale, item number, answer code.
        entry.Scale = in.Number("a scale", 1, kScaleCount, which);
        entry.Item = in.Number("an item number", 1, kTestItemCount, which);
        entry.AnswerCode = in.Number("an answer code", kMinInt16, kMaxInt16, which);
        t.AdmissionItems.push_back(entry);
    }
}

void ReadCourtRules(FieldReader& in, ScoringTables& t) {
    // The court rules section opens with two header lines, not one.
    in.SkipHeaderLine(Words("the first court rules header"));
    in.SkipHeaderLine(Words("the second court rules header"));
    t.CourtRules.clear();
    for (int i = 1; i <= kCourtRuleCount; ++i) {
        const auto which = [&] { return "court rule " + std::to_string(i) + " of 11"; };
        CourtRule rule;
        rule.Scale = in.Number("a scale", 1, kScaleCount, which);
        // Refers into CourtValues, but only to slots 1..kCourtValuesFilled.
        rule.CourtIndex = in.Number("a court value index", 1, kCourtValuesFilled, which);
        rule.Threshold = in.Number("a threshold", kMinInt16, kMaxInt16, which);
        t.CourtRules.push_back(rule);
    }
}

void ReadScoringKey(FieldReader& in, LocatedScoringTables& located) {
    ScoringTables& t = located.tables;
    // The sections must stand in this order. Nothing after the court rules is read, so trailing
    // lines are neither checked nor reported.
    ReadAnswerKeys(in, located);
    ReadNorms(in, located);
    ReadItemLists(in, t.ItemList, &located.lines.ItemList, kMaxItemsPerScale, "the item list");
    ReadItemLists(in, t.PatternItems, nullptr, kMaxPatternItems, "the pattern items");
    ReadTruthAdjust(in, t);
    ReadUnusedNumbers(in);
    ReadAdmissionFloors(in, t);
    ReadAdmissionItems(in, t);
    ReadCourtRules(in, t);
}

Outcome<std::string> ReadDataFile(const std::filesystem::path& folder, std::string_view name) {
    // The name is matched in any letter case.
    const auto path = FindIgnoringCase(folder, name);
    if (!path) {
        return FileError{FileErrorKind::NotFound, std::string(name) + " is missing from " +
                                                      QuotedPath(folder) +
                                                      "; scoring cannot run without it"};
    }
    auto bytes = ReadWholeFile(*path, kDataFileLimit);
    // A read failure keeps its error kind, and its message is prefixed with the file's name.
    if (!bytes) {
        return FileError{bytes.error().kind,
                         std::string(name) + " cannot be read: " + bytes.error().message};
    }
    return bytes;
}

}  // namespace

Outcome<LocatedScoringTables> ParseLocatedScoringTables(std::string_view scoringKeyBytes,
                                                        std::string_view reportTextBytes) {
    LocatedScoringTables located;
    // The report text file is parsed before the scoring key, so when both are faulty only the
    // report text fault is reported.
    try {
        FieldReader reportText(kReportTextFileName, reportTextBytes);
        ReadReportText(reportText, located);
        FieldReader scoringKey(kScoringKeyFileName, scoringKeyBytes);
        ReadScoringKey(scoringKey, located);
    } catch (const DataFileError& e) {
        // A parse fault becomes FileErrorKind::Other with the reader's message. located is
        // dropped, so partly filled tables are never returned.
        return FileError{FileErrorKind::Other, e.what()};
    }
    return located;
}

Outcome<ScoringTables> ParseScoringTables(std::string_view scoringKeyBytes,
                                          std::string_view reportTextBytes) {
    auto located = ParseLocatedScoringTables(scoringKeyBytes, reportTextBytes);
    if (!located) {
        return located.error();
    }
    // Moves the tables out and drops the line records.
    return std::move(located).value().tables;
}

Outcome<LocatedScoringTables> LoadLocatedScoringTables(const std::filesystem::path& programFolder) {
    // The scoring key is read first, so when both files are missing the error names it, even
    // though parsing takes the report text first.
    const auto scoringKey = ReadDataFile(programFolder, kScoringKeyFileName);
    if (!scoringKey) {
        return scoringKey.error();
    }
    const auto reportText = ReadDataFile(programFolder, kReportTextFileName);
    if (!reportText) {
        return reportText.error();
    }
    return ParseLocatedScoringTables(scoringKey.value(), reportText.value());
}

Outcome<ScoringTables> LoadScoringTables(const std::filesystem::path& programFolder) {
    auto located = LoadLocatedScoringTables(programFolder);
    if (!located) {
        return located.error();
    }
    return std::move(located).value().tables;
}

}  // namespace zelj
