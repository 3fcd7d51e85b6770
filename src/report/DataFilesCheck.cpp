/*
 * Checks the program's data files and collects what it finds. CheckDataFiles loads the scoring
 * tables once. When they load, it gathers warnings from the scoring key file, the report text file
 * and the paragraph files. A failed load, or a ReportFailure thrown while the paragraphs are read,
 * becomes a failure message instead. CheckParagraphFiles goes through each scale and risk band,
 * and warns about each paragraph line that is too wide for the report.
 */
#include "DataFilesCheck.h"

#include <set>
#include <string>

#include "ParagraphFiles.h"
#include "ReportFailure.h"
#include "ReportTexts.h"
#include "scoring/FieldReader.h"
#include "scoring/ScoringTypes.h"

namespace zelj {

namespace {

// Indent 7 and 70 characters end a paragraph line at column 77.
constexpr std::size_t kParagraphWidth = 70;

// The six risk bands whose paragraph sections are checked, in this order.
constexpr RiskBand kBands[] = {RiskBand::Low,     RiskBand::MediumLow,  RiskBand::MediumHigh,
                               RiskBand::Problem, RiskBand::MaximumLow, RiskBand::MaximumHigh};

// Low and Problem take their names from entries 1 and 3 of the scoring tables' RiskLevelNames. The
// other bands use fixed text, and MaximumHigh reaches the return after the switch.
std::string LabelOf(RiskBand band, const ScoringTables& tables) {
    switch (band) {
        case RiskBand::Low:
            return tables.RiskLevelNames[1];
        case RiskBand::MediumLow:
            return "MEDIUM-LOW";
        case RiskBand::MediumHigh:
            return "MEDIUM-HIGH";
        case RiskBand::Problem:
            return tables.RiskLevelNames[3];
        case RiskBand::MaximumLow:
            return "MAXIMUM-LOW";
        case RiskBand::MaximumHigh:
            break;
    }
    return "MAXIMUM-HIGH";
}

void Append(std::vector<CheckWarning>& to, const std::vector<CheckWarning>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

Outcome<std::vector<CheckWarning>> CheckParagraphFiles(const std::filesystem::path& programFolder,
                                                       const ScoringTables& tables) {
    const ReportTables fixed = InitReportTables();
    ParagraphFiles files(programFolder);
    std::vector<CheckWarning> out;
    try {
        for (int s = 1; s <= kScaleCount; ++s) {
            if (s == static_cast<int>(ScaleId::IN)) {
                continue;  // incest has its classification line, never a paragraph
            }
            const std::string fileName(fixed.ScaleFileNames[s]);
            std::set<std::string> checked;
            for (const RiskBand band : kBands) {
                const std::string label = LabelOf(band, tables);
                // A band with a built-in paragraph has no section in the file. A label already
                // checked is skipped because insert returns false, as when a RiskLevelNames entry
                // equals one of the fixed labels.
                if (BuiltInParagraphFor(s, band, ParagraphValues{}) ||
                    !checked.insert(label).second) {
                    continue;
                }
                for (const auto& line : files.NumberedSection(fileName, label)) {
                    // A line of 71 characters or more gets a warning with its file, line number
                    // and length; a line of exactly 70 passes.
                    if (line.text.size() > kParagraphWidth) {
                        out.push_back(
                            {fileName, line.number,
                             "the line of section \"" + label + "\" " + QuoteFound(line.text) +
                                 " has " + std::to_string(line.text.size()) +
                                 " characters, more than the 70 a paragraph line is made for; "
                                 "it is printed as it stands, past column 77"});
                    }
                }
            }
        }
    } catch (const ReportFailure& failure) {
        // A read failure discards the warnings gathered so far and returns the error alone.
        return failure.error();
    }
    return out;
}

DataCheck CheckDataFiles(const std::filesystem::path& programFolder) {
    DataCheck check;
    const auto located = LoadLocatedScoringTables(programFolder);
    // Without the scoring tables, none of the file checks run and only the load failure is
    // reported.
    if (located) {
        Append(check.warnings, CheckScoringKeyFile(located.value()));
        Append(check.warnings, CheckReportTextFile(located.value()));
        const auto paragraphs = CheckParagraphFiles(programFolder, located.value().tables);
        if (paragraphs) {
            Append(check.warnings, paragraphs.value());
        } else {
            // A paragraph failure keeps the warnings already gathered from the scoring key and
            // report text files.
            check.failures.push_back(paragraphs.error().message);
        }
    } else {
        check.failures.push_back(located.error().message);
    }
    return check;
}

}  // namespace zelj
