/*
 * Builds a CSV of every client's raw scores and percentiles. Each slot is scored on a copy of its
 * record, with the tables loaded once. CsvField quotes a field only when it holds a comma, quote,
 * CR or LF, and doubles each quote inside it. AppendRow joins the fields with commas and ends each
 * row with CR LF.
 */
#include "ScoreExport.h"

#include <string_view>

#include "LoadScoringTables.h"
#include "ScoreAndReport.h"
#include "platform/AsciiText.h"

namespace zelj {
namespace {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    // For example, the text a"b becomes "a""b", with the inner quote doubled and the whole field
    // wrapped.
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

void AppendRow(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        csv += (i > 0 ? "," : "") + CsvField(fields[i]);
    }
    csv += "\r\n";
}

}  // namespace

std::string ScoresCsv(const std::filesystem::path& programFolder, const ClientData& data) {
    std::vector<std::string> header{"slot", "name", "test_date"};
    for (int s = 1; s <= kScaleCount; ++s) {
        header.push_back(std::string(ScaleCode(s)) + "_raw");
        header.push_back(std::string(ScaleCode(s)) + "_percentile");
    }
    header.emplace_back("error");
    std::string csv;
    AppendRow(csv, header);

    // The tables are read once: they are the same for every client of the export.
    const auto tables = LoadScoringTables(programFolder);
    for (int slot = 1; slot <= data.ClientCount; ++slot) {
        // Scoring trims the identification of the record it scores; the table stays as it is.
        ClientRecord record = data.ClientTable.at(static_cast<std::size_t>(slot));
        std::vector<std::string> row{std::to_string(slot),
                                     std::string(Trimmed(record.Text(Field::ClientName))),
                                     std::string(Trimmed(record.Text(Field::TestDate)))};
        if (tables) {
            const ScoringRun run = ScoreClient(tables.value(), record);
            for (int s = 1; s <= kScaleCount; ++s) {
                row.push_back(std::to_string(run.ScaleResults[s].RawPoints));
                row.push_back(std::to_string(run.ScaleResults[s].Percentile));
            }
            // An empty error column keeps each scored row as wide as the header: 3 + 26 + 1 = 30
            // fields.
            row.emplace_back();
        } else {
            // The 26 score columns (13 scales, each raw and percentile) stay empty so that the
            // error still lands under the header's "error" column.
            row.resize(row.size() + 2 * kScaleCount);
            row.push_back(tables.error().message);
        }
        AppendRow(csv, row);
    }
    return csv;
}

}  // namespace zelj
