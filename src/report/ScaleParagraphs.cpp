/*
 * Writes the truthfulness, sex-scale and non-sex-scale paragraphs of the report onto the page held
 * by ReportContext. Each scored scale gets a score line and then either a paragraph built in code,
 * chosen by the risk band of its percentile and filled from the client's answers, or, when none is
 * built in, the section of the scale's paragraph file named by its risk label. A scale with too
 * many omitted answers gets its name and note 1 instead. The page's line count is advanced with
 * AddLines alongside the printing, and page breaks are decided from that count.
 */
#include "ReportSections.h"

namespace zelj {

namespace {

constexpr int kNotScoredAbove = 4;     // omitted items a scale may have and still be read
constexpr int kSectionOneMarker = 99;  // truthfulness raw points after too many True answers
constexpr int kParagraphIndent = 7;

// A scale is read only with at most four omitted items: 4 omitted is scored, 5 is not.
bool IsScored(const ReportContext& report, int scale) {
    return report.Result(scale).OmittedCount <= kNotScoredAbove;
}

SuicidalThinking SuicidalAnswers(const ReportContext& report) {
    // An omitted answer counts as admitted: silence on these items is not reassurance.
    const int answer175 = report.Answer(175);
    const int answer219 = report.Answer(219);
    const bool admitted175 = answer175 == 0 || answer175 == 1;
    // Item 219 is admitted by codes 0, 1 or 3, item 175 only by 0 or 1; for example 175=2 with
    // 219=3 gives Only219Admitted.
    const bool admitted219 = answer219 == 0 || answer219 == 1 || answer219 == 3;
    if (admitted175) {
        return admitted219 ? SuicidalThinking::BothAdmitted : SuicidalThinking::Only175Admitted;
    }
    return admitted219 ? SuicidalThinking::Only219Admitted : SuicidalThinking::NeitherAdmitted;
}

// The percentile is padded to two characters with a trailing space, and the gap after the name
// shrinks as the name grows, so "SCALE SCORE:" keeps its column for names of up to 49 characters;
// an 8-character name gets indent 41, and percentile 7 prints as "7 ".
void WriteScoreLine(ReportContext& report, int scale, int percentile) {
    const std::string& name = report.tables.ScaleNames[scale];
    std::string score = std::to_string(percentile);
    if (score.size() == 1) {
        score += ' ';
    }
    auto& page = report.page;
    page.Indent(6);
    page.Text(name);
    page.Text(" SCALE");
    page.Indent(49 - static_cast<int>(name.size()));
    page.Text("  SCALE SCORE:");
    page.Text(score);
    page.EndLine();
    page.AddLines(1);
}

void WriteBuiltIn(ReportContext& report, const BuiltInParagraph& paragraph) {
    auto& page = report.page;
    // Composed text is wrapped by the page itself; fixed lines are printed one by one at indent 7
    // and counted afterwards in a single step.
    if (!paragraph.IsFixed()) {
        page.WrapAndPrint(paragraph.composed);
        return;
    }
    for (const auto line : paragraph.fixedLines) {
        page.Line(kParagraphIndent, line);
    }
    if (paragraph.emptyLineAfter) {
        page.EndLine();
    }
    page.AddLines(paragraph.FixedLineCount());
}

// The risk label doubles as the section name inside the scale's paragraph file.
void WriteFromFile(ReportContext& report, int scale, const std::string& label) {
    const auto fileName = report.run.ReportTables.ScaleFileNames[scale];
    auto& page = report.page;
    for (const auto line : report.paragraphs.Section(fileName, label)) {
        page.Line(kParagraphIndent, line);
        page.AddLines(1);
        // A header is started whenever the count reaches kLastPageLine, so a long section can run
        // over several pages.
        if (page.LineNo() >= kLastPageLine) {
            page.PageHeader();
        }
    }
}

// The note or paragraph of one truthfulness scale.
void WriteTruthPosition(ReportContext& report, int scale) {
    auto& page = report.page;
    // An unscored truthfulness scale gets its name and note 1, and returns before the blank-line
    // step below.
    if (!IsScored(report, scale)) {
        page.Line(7, report.tables.ScaleNames[scale]);
        page.AddLines(1);
        page.PrintNote(1);
        return;
    }
    if (report.Result(scale).RawPoints == kSectionOneMarker) {
        page.PrintNote(2);
    } else {
        ScaleParagraph(report, scale);
    }
    if (page.LineNo() > 2 && page.LineNo() < 57) {
        page.EndLine();
        page.AddLines(1);
    }
}

}  // namespace

RiskBand BandOf(int percentile, const ScoringTables& tables) {
    // Risk levels 2 and the top level each hold two bands, told apart by the label text; any level
    // other than 1 to 3 counts as the top one.
    switch (RiskLevel(percentile)) {
        case 1:
            return RiskBand::Low;
        case 2:
            return RiskLabel(percentile, tables) == "MEDIUM-LOW" ? RiskBand::MediumLow
                                                                 : RiskBand::MediumHigh;
        case 3:
            return RiskBand::Problem;
        default:
            return RiskLabel(percentile, tables) == "MAXIMUM-LOW" ? RiskBand::MaximumLow
                                                                  : RiskBand::MaximumHigh;
    }
}

// Lists this scale's admission items whose recorded answer equals the admission code: items 12 and
// 40 give "# 12, 40", and no matches give "#". Items that ResponseValues cannot hold are skipped
// before their answer is read.
std::string AdmissionList(const ReportContext& report, int scale) {
    std::string list = "#";
    bool first = true;
    for (const auto& admission : report.tables.AdmissionItems) {
        if (admission.Scale != scale || !ResponseValues::Holds(admission.Item) ||
            report.Answer(admission.Item) != admission.AnswerCode) {
            continue;
        }
        list += first ? " " : ", ";
        list += std::to_string(admission.Item);
        first = false;
    }
    return list;
}

ParagraphValues ValuesFor(const ReportContext& report, int scale) {
    // Answers 2 or 4 on item 224 set recovering.
    const int answer224 = report.Answer(224);
    return ParagraphValues{
        .pronoun = report.pronoun,
        .admissionList = AdmissionList(report, scale),
        .recovering = answer224 == 2 || answer224 == 4,
        .suicidal = SuicidalAnswers(report),
    };
}

// Picks 6 when both truthfulness percentiles are at least 90 and scored, 5 or 4 when only one is;
// otherwise the run's own variant. A scored test-item 92 with an unscored sex-item 95 meets none
// of the three tests and falls through to the variant.
int TruthAbstractCode(const ReportContext& report) {
    const auto& testItem = report.Result(1);
    const auto& sexItem = report.Result(2);
    const bool testItemHigh = testItem.Percentile >= 90 && IsScored(report, 1);
    const bool sexItemHigh = sexItem.Percentile >= 90 && IsScored(report, 2);
    if (testItemHigh && sexItemHigh) {
        return 6;
    }
    if (testItemHigh && sexItem.Percentile <= 89) {
        return 5;
    }
    if (sexItemHigh && testItem.Percentile <= 89) {
        return 4;
    }
    return report.run.ParagraphVariant;
}

void WriteTruthAbstract(ReportContext& report) {
    // When no abstract exists for the code nothing is printed; otherwise the count advances by the
    // abstract's lineNoStep, not by the lines printed.
    const auto abstract = TruthAbstractFor(TruthAbstractCode(report), report.pronoun);
    if (!abstract) {
        return;
    }
    auto& page = report.page;
    page.Line(abstract->headingIndent, abstract->heading);
    page.EndLine();
    for (const auto line : abstract->lines) {
        page.Line(6, line);
    }
    page.AddLines(abstract->lineNoStep);
}

void WriteTruthParagraphs(ReportContext& report) {
    // The first position is the Sex Item Truthfulness paragraph, the second the Test
    // Item one; each position's notes follow the scale whose paragraph it holds, so a
    // scale is never called unscorable and interpreted on the same page.
    WriteTruthPosition(report, 2);
    WriteTruthPosition(report, 1);
}

void WriteSexScaleParagraphs(ReportContext& report) {
    auto& page = report.page;
    for (int scale = kFirstSexScale; scale <= kLastSexScale; ++scale) {
        // IN is skipped here because it gets its classification line instead; ScaleParagraph also
        // returns early for it.
        if (scale == static_cast<int>(ScaleId::IN)) {
            continue;  // incest has its classification line instead
        }
        if (!IsScored(report, scale)) {
            // Sex scales note an unscored scale at indent 6 with "Scale"; non-sex scales use
            // indent 7 and "SCALE".
            page.Line(6, report.tables.ScaleNames[scale] + " Scale");
            page.AddLines(1);
            page.PrintNote(1);
        } else {
            ScaleParagraph(report, scale);
            page.HeaderIf(2);
            // The blank line is added only away from the page's top and bottom, so a fresh page
            // never starts with one.
            if (page.LineNo() > 2 && page.LineNo() < kLastPageLine) {
                page.EndLine();
                page.AddLines(1);
            }
        }
        page.HeaderIf(2);
    }
}

void WriteNonSexScaleParagraphs(ReportContext& report) {
    auto& page = report.page;
    // Runs through kScaleCount, the last scale, and asks HeaderIf for 4 after a paragraph where
    // sex scales ask for 2.
    for (int scale = kFirstNonSexScale; scale <= kScaleCount; ++scale) {
        if (!IsScored(report, scale)) {
            page.Line(7, report.tables.ScaleNames[scale] + " SCALE");
            page.AddLines(1);
            page.PrintNote(1);
        } else {
            ScaleParagraph(report, scale);
            page.HeaderIf(4);
            if (page.LineNo() > 2 && page.LineNo() < kLastPageLine) {
                page.EndLine();
                page.AddLines(1);
            }
        }
        page.HeaderIf(2);
    }
}

void ScaleParagraph(ReportContext& report, int scale) {
    // IN has no paragraph, so it returns before even its score line is written.
    if (scale == static_cast<int>(ScaleId::IN)) {
        return;
    }
    const int percentile = report.Result(scale).Percentile;
    WriteScoreLine(report, scale, percentile);
    const auto builtIn =
        BuiltInParagraphFor(scale, BandOf(percentile, report.tables), ValuesFor(report, scale));
    if (builtIn) {
        WriteBuiltIn(report, *builtIn);
    } else {
        WriteFromFile(report, scale, RiskLabel(percentile, report.tables));
    }
}

}  // namespace zelj
