/*
 * Builds synthetic report inputs whose texts name their own source, so a test can tell from a
 * printed line which scale, item, choice or paragraph section produced it. The tables and the
 * scoring run are plain values that a test edits before it builds a ReportContext. The paragraph
 * files are written into a folder that ParagraphFiles is then given. ReportLines turns a page's
 * bytes back into lines so they can be compared.
 */
#include "ReportFixtures.h"

#include "support/TempFolder.h"

namespace zelj::testing {

ScoringTables ReportFixtureTables(int significantPerScale) {
    ScoringTables tables;
    tables.ScaleNames = {{"Test Item Truthfulness", "Sex Item Truthfulness", "Sexual Adjustment",
                          "Child Molest", "Sexual Assault (Rape)", "Incest", "Exhibitionism",
                          "Violence", "Antisocial", "Distress", "Impulsiveness", "Alcohol",
                          "Drugs"}};
    tables.RiskLevelNames = {{"LOW", "MEDIUM", "PROBLEM", "MAXIMUM"}};
    // Scale 6 gets no significant or admission items. Significant items of scale s are 100 + 5s +
    // k, so scale 3 starts at 116; with more than five per scale the ranges overlap, and scale 3,
    // k 6 and scale 4, k 1 are both item 121.
    for (int scale = 3; scale <= kScaleCount; ++scale) {
        if (scale == 6) {
            continue;
        }
        for (int k = 1; k <= significantPerScale; ++k) {
            const int item = 100 + 5 * scale + k;
            tables.SignificantItems[scale].push_back(
                SignificantItem{item, 1,
                                std::to_string(item) + ". " + std::string(ScaleCode(scale)) +
                                    " admission " + std::to_string(k) + " (T)"});
        }
        // Admission items are 10s + 1 to 10s + 5, so scale 3 gets 31 to 35, each expecting answer
        // 1, while the run answers 2 up to kSection1End.
        for (int k = 1; k <= 5; ++k) {
            tables.AdmissionItems.push_back(AdmissionItem{scale, 10 * scale + k, 1});
        }
    }
    for (int i = 1; i <= kChoiceTextCount; ++i) {
        // Four texts per item from 203 on: for i = 71, item 202 + 70 / 4 + 1 = 220 and choice 70 %
        // 4 + 1 = 3.
        const int item = 202 + (i - 1) / 4 + 1;
        const int choice = (i - 1) % 4 + 1;
        tables.ChoiceTexts[i] = std::to_string(item) + ". choice " + std::to_string(choice) +
                                " of item " + std::to_string(item);
    }
    return tables;
}

ScoringRun ReportFixtureRun() {
    ScoringRun run;
    run.ReportTables = InitReportTables();
    run.ClientFacts = {{"Jordan Example", "04/17/2010", "15", "1", "1", "4", "", "", "11/02/2025"}};
    for (int slot = 1; slot <= kCourtValuesFilled; ++slot) {
        run.CourtValues[slot] = "0";
    }
    for (int item = 1; item <= kTestItemCount; ++item) {
        run.ResponseValues[item] = item <= kSection1End ? 2 : 1;
    }
    run.ParagraphVariant = 1;
    return run;
}

void WriteParagraphFiles(const std::filesystem::path& folder, int linesPerSection) {
    const auto tables = InitReportTables();
    for (int scale = 1; scale <= kScaleCount; ++scale) {
        const std::string name(tables.ScaleFileNames[scale]);
        std::string text = "Paragraph texts of " + name + "\r\n";
        for (const std::string_view label :
             {"LOW", "MEDIUM-LOW", "MEDIUM-HIGH", "PROBLEM", "MAXIMUM-LOW", "MAXIMUM-HIGH"}) {
            text += std::string(label) + "\r\n";
            for (int k = 1; k <= linesPerSection; ++k) {
                text += name + " " + std::string(label) + " paragraph, line " + std::to_string(k) +
                        " of " + std::to_string(linesPerSection) + ".\r\n";
            }
            text += "END\r\n";
        }
        WriteBytes(folder / name, text);
    }
}

// A trailing CR LF adds no empty last line, because the loop stops on empty input, and a final
// piece without CR LF is kept: "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string> ReportLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

}  // namespace zelj::testing
