#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "report/ReportSections.h"
#include "scoring/ScoringTables.h"
#include "scoring/ScoringTypes.h"
#include "support/TempFolder.h"

namespace zelj::testing {

// Report text tables for the report tests: the printed scale names, the risk level
// names "LOW", "MEDIUM", "PROBLEM", "MAXIMUM", `significantPerScale` significant items
// per scale (items 100 + 5 * scale + k, answer 1), the 112 choice texts and five
// admission items per scale 3-13 (items 10 * scale + 1 .. + 5, answer 1).
ScoringTables ReportFixtureTables(int significantPerScale = 4);

// A male Caucasian client, 15 years old, answering False to items 1-202 and choice 1
// to 203-230, with no court history and every scale at percentile 0.
ScoringRun ReportFixtureRun();

// Writes the thirteen paragraph files into `folder`: every label's section holds
// `linesPerSection` lines naming the file, the label and the line number.
void WriteParagraphFiles(const std::filesystem::path& folder, int linesPerSection);

// A report being written, for tests of single sections; the paragraph files hold
// three lines per section.
struct SectionFixture {
    SectionFixture() { WriteParagraphFiles(folder.path(), 3); }

    TempFolder folder;
    ScoringTables tables = ReportFixtureTables();
    ScoringRun run = ReportFixtureRun();
    ParagraphFiles paragraphs{folder.path()};

    ReportContext Context() {
        return ReportContext{.run = run,
                             .tables = tables,
                             .paragraphs = paragraphs,
                             .page = ReportPage(run.ClientFacts[ClientFact::ClientName])};
    }
};

// The report's lines without their CR LF ends.
std::vector<std::string> ReportLines(std::string_view bytes);

}  // namespace zelj::testing
