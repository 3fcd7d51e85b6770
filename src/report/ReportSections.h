#pragma once

#include <string>
#include <string_view>

#include "ParagraphFiles.h"
#include "ReportPage.h"
#include "ReportTexts.h"
#include "scoring/ScoringTables.h"
#include "scoring/ScoringTypes.h"
#include "store/LeadingNumber.h"

namespace zelj {

// Everything the sections of one report read and the state they share while writing.
struct ReportContext {
    const ScoringRun& run;
    const ScoringTables& tables;
    ParagraphFiles& paragraphs;
    ReportPage page;
    std::string pronoun = "he";  // set by the header block

    const ScaleResult& Result(int scale) const { return run.ScaleResults[scale]; }
    int Answer(int item) const { return run.ResponseValues[item]; }
};

// --- Header, client information and signature blocks --------------------------------

void WriteHeaderBlock(ReportContext& report);
void WriteClientInfoBlock(ReportContext& report);
void WriteSignatureBlock(ReportContext& report);

// The age in three columns, right-aligned; "N/A" when empty or "N".
std::string AgeText(std::string_view age);
// True for exactly "mm/dd/yyyy" naming a real calendar day.
bool IsValidDate(std::string_view date);
// A court value as the information block prints it: "NA" for a value holding N, else
// right-aligned in two columns.
std::string CourtValueText(std::string_view value);
// The label of a stored code read as a number; "N/A" for a code the table does not
// hold, as a damaged record may.
template <typename Labels>
std::string_view LabelOf(const Labels& labels, std::string_view code) {
    const auto value = LeadingNumber(code);
    if (value < Labels::kFirst || value > Labels::kLast) {
        return "N/A";
    }
    return labels[static_cast<int>(value)];
}

// --- Profile charts -------------------------------------------------------------------

// The chart of scales first..last (scale 6 never drawn) of kind 1, 2 or 3.
void ProfileChart(ReportContext& report, int first, int last, int kind);
// The 41-column bar of a percentile laid over the chart's dotted track.
std::string Bar(int percentile);

// --- Interpretation paragraphs ----------------------------------------------------

// Which abstract (1-6) follows the truthfulness profile.
int TruthAbstractCode(const ReportContext& report);
void WriteTruthAbstract(ReportContext& report);
void WriteTruthParagraphs(ReportContext& report);
void WriteSexScaleParagraphs(ReportContext& report);
void WriteNonSexScaleParagraphs(ReportContext& report);
// The score line and paragraph of one scale (scale 6 writes nothing).
void ScaleParagraph(ReportContext& report, int scale);
// "# 12, 45, 101": the admission items of a scale the client answered as admitted.
std::string AdmissionList(const ReportContext& report, int scale);
RiskBand BandOf(int percentile, const ScoringTables& tables);
ParagraphValues ValuesFor(const ReportContext& report, int scale);

// --- Answers --------------------------------------------------------------------------

void WriteMultipleChoice(ReportContext& report);
void WriteSignificantItems(ReportContext& report);
void WriteResponses(ReportContext& report);

// --- Incest classification -------------------------------------------------------

void WriteIncestLine(ReportContext& report);
// The classification line of 0-3 admissions, centred between dashes in 71 columns.
std::string IncestLine(int admissions);

}  // namespace zelj
