/*
 * Draws one profile chart. A heading is picked by the first scale and a title by the kind, then
 * column heads and the ruler are written. Each scale but scale 6 gets a row with its name and
 * either its percentile and a star bar over the dotted track, or a not-scored notice. A tick row
 * separates the rows, and the ruler with its numbers follows the last one. One footnote and the
 * caption close the chart, and the line counter is then advanced by an amount fixed by the scale
 * range and kind.
 */
#include <algorithm>

#include "ReportSections.h"

namespace zelj {

namespace {

constexpr std::string_view kRuler = "+---------------+-----------+-------+---+";
constexpr std::string_view kRulerNumbers = "0              40          70      90 100";
constexpr std::string_view kRangeLabels = "-   LOW RISK    -  MEDIUM   -PROBLEM-MAX-";
constexpr std::string_view kDottedTrack = "-...............-...........-.......-...-";
constexpr std::string_view kTickRow = "-               -           -       -   -";
constexpr std::string_view kCaption = "----------- PERCENTILE SCORES -----------";

// With 5 or more omitted items, a row shows " **" and the notice instead of a number and bar.
constexpr int kNotScoredAbove = 4;  // omitted items a scored row may have
constexpr int kInaccurateFrom = 90;

// The truthfulness scale whose score decides whether a scale's results are accurate:
// Sex Item Truthfulness for the sex item scales, Test Item Truthfulness for the rest.
int CoveringTruthScale(int scale) {
    return scale >= 2 && scale <= kLastSexScale ? 2 : 1;
}

bool IsMarked(const ReportContext& report, int scale) {
    return report.Result(CoveringTruthScale(scale)).Percentile >= kInaccurateFrom;
}

// Kind 1, the truthfulness chart, explains a mark when either truthfulness score is 90 or more;
// kind 2 reads only scale 2, and any other kind only scale 1.
bool HasMarkToExplain(const ReportContext& report, int kind) {
    const bool testItem = report.Result(1).Percentile >= kInaccurateFrom;
    const bool sexItem = report.Result(2).Percentile >= kInaccurateFrom;
    switch (kind) {
        case 1:
            return testItem || sexItem;
        case 2:
            return sexItem;
        default:
            return testItem;
    }
}

}  // namespace

std::string Bar(int percentile) {
    // The bar is always 41 characters, the length of the track: n+1 stars, then the track from
    // position n+1. For example, 50 gives 500/25 = 20, so 21 stars and 20 track characters; 100
    // gives 41 stars; anything below 3 gives a single star.
    const int n = std::clamp(percentile * 10 / 25, 0, 40);
    std::string bar(static_cast<std::size_t>(n + 1), '*');
    bar += kDottedTrack.substr(static_cast<std::size_t>(n + 1));
    return bar;
}

void ProfileChart(ReportContext& report, int first, int last, int kind) {
    auto& page = report.page;
    if (first == 1) {
        page.Line(32, "TWO TRUTHFULNESS SCALES");
    } else if (first == 3) {
        page.Line(35, "SEX ITEM SCALES");
    } else {
        page.Line(36, "NON-SEX SCALES");
    }
    page.EndLine();
    page.AddLines(2);

    std::string_view title = "      NON-SEX SCALE PROFILE";
    if (kind == 1) {
        title = "ZEL-JUVENILE TRUTHFULNESS PROFILE";
    } else if (kind == 2) {
        title = "      SEX ITEM SCALE PROFILE";
    }
    page.Indent(6);
    page.Text("MEASURES/SCALES");
    page.Indent(7);
    page.Text("%ile");
    page.Indent(8);
    page.Text(title);
    page.EndLine();
    page.Indent(6);
    page.Text("---------------");
    page.Indent(7);
    page.Text("----");
    page.Indent(4);
    page.Text(kRuler);
    page.EndLine();
    page.Line(36, kRangeLabels);

    bool notScored = false;
    for (int scale = first; scale <= last; ++scale) {
        if (scale == static_cast<int>(ScaleId::IN)) {
            continue;
        }
        const auto& result = report.Result(scale);
        const bool scored = result.OmittedCount <= kNotScoredAbove;
        // One-digit percentiles move one column right so the digits line up.
        const int column = result.Percentile < 10 && scored ? 30 : 29;
        page.Indent(6);
        page.Text(report.tables.ScaleNames[scale]);
        page.Column(column);
        if (!scored) {
            page.Text(" **");
            page.Column(38);
            page.Text("Scale not scored, insufficient answers");
            notScored = true;
        } else {
            page.Number(result.Percentile);
            // A star plus three blanks, or four blanks, takes the same room, so a one- or
            // two-digit row's bar starts in column 37, under the ruler drawn at indent 36.
            if (IsMarked(report, scale)) {
                page.Text("*");
                page.Indent(3);
            } else {
                page.Indent(4);
            }
            page.Text(Bar(result.Percentile));
        }
        page.EndLine();
        if (scale != last) {
            page.Line(36, kTickRow);
        } else {
            page.Line(36, kRuler);
            page.Line(36, kRulerNumbers);
        }
    }

    // Only one footnote is written, and the not-scored one takes precedence. The caption then goes
    // to column 37 of the footnote's second line, or of a fresh line when there is no footnote.
    if (notScored) {
        page.Line(7, "** Too many omitted items");
        page.AddLines(1);
        page.Indent(9);
        page.Text(" to score this scale");
    } else if (HasMarkToExplain(report, kind)) {
        page.Line(kind == 2 ? 8 : 7, "* These test results");
        page.AddLines(1);
        page.Indent(8);
        page.Text(" are inaccurate");
    }
    page.Column(37);
    page.Text(kCaption);
    page.EndLine();
    // For example, scales 1 to 2 of kind 1 add 2 + 6 = 8.
    page.AddLines((last - first) * 2 + (kind == 3 ? 8 : 6));
}

}  // namespace zelj
