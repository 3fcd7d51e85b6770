/*
 * Writes the report's incest classification line: WriteIncestLine counts admissions from two
 * answers and one court value, and IncestLine picks the matching sentence and centres it between
 * dashes.
 */
#include <cmath>

#include "ReportSections.h"

namespace zelj {

namespace {

constexpr int kCentreWidth = 71;

}  // namespace

std::string IncestLine(int admissions) {
    std::string_view line = "INCEST CLASSIFICATION: did not admit to any incest items";
    if (admissions == 1) {
        line = "INCEST CLASSIFICATION: admitted to 1 out of 3 incest items";
    } else if (admissions == 2) {
        line = "INCEST CLASSIFICATION: admitted to 2 out of 3 incest items";
    } else if (admissions >= 3) {
        line = "**INCEST CLASSIFICATION: admitted to all 3 incest items**";
    }
    // Spare is the number of dashes left over. For example, the no-admission sentence is 56
    // characters, which leaves 15; nearbyint(7.5) gives 8 dashes after and 7 before.
    const int spare = kCentreWidth - static_cast<int>(line.size());
    // Halves round to the even neighbour, so an odd spare puts the extra dash where the
    // printed layout has always had it.
    const int after = static_cast<int>(std::nearbyint(spare / 2.0));
    const int before = spare - after;
    return std::string(static_cast<std::size_t>(before), '-') + std::string(line) +
           std::string(static_cast<std::size_t>(after), '-');
}

void WriteIncestLine(ReportContext& report) {
    const int item172 = report.Answer(172);
    const int item209 = report.Answer(209);
    // Each of the three sources adds at most one, so the count runs from 0 to 3.
    const int admissions = (item172 == 1 ? 1 : 0) + (item209 >= 1 && item209 <= 3 ? 1 : 0) +
                           (LeadingNumber(report.run.CourtValues[8]) > 0 ? 1 : 0);
    auto& page = report.page;
    page.Line(6, IncestLine(admissions));
    page.AddLines(1);
    page.EndLine();
    page.AddLines(1);
}

}  // namespace zelj
