/*
 * Builds the whole report as bytes on a ReportPage and then replaces the report file with them.
 * WriteSections prints the sections in a fixed order: header and notice, three profile charts each
 * followed by its paragraphs, then client facts, multiple choice answers, signature, significant
 * items and responses, placing page breaks from the running line count. ComposeReport turns any
 * failure into an error outcome, WriteReportFile touches the disk only when composing succeeded,
 * and ReportWriterFor packages both as the writer step of ScoreAndReport.
 */
#include "WriteReport.h"

#include <exception>
#include <string>
#include <utility>

#include "ReportFailure.h"
#include "ReportSections.h"
#include "platform/FileAccess.h"

namespace zelj {

namespace {

// Ends the line and counts it, unlike a bare EndLine.
void BlankLine(ReportPage& page) {
    page.EndLine();
    page.AddLines(1);
}

void WriteSections(ReportContext& report) {
    auto& page = report.page;

    WriteHeaderBlock(report);
    page.Line(6, "Corvelle - Juvenile  results are  confidential  and");
    page.Line(6, "should be  considered  working  hypotheses. No  diagnosis  or  decision");
    page.Line(6, "should be based solely upon ZEL-Juvenile results.");
    // Counts the three notice lines printed above.
    page.AddLines(3);
    BlankLine(page);

    ProfileChart(report, 1, 2, 1);
    BlankLine(page);
    WriteTruthAbstract(report);
    BlankLine(page);
    // The section title and its empty line are not counted: part of the fixed layout.
    page.Line(27, "TRUTHFULNESS SCALE PARAGRAPHS");
    page.EndLine();
    WriteTruthParagraphs(report);

    page.HeaderIf(18);
    page.Line(6, "The Sex-Item Truthfulness Scale measures client truthfulness while the");
    page.Line(6, "offender answers sex-related questions. The Sex-Item Profile follows.");
    page.EndLine();
    page.AddLines(3);
    ProfileChart(report, 3, 7, 2);
    BlankLine(page);
    WriteIncestLine(report);
    page.Line(6, "A REMINDER: Elevated (70th percentile and higher) scale scores are ind-");
    page.Line(6, "icative of problematic  behavior. As scale scores increase the client's");
    page.Line(6, "problematic behaviors become more problematic and severe.");
    page.EndLine();
    page.Line(32, "SEX SCALE PARAGRAPHS");
    page.EndLine();
    page.AddLines(6);
    WriteSexScaleParagraphs(report);

    if (page.LineNo() >= 45) {
        page.PageFooter();
    }
    page.HeaderIf(20);
    ProfileChart(report, 8, 13, 3);
    BlankLine(page);
    page.Line(24, "NON-SEX SCALE PARAGRAPHS");
    page.EndLine();
    page.AddLines(2);
    WriteNonSexScaleParagraphs(report);

    WriteClientInfoBlock(report);
    WriteMultipleChoice(report);
    if (page.LineNo() > 2 && page.LineNo() < kLastPageLine) {
        BlankLine(page);
    }
    page.HeaderIf(10);
    WriteSignatureBlock(report);
    // When fewer than 7 lines remain before kLastPageLine, the significant items start on a new
    // page with a footer and header.
    if (page.LineNo() + 7 > kLastPageLine) {
        page.PageFooter();
        page.PageHeader();
    }
    WriteSignificantItems(report);
    // The same 7-line rule keeps the responses from starting at the foot of a page.
    if (page.LineNo() + 7 > kLastPageLine) {
        page.PageFooter();
        page.PageHeader();
    }
    WriteResponses(report);
    // The closing footer ends the last page.
    page.PageFooter();
}

}  // namespace

std::filesystem::path ReportFilePath(const std::filesystem::path& programFolder) {
    return FindIgnoringCase(programFolder, kReportFileName)
        .value_or(programFolder / kReportFileName);
}

Outcome<std::string> ComposeReport(const ScoringRun& run, const ScoringTables& tables,
                                   const std::filesystem::path& programFolder) {
    // The files are opened anew for each call, so nothing read is kept between reports; batch
    // callers use the overload that takes ParagraphFiles.
    ParagraphFiles paragraphs(programFolder);
    return ComposeReport(run, tables, paragraphs);
}

Outcome<std::string> ComposeReport(const ScoringRun& run, const ScoringTables& tables,
                                   ParagraphFiles& paragraphs) {
    // The page is built with the client's name from the run's client facts.
    ReportContext report{.run = run,
                         .tables = tables,
                         .paragraphs = paragraphs,
                         .page = ReportPage(run.ClientFacts[ClientFact::ClientName])};
    try {
        WriteSections(report);
    } catch (const ReportFailure& failure) {
        // A ReportFailure already carries its error, which is returned as is.
        return failure.error();
    } catch (const std::exception& e) {
        // Data the sections cannot place (an index outside its table) stops the report
        // with its reason rather than ending the program.
        return FileError{FileErrorKind::Other,
                         std::string("the report could not be written: ") + e.what()};
    }
    // Success returns the page's bytes without writing anything.
    return report.page.Bytes();
}

Outcome<std::string> WriteReportFile(Outcome<std::string> composed,
                                     const std::filesystem::path& reportPath) {
    // A failed composition is passed on untouched and no file is written.
    if (!composed) {
        return composed;
    }
    // Replaced as one step, so nobody ever reads half a report. Not flushed as client
    // records are: every view and print writes the report afresh, so a report lost in a
    // power cut costs nothing, while a flush per report would make printing all reports
    // several times slower.
    if (const Status written = ReplaceFile(reportPath, composed.value(), Durability::Unflushed);
        !written) {
        return written.error();
    }
    // The same bytes that were written come back to the caller.
    return composed;
}

Outcome<std::string> WriteReport(const ScoringRun& run, const ScoringTables& tables,
                                 const std::filesystem::path& programFolder,
                                 const std::filesystem::path& reportPath) {
    return WriteReportFile(ComposeReport(run, tables, programFolder), reportPath);
}

ReportWriter ReportWriterFor(std::filesystem::path programFolder,
                             std::filesystem::path reportPath) {
    // Both paths are moved into the lambda, so the writer owns its copies and does not depend on
    // the arguments living on.
    return [folder = std::move(programFolder), path = std::move(reportPath)](
               const ScoringRun& run, const ScoringTables& tables) {
        return WriteReport(run, tables, folder, path);
    };
}

}  // namespace zelj
