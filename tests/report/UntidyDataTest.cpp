// Data files with inputs the scoring and report rules define but a tidy file would not
// hold: key strings of another length than their item lists, texts longer than their
// place in the report. Each loads from a program folder and prints by the layout's own
// rules.
#include <algorithm>
#include <functional>

#include "ReportFixtures.h"
#include "gtest/gtest.h"
#include "report/WriteReport.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientRecord.h"

namespace zelj::testing {
namespace {

using Edit = std::function<std::string(std::string)>;
using Lines = std::vector<std::string>;

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the shipped file lacks " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

Edit Replace(std::string from, std::string to) {
    return [=](std::string text) { return ReplacedOnce(std::move(text), from, to); };
}

// Answers False to items 1-202 and the first choice to items 203-230: every scale is
// scored, and VA's last item (203) is one a short VA key string leaves out.
ClientRecord Client() {
    ClientRecord record;
    record.Set(Field::ClientName, "UNTIDY DATA");
    record.Set(Field::Gender, "1");
    record.Set(Field::Race, "1");
    for (int item = 1; item <= 230; ++item) {
        record.SetResponse(item, item <= 202 ? '2' : '1');
    }
    return record;
}

struct Report {
    ScoringRun run;
    ScoringTables tables;
    Lines lines;
};

// The report of Client() from the shipped data files with `file` edited.
Report ReportWith(const std::string& file, const Edit& edit) {
    TempFolder home;
    for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
        const auto name = entry.path().filename().string();
        if (name.ends_with(".TXT")) {
            const std::string bytes = ReadBytes(entry.path());
            WriteBytes(home / name, name == file ? edit(bytes) : bytes);
        }
    }
    auto tables = LoadScoringTables(home.path());
    if (!tables) {
        ADD_FAILURE() << tables.error().message;
        return {};
    }
    ClientRecord record = Client();
    Report report{ScoreClient(tables.value(), record), tables.value(), {}};
    const auto bytes = ComposeReport(report.run, report.tables, home.path());
    if (!bytes) {
        ADD_FAILURE() << bytes.error().message;
        return report;
    }
    report.lines = ReportLines(bytes.value());
    return report;
}

// --- the lines the layout's rules give ---------------------------------------------

constexpr int kViolence = 8;
constexpr int kImpulsiveness = 11;

// A chart row: indent 6 and the name, then column 29 for the percentile; a line already
// past column 29 ends and the percentile starts in column 29 of the next.
Lines ChartRow(const Report& r, int scale) {
    const std::string& name = r.tables.ScaleNames[scale];
    const int percentile = r.run.ScaleResults[scale].Percentile;
    EXPECT_GE(percentile, 10) << "a one-digit percentile stands one column further right";
    EXPECT_LT(r.run.ScaleResults[1].Percentile, 90) << "the row would be marked";
    const std::string figures = " " + std::to_string(percentile) + "     " + Bar(percentile);
    const std::string start = Blanks(6) + name;
    if (start.size() <= 28) {
        return {start + Blanks(28 - static_cast<int>(start.size())) + figures};
    }
    return {start, Blanks(28) + figures};
}

// A score line: indent 6, the name and " SCALE", (49 - the name's length) blanks, none
// when that is 0 or less, then "  SCALE SCORE:" and the percentile.
Lines ScoreLine(const Report& r, int scale) {
    const std::string& name = r.tables.ScaleNames[scale];
    std::string score = std::to_string(r.run.ScaleResults[scale].Percentile);
    return {Blanks(6) + name + " SCALE" + Blanks(49 - static_cast<int>(name.size())) +
            "  SCALE SCORE:" + score + (score.size() == 1 ? " " : "")};
}

// Runs of lines that the report must hold, each one line after the other.
using Runs = std::vector<Lines>;

Runs ChartRowAndScoreLine(const Report& r, int scale) {
    return {ChartRow(r, scale), ScoreLine(r, scale)};
}

// The first row of the multiple choice answers: item 203's text from column 8, item
// 217's at column 44, on a new line when the left text reaches column 44.
Lines FirstChoiceRow(const Report& r) {
    const std::string left = Blanks(7) + r.tables.ChoiceTexts[1];
    const std::string& right = r.tables.ChoiceTexts[57];
    if (left.size() <= 43) {
        return {left + Blanks(43 - static_cast<int>(left.size())) + right};
    }
    return {left, Blanks(43) + right};
}

// True when `expected` stands in `lines` as consecutive lines.
bool HasRun(const Lines& lines, const Lines& expected) {
    return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
}

// The report of the shipped files with Violence named `length` characters.
Edit ViolenceNamed(std::size_t length) {
    return Replace("\"Violence\"", "\"Violence" + std::string(length - 8, 'x') + "\"");
}

// The report of the shipped files with choice 1 of item 203 `length` characters long.
Edit ChoiceOf203(std::size_t length) {
    const std::string text = "203. Never lies to avoid trouble";
    return Replace("\"" + text + "\"", "\"" + text + std::string(length - text.size(), 'w') + "\"");
}

const std::string kLine71 =
    "A paragraph line of seventy-one characters, one more than the layout..";

struct Case {
    const char* what;
    std::string file;
    Edit edit;
    // The lines the rules give, found one after the other in the report; or, for key
    // strings, the tidy file the report must equal.
    std::function<Runs(const Report&)> expected = {};
    Edit tidy = {};
};

TEST(UntidyData, LoadsAndPrintsByTheLayoutsRules) {
    const std::string va1 = "\"1101101101101101112\"";
    const Case cases[] = {
        {"VA key string one digit short",
         "ZELjB.TXT",
         Replace(va1, "\"110110110110110111\""),
         {},
         Replace(va1, "\"1101101101101101110\"")},
        {"VA key string two digits long",
         "ZELjB.TXT",
         Replace(va1, "\"110110110110110111299\""),
         {},
         [](std::string text) { return text; }},
        {"name of 22", "ZELRPT.TXT", ViolenceNamed(22),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"name of 23", "ZELRPT.TXT", ViolenceNamed(23),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"name of 28", "ZELRPT.TXT", ViolenceNamed(28),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"name of 29", "ZELRPT.TXT", ViolenceNamed(29),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"name of 49", "ZELRPT.TXT", ViolenceNamed(49),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"name of 50", "ZELRPT.TXT", ViolenceNamed(50),
         [](const Report& r) { return ChartRowAndScoreLine(r, kViolence); }},
        {"choice text of 36", "ZELRPT.TXT", ChoiceOf203(36),
         [](const Report& r) { return Runs{FirstChoiceRow(r)}; }},
        {"choice text of 37", "ZELRPT.TXT", ChoiceOf203(37),
         [](const Report& r) { return Runs{FirstChoiceRow(r)}; }},
        {"choice text of 44", "ZELRPT.TXT", ChoiceOf203(44),
         [](const Report& r) { return Runs{FirstChoiceRow(r)}; }},
        {"paragraph line of 71", "ZELIMP.TXT",
         // Under every label, so whatever the client's band the line is printed.
         [](std::string text) {
             for (const char* label : {"LOW RISK", "MEDIUM-LOW", "MEDIUM-HIGH", "PROBLEM RISK",
                                       "MAXIMUM-LOW", "MAXIMUM-HIGH"}) {
                 const std::string line = std::string("\n") + label + "\n";
                 text = ReplacedOnce(text, line, line + kLine71 + "\n");
             }
             return text;
         },
         [](const Report& r) {
             Lines lines = ScoreLine(r, kImpulsiveness);
             lines.push_back(Blanks(7) + kLine71);
             return Runs{lines};
         }},
    };
    const Report shipped = ReportWith("", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Report report = ReportWith(c.file, c.edit);
        ASSERT_FALSE(report.lines.empty());
        if (c.tidy) {
            const Report tidy = ReportWith(c.file, c.tidy);
            EXPECT_EQ(report.lines, tidy.lines);
            for (int s = 1; s <= kScaleCount; ++s) {
                EXPECT_EQ(report.run.ScaleResults[s], tidy.run.ScaleResults[s]) << s;
            }
            continue;
        }
        for (const Lines& run : c.expected(report)) {
            EXPECT_TRUE(HasRun(report.lines, run)) << ::testing::PrintToString(run);
        }
    }
    // The short key string takes 2 points from the client's answer to item 203.
    const Report shortKey = ReportWith("ZELjB.TXT", cases[0].edit);
    EXPECT_EQ(shortKey.run.ScaleResults[1].RawPoints + 2, shipped.run.ScaleResults[1].RawPoints);
}

}  // namespace
}  // namespace zelj::testing
