// The rules of single report sections that a whole report would hide.
#include "ReportFixtures.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace zelj::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The lines written so far on the context's page.
std::vector<std::string> Written(const ReportContext& report) {
    return ReportLines(report.page.Bytes());
}

// Lines joined with LF, so a test can match text across a line end or count the lines.
std::string Joined(const ReportContext& report) {
    std::string text;
    for (const auto& line : Written(report)) {
        text += line + "\n";
    }
    return text;
}

// The lines as one text with every run of blanks and line ends made one blank, so a
// sentence can be found whatever the justification did to it.
std::string Squeezed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        for (const char c : line + " ") {
            if (c != ' ' || (!text.empty() && text.back() != ' ')) {
                text += c;
            }
        }
    }
    return text;
}

// --- Profile charts -----------------------------------------------------------------

TEST(Bar, CoversOneColumnPerTwoAndAHalfPercentiles) {
    // The bare scale: ticks at indexes 0, 16, 28, 36 and 40 of a 41-character track.
    const std::string track = "-...............-...........-.......-...-";
    struct Case {
        int percentile;
        std::size_t stars;
    };
    // The cases fit floor(percentile / 2.5) + 1 stars laid over the start of the track: 39 gives
    // 15 + 1 = 16, 40 gives 17 and 99 gives 40.
    for (const auto& c :
         {Case{0, 1}, Case{39, 16}, Case{40, 17}, Case{50, 21}, Case{90, 37}, Case{99, 40}}) {
        const auto bar = Bar(c.percentile);
        EXPECT_EQ(bar, std::string(c.stars, '*') + track.substr(c.stars)) << c.percentile;
        EXPECT_EQ(bar.size(), 41u);
    }
    EXPECT_EQ(Bar(39).substr(16, 1), "-");  // the 40 tick still shows
}

// The chart row of a scale, found by its name.
std::string RowOf(const std::vector<std::string>& lines, const std::string& name) {
    for (const auto& line : lines) {
        if (line.rfind("      " + name, 0) == 0) {
            return line;
        }
    }
    return {};
}

TEST(ProfileChart, RightAlignsOneDigitPercentiles) {
    SectionFixture f;
    f.run.ScaleResults[8].Percentile = 50;
    f.run.ScaleResults[9].Percentile = 5;
    auto report = f.Context();
    ProfileChart(report, 8, 13, 3);
    const auto lines = Written(report);
    const auto fifty = RowOf(lines, "Violence");
    const auto five = RowOf(lines, "Antisocial");
    EXPECT_EQ(fifty.substr(28, 4), " 50 ");
    EXPECT_EQ(five.substr(28, 4), "  5 ");
    EXPECT_EQ(fifty.substr(36), Bar(50));
    EXPECT_EQ(five.substr(36), Bar(5));
    EXPECT_EQ(report.page.LineNo(), 1 + 2 + 18);
}

// Distress, with five omitted items, prints ** and a message in place of its number and bar, while
// four omitted items still score. Test Item Truthfulness at 95 marks Impulsiveness with *, yet the
// footnote printed is the omitted-items one, which adds one line.
TEST(ProfileChart, NotScoredRowAndItsFootnoteWinOverTheMark) {
    SectionFixture f;
    f.run.ScaleResults[1].Percentile = 95;
    f.run.ScaleResults[10].Percentile = 5;
    f.run.ScaleResults[10].OmittedCount = 5;
    f.run.ScaleResults[11].OmittedCount = 4;  // still scored
    auto report = f.Context();
    ProfileChart(report, 8, 13, 3);
    const auto lines = Written(report);
    EXPECT_EQ(RowOf(lines, "Distress"),
              "      Distress               **      Scale not scored, insufficient answers");
    EXPECT_EQ(RowOf(lines, "Impulsiveness").substr(28, 5), "  0 *");
    EXPECT_THAT(lines, Contains("       ** Too many omitted items"));
    EXPECT_THAT(lines, Contains("          to score this scale       ----------- PERCENTILE "
                                "SCORES -----------"));
    EXPECT_THAT(lines, Not(Contains("       * These test results")));
    EXPECT_EQ(report.page.LineNo(), 1 + 2 + 18 + 1);
}

// Sex Item Truthfulness at 95 marks itself and scales 3, 4, 5 and 7, while Test Item Truthfulness
// at 20 leaves itself and scales 8 to 13 unmarked. The expected LineNo sums the three charts, with
// one extra line for each of the two charts that carry a footnote.
TEST(ProfileChart, MarksRowsByTheTruthfulnessScaleThatCoversThem) {
    SectionFixture f;
    f.run.ScaleResults[1].Percentile = 20;
    f.run.ScaleResults[2].Percentile = 95;
    for (int scale = 3; scale <= 13; ++scale) {
        f.run.ScaleResults[scale].Percentile = 50;
    }
    auto report = f.Context();
    ProfileChart(report, 1, 2, 1);
    ProfileChart(report, 3, 7, 2);
    ProfileChart(report, 8, 13, 3);
    const auto lines = Written(report);
    const auto marked = [&](const std::string& name) {
        return RowOf(lines, name).substr(32, 1) == "*";
    };
    EXPECT_FALSE(marked("Test Item Truthfulness"));
    EXPECT_TRUE(marked("Sex Item Truthfulness"));
    for (const char* name :
         {"Sexual Adjustment", "Child Molest", "Sexual Assault (Rape)", "Exhibitionism"}) {
        EXPECT_TRUE(marked(name)) << name;
    }
    for (const char* name :
         {"Violence", "Antisocial", "Distress", "Impulsiveness", "Alcohol", "Drugs"}) {
        EXPECT_FALSE(marked(name)) << name;
    }
    EXPECT_EQ(RowOf(lines, "Incest"), "");  // never charted
    // Footnotes on the truthfulness and sex item charts only, indented 7 and 8.
    EXPECT_THAT(lines, Contains("       * These test results"));
    EXPECT_THAT(lines, Contains("        * These test results"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "         are inaccurate             "
                         "----------- PERCENTILE SCORES -----------"),
              2);
    EXPECT_EQ(report.page.LineNo(), 1 + (2 + 8 + 1) + (2 + 14 + 1) + (2 + 18));
}

// With no mark and no omitted scale, the last line is the caption alone, indented 36, and no
// footnote line is added.
TEST(ProfileChart, WithoutAFootnoteTheCaptionStandsAlone) {
    SectionFixture f;
    auto report = f.Context();
    ProfileChart(report, 1, 2, 1);
    EXPECT_EQ(Written(report).back(),
              std::string(36, ' ') + "----------- PERCENTILE SCORES -----------");
    EXPECT_EQ(report.page.LineNo(), 1 + 2 + 8);
}

// --- Incest classification ---------------------------------------------------------

TEST(IncestLine, CentresEachClassificationInSeventyOneColumns) {
    struct Case {
        int admissions;
        std::size_t before;
        std::size_t after;
    };
    for (const auto& c : {Case{0, 7, 8}, Case{1, 7, 6}, Case{2, 7, 6}, Case{3, 7, 7}}) {
        const auto line = IncestLine(c.admissions);
        EXPECT_EQ(line.size(), 71u);
        EXPECT_EQ(line.find_first_not_of('-'), c.before) << c.admissions;
        EXPECT_EQ(line.size() - 1 - line.find_last_not_of('-'), c.after) << c.admissions;
    }
    EXPECT_THAT(IncestLine(3), HasSubstr("**INCEST CLASSIFICATION: admitted to all 3 incest "
                                         "items**"));
}

// From the cases, item 172 counts when answered 1, item 209 counts when answered 1 or 3 but not 0
// or 4, and court slot 8 counts when it holds "2" but not "0" or "N"; all three together give 3.
// The line is indented six and followed by a blank line, so LineNo reaches 3.
TEST(IncestLine, CountsItem172Item209AndIncestArrests) {
    struct Case {
        int item172;
        int item209;
        std::string arrests;
        int admissions;
    };
    for (const auto& c : {Case{1, 4, "0", 1}, Case{2, 0, "0", 0}, Case{2, 3, "0", 1},
                          Case{2, 4, "N", 0}, Case{2, 4, "2", 1}, Case{1, 1, "2", 3}}) {
        SectionFixture f;
        f.run.ResponseValues[172] = c.item172;
        f.run.ResponseValues[209] = c.item209;
        f.run.CourtValues[8] = c.arrests;
        auto report = f.Context();
        WriteIncestLine(report);
        EXPECT_THAT(Written(report), ElementsAre("      " + IncestLine(c.admissions), ""))
            << c.item172 << " " << c.item209 << " " << c.arrests;
        EXPECT_EQ(report.page.LineNo(), 3);
    }
}

// --- Header and client information --------------------------------------------------

TEST(HeaderValues, AgeBirthDateCourtValuesAndLabels) {
    EXPECT_EQ(AgeText("9"), "  9");
    EXPECT_EQ(AgeText("15"), " 15");
    EXPECT_EQ(AgeText("N"), "N/A");
    EXPECT_EQ(AgeText(""), "N/A");

    for (const char* valid : {"04/17/2010", "02/29/2012", "12/31/1999"}) {
        EXPECT_TRUE(IsValidDate(valid)) << valid;
    }
    for (const char* invalid :
         {"n", "", "13/45/2003", "02/29/2011", "04/31/2010", "4/17/2010", "04/17/10", "04-17-2010",
          "04/17/2010 ", "00/10/2010", "01/00/2010", "0a/10/2010"}) {
        EXPECT_FALSE(IsValidDate(invalid)) << invalid;
    }

    EXPECT_EQ(CourtValueText("N"), "NA");
    EXPECT_EQ(CourtValueText("5"), " 5");
    EXPECT_EQ(CourtValueText("12"), "12");
    EXPECT_EQ(CourtValueText(""), " ");

    const auto tables = InitReportTables();
    EXPECT_EQ(LabelOf(tables.GenderLabels, "0"), "N/A");
    EXPECT_EQ(LabelOf(tables.GenderLabels, "2"), "Female");
    EXPECT_EQ(LabelOf(tables.GenderLabels, "3"), "N/A");
    EXPECT_EQ(LabelOf(tables.RaceLabels, "6"), "Other");
    EXPECT_EQ(LabelOf(tables.RaceLabels, "-1"), "N/A");
    EXPECT_EQ(LabelOf(tables.EducationLabels, "8"), "Partial College");
    EXPECT_EQ(LabelOf(tables.EducationLabels, "12"), "N/A");
}

TEST(HeaderBlock, SetsThePronounFromTheGenderCode) {
    for (const auto& [gender, pronoun] : std::vector<std::pair<std::string, std::string>>{
             {"2", "she"}, {"1", "he"}, {"0", "he"}, {"", "he"}, {"7", "he"}}) {
        SectionFixture f;
        f.run.ClientFacts[ClientFact::Gender] = gender;
        auto report = f.Context();
        WriteHeaderBlock(report);
        EXPECT_EQ(report.pronoun, pronoun) << gender;
        EXPECT_EQ(report.page.LineNo(), 11);
    }
}

// Slots 1 to 6 fill the left column and 7 to 12 the right, paired by position (slot 1 with 7).
// Slots 11 and 12 print 1 as T and 2 as F instead of a number, and slots 13 and 14 appear nowhere.
TEST(ClientInfoBlock, PrintsTwoColumnsOfCourtValues) {
    SectionFixture f;
    f.run.CourtValues = {{"9", "12", "N", "", "1", "0", "3", "0", "N", "4", "1", "2", "", ""}};
    auto report = f.Context();
    WriteClientInfoBlock(report);
    const auto lines = Written(report);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2],
              "       Age at First Arrest............  9    Exhibitionism Arrests.......  3");
    EXPECT_EQ(lines[3],
              "       Total Number of Arrests........ 12    Incest-related Arrests......  0");
    EXPECT_EQ(lines[4],
              "       Non-Sexual Violence Arrests.... NA    Alcohol-related Arrests..... NA");
    EXPECT_EQ(lines[5],
              "       Number of Sex-Related Arrests..      Drug-related Arrests........  4");
    EXPECT_EQ(lines[6],
              "       Sexual Assault Arrests.........  1    Registered Sex Offender ....  T");
    EXPECT_EQ(lines[7],
              "       Child Molest Arrests...........  0    In Sex Treatment............  F");
    EXPECT_EQ(report.page.LineNo(), 10);
}

TEST(SignatureBlock, WritesFewerRuledLinesNearTheFootOfThePage) {
    struct Case {
        int startLine;
        long ruledLines;
        int endLine;
    };
    for (const auto& c :
         {Case{10, 3, 21}, Case{46, 3, 57}, Case{48, 3, 58}, Case{49, 2, 58}, Case{50, 2, 58}}) {
        SectionFixture f;
        auto report = f.Context();
        report.page.AddLines(c.startLine - 1);
        WriteSignatureBlock(report);
        const auto lines = Written(report);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "       " + std::string(70, '_')),
                  c.ruledLines)
            << c.startLine;
        EXPECT_EQ(report.page.LineNo(), c.endLine) << c.startLine;
    }
}

// --- Interpretation paragraphs -------------------------------------------------------

TEST(RiskBands, SplitTheMediumAndMaximumLevels) {
    const auto tables = ReportFixtureTables();
    struct Case {
        int percentile;
        RiskBand band;
    };
    for (const auto& c :
         {Case{0, RiskBand::Low}, Case{39, RiskBand::Low}, Case{40, RiskBand::MediumLow},
          Case{55, RiskBand::MediumLow}, Case{56, RiskBand::MediumHigh},
          Case{69, RiskBand::MediumHigh}, Case{70, RiskBand::Problem}, Case{89, RiskBand::Problem},
          Case{90, RiskBand::MaximumLow}, Case{94, RiskBand::MaximumLow},
          Case{95, RiskBand::MaximumHigh}, Case{99, RiskBand::MaximumHigh}}) {
        EXPECT_EQ(BandOf(c.percentile, tables), c.band) << c.percentile;
    }
}

// Records are {scale, item, answer}. An item is listed when its response equals the record's
// answer, in table order (45 before 12), so item 7 answered 2 is left out; a scale with no
// admitted item gives the bare "#".
TEST(AdmissionList, ListsTheAdmittedItemsInFileOrder) {
    SectionFixture f;
    f.tables.AdmissionItems = {{8, 45, 1}, {8, 12, 2}, {9, 13, 1}, {8, 101, 3}, {8, 7, 1}};
    f.run.ResponseValues[45] = 1;
    f.run.ResponseValues[12] = 2;
    f.run.ResponseValues[13] = 1;
    f.run.ResponseValues[101] = 3;
    f.run.ResponseValues[7] = 2;
    auto report = f.Context();
    EXPECT_EQ(AdmissionList(report, 8), "# 45, 12, 101");
    EXPECT_EQ(AdmissionList(report, 9), "# 13");
    EXPECT_EQ(AdmissionList(report, 10), "#");
}

// The paragraph written for one scale at one percentile.
std::vector<std::string> ParagraphOf(SectionFixture& f, int scale, int percentile) {
    f.run.ScaleResults[scale].Percentile = percentile;
    auto report = f.Context();
    report.pronoun = LeadingNumber(f.run.ClientFacts[ClientFact::Gender]) == 2 ? "she" : "he";
    ScaleParagraph(report, scale);
    return Written(report);
}

TEST(ScaleParagraph, ChoosesBuiltInOrFileParagraphsByBand) {
    SectionFixture f;
    EXPECT_THAT(ParagraphOf(f, 3, 55)[1], HasSubstr("low-to-average range"));
    EXPECT_EQ(ParagraphOf(f, 3, 55).size(), 1u + 7u);
    EXPECT_THAT(ParagraphOf(f, 3, 56)[1], HasSubstr("some concerns"));
    EXPECT_EQ(ParagraphOf(f, 3, 56).size(), 1u + 8u);
    EXPECT_THAT(Squeezed(ParagraphOf(f, 4, 94)), HasSubstr("Deviant, molester-type thinking"));
    EXPECT_THAT(Squeezed(ParagraphOf(f, 4, 95)), HasSubstr("Many child molest indicators"));
    EXPECT_THAT(ParagraphOf(f, 11, 99),
                ElementsAre(::testing::_, "       ZELIMP.TXT MAXIMUM-HIGH paragraph, line 1 of 3.",
                            "       ZELIMP.TXT MAXIMUM-HIGH paragraph, line 2 of 3.",
                            "       ZELIMP.TXT MAXIMUM-HIGH paragraph, line 3 of 3."));
    EXPECT_THAT(ParagraphOf(f, 8, 30)[1], HasSubstr("ZELVI.TXT LOW paragraph"));
    EXPECT_THAT(ParagraphOf(f, 6, 99), ElementsAre());
}

// The built-in texts take the pronoun, reflexive forms included.
TEST(ScaleParagraph, FixedParagraphsFollowThePronoun) {
    SectionFixture he;
    he.run.ClientFacts[ClientFact::Gender] = "0";
    SectionFixture she;
    she.run.ClientFacts[ClientFact::Gender] = "2";
    EXPECT_THAT(Squeezed(ParagraphOf(he, 5, 10)), HasSubstr("range. He shows"));
    EXPECT_THAT(Squeezed(ParagraphOf(she, 5, 10)), HasSubstr("range. She shows"));
    EXPECT_THAT(Squeezed(ParagraphOf(he, 7, 60)), HasSubstr("exposing himself"));
    EXPECT_THAT(Squeezed(ParagraphOf(she, 7, 60)), HasSubstr("exposing herself"));
}

TEST(ScaleParagraph, FixedParagraphsCountTheirLines) {
    struct Case {
        int scale;
        int percentile;
        int lineNoStep;
    };
    for (const auto& c :
         {Case{2, 60, 8}, Case{3, 45, 7}, Case{3, 60, 8}, Case{5, 0, 6}, Case{7, 60, 8}}) {
        SectionFixture f;
        f.run.ScaleResults[c.scale].Percentile = c.percentile;
        auto report = f.Context();
        ScaleParagraph(report, c.scale);
        EXPECT_EQ(report.page.LineNo(), 1 + 1 + c.lineNoStep) << c.scale;
    }
}

// Item 224 answered 2 or 4 gives the recovering clause, and 1, 3 or an omitted 0 gives the
// negative one; scale 12 at 75 selects a paragraph that holds the clause.
TEST(ScaleParagraph, RecoveryClauseFollowsItem224) {
    for (const auto& [answer, clause] :
         std::vector<std::pair<int, std::string>>{{2, "he is a recovering alcoholic"},
                                                  {4, "he is a recovering alcoholic"},
                                                  {1, "he is not a recovering alcoholic"},
                                                  {3, "he is not a recovering alcoholic"},
                                                  {0, "he is not a recovering alcoholic"}}) {
        SectionFixture f;
        f.run.ResponseValues[224] = answer;
        f.run.ScaleResults[12].Percentile = 75;
        auto report = f.Context();
        ScaleParagraph(report, 12);
        EXPECT_THAT(Squeezed(Written(report)), HasSubstr(clause)) << answer;
    }
}

// From the cases, item 175 counts as admitted when answered 0 or 1, and item 219 when answered 0,
// 1 or 3; answer 2 on either item, or 4 on 219, does not count.
TEST(ScaleParagraph, SuicidalThinkingFollowsItems175And219) {
    struct Case {
        int item175;
        int item219;
        SuicidalThinking expected;
    };
    for (const auto& c :
         {Case{0, 0, SuicidalThinking::BothAdmitted}, Case{1, 3, SuicidalThinking::BothAdmitted},
          Case{1, 2, SuicidalThinking::Only175Admitted},
          Case{0, 4, SuicidalThinking::Only175Admitted},
          Case{2, 1, SuicidalThinking::Only219Admitted},
          Case{2, 2, SuicidalThinking::NeitherAdmitted},
          Case{2, 4, SuicidalThinking::NeitherAdmitted}}) {
        SectionFixture f;
        f.run.ResponseValues[175] = c.item175;
        f.run.ResponseValues[219] = c.item219;
        auto report = f.Context();
        EXPECT_EQ(ValuesFor(report, 10).suicidal, c.expected) << c.item175 << " " << c.item219;
    }
}

// The run answers 2 to every admission item of scale 9, and those items expect 1, so the list is
// the bare # and the sentence still prints; wrapped lines stay within 77 characters.
TEST(ScaleParagraph, ComposedParagraphsShowTheLoneHashWithoutAdmissions) {
    SectionFixture f;
    const auto lines = ParagraphOf(f, 9, 75);
    EXPECT_THAT(Squeezed(lines), HasSubstr("The items admitted on this scale are #."));
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 77u);
    }
}

// A one- or two-digit score fills the line to 77, with a trailing blank for one digit; 100 runs
// one character further.
TEST(ScoreLine, EndsInColumns76And77) {
    for (const auto& [percentile, ending] : std::vector<std::pair<int, std::string>>{
             {7, "SCALE SCORE:7 "}, {42, "SCALE SCORE:42"}, {100, "SCALE SCORE:100"}}) {
        SectionFixture f;
        // For 100, the paragraph built at 99 is discarded and the line is built again with the
        // percentile set to 100 directly; only the text from index 61 is compared.
        const auto lines = ParagraphOf(f, 11, percentile < 100 ? percentile : 99);
        if (percentile == 100) {
            f.run.ScaleResults[11].Percentile = 100;
            auto report = f.Context();
            ScaleParagraph(report, 11);
            const auto line = Written(report).front();
            EXPECT_EQ(line.substr(61), "  " + ending);
            continue;
        }
        // The 25 characters up to SCALE, 36 blanks, 2 more blanks and the 14-character ending make
        // 77.
        EXPECT_EQ(lines.front(),
                  "      Impulsiveness SCALE" + std::string(49 - 13, ' ') + "  " + ending);
        EXPECT_EQ(lines.front().size(), 77u);
    }
}

// ScaleResult is filled as {0, omitted, 0, percentile}. Both scales at 50 give code 2 and both at
// 90 give 6; five omitted items on either scale give 3 or 1.
TEST(TruthAbstract, CodeFollowsBothTruthfulnessScales) {
    struct Case {
        int p1;
        int o1;
        int p2;
        int o2;
        int variant;
        int code;
    };
    for (const auto& c :
         {Case{90, 0, 90, 0, 2, 6}, Case{95, 0, 89, 0, 2, 5}, Case{89, 0, 99, 4, 1, 4},
          Case{95, 5, 99, 0, 3, 3}, Case{99, 0, 99, 5, 1, 1}, Case{50, 0, 50, 0, 2, 2}}) {
        SectionFixture f;
        f.run.ScaleResults[1] = ScaleResult{0, c.o1, 0, c.p1};
        f.run.ScaleResults[2] = ScaleResult{0, c.o2, 0, c.p2};
        f.run.ParagraphVariant = c.variant;
        auto report = f.Context();
        EXPECT_EQ(TruthAbstractCode(report), c.code) << c.p1 << " " << c.p2;
    }
}

// Nothing is written and LineNo stays at 1.
TEST(TruthAbstract, AVariantOutsideOneToThreeWritesNothing) {
    SectionFixture f;
    f.run.ParagraphVariant = 0;
    auto report = f.Context();
    WriteTruthAbstract(report);
    EXPECT_EQ(report.page.Bytes(), "");
    EXPECT_EQ(report.page.LineNo(), 1);
}

// Sex Item Truthfulness comes first. With five omitted items it gets the not-scorable note and
// ZELSXVA.TXT is never read, while Test Item Truthfulness at 20 gets the LOW section of ZELVA.TXT.
TEST(TruthParagraphs, EachPositionChecksTheScaleItWritesAbout) {
    SectionFixture f;
    f.run.ScaleResults[2].OmittedCount = 5;  // Sex Item Truthfulness cannot be scored
    f.run.ScaleResults[1].Percentile = 20;
    auto report = f.Context();
    WriteTruthParagraphs(report);
    const auto lines = Written(report);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "       Sex Item Truthfulness");
    EXPECT_THAT(lines[2], HasSubstr("not  scorable"));
    EXPECT_THAT(lines[6], HasSubstr("Test Item Truthfulness SCALE"));
    EXPECT_THAT(lines[7], HasSubstr("ZELVA.TXT LOW"));
    EXPECT_THAT(Joined(report), Not(HasSubstr("ZELSXVA.TXT")));
}

// RawPoints 99 on both scales gives the True responses note in place of a score line and
// paragraph: six lines each, twelve in all.
TEST(TruthParagraphs, SectionOneMarkerGivesTheTrueResponsesNote) {
    SectionFixture f;
    f.run.ScaleResults[1].RawPoints = 99;
    f.run.ScaleResults[2].RawPoints = 99;
    auto report = f.Context();
    WriteTruthParagraphs(report);
    const auto text = Joined(report);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_THAT(text, HasSubstr("number of True responses in Section 1."));
    EXPECT_THAT(text, Not(HasSubstr("SCALE SCORE")));
    EXPECT_EQ(report.page.LineNo(), 1 + 6 + 6);
}

// Four omitted items still give a score line; five give the heading, a blank and the note, and the
// ZELAN.TXT paragraph is not used.
TEST(ScaleSections, FourOmittedItemsStillGiveAParagraphFiveGiveTheNote) {
    SectionFixture f;
    f.run.ScaleResults[8].OmittedCount = 4;
    f.run.ScaleResults[9].OmittedCount = 5;
    auto report = f.Context();
    WriteNonSexScaleParagraphs(report);
    const auto text = Joined(report);
    EXPECT_THAT(text, HasSubstr("      Violence SCALE "));
    EXPECT_THAT(text, HasSubstr("\n       Antisocial SCALE\n\n       This  scale  is"));
    EXPECT_THAT(text, Not(HasSubstr("ZELAN.TXT")));
}

// --- Answers --------------------------------------------------------------------------

TEST(MultipleChoice, PrintsChosenTextsInTwoColumns) {
    SectionFixture f;
    f.run.ResponseValues[205] = 0;
    f.run.ResponseValues[220] = 3;
    f.tables.ChoiceTexts[71] = "Third choice of item 220";
    auto report = f.Context();
    WriteMultipleChoice(report);
    const auto lines = Written(report);
    ASSERT_EQ(lines.size(), 8u + 14u + 1u);
    EXPECT_EQ(lines[8], "       203. choice 1 of item 203           217. choice 1 of item 217");
    EXPECT_EQ(lines[10], "       205. No response given              219. choice 1 of item 219");
    EXPECT_EQ(lines[11].substr(43), "Third choice of item 220");
    EXPECT_EQ(report.page.LineNo(), 1 + 8 + 14 + 1);
}

TEST(MultipleChoice, StartsANewPageWhenNineLinesDoNotFit) {
    for (const auto& [start, newPage] :
         std::vector<std::pair<int, bool>>{{48, false}, {49, true}}) {
        SectionFixture f;
        auto report = f.Context();
        report.page.AddLines(start - 1);
        WriteMultipleChoice(report);
        EXPECT_EQ(Written(report).front() == "\f", newPage) << start;
    }
}

// The rows of the significant items block's first pair of columns.
std::vector<std::string> FirstPairRows(SectionFixture& f) {
    auto report = f.Context();
    WriteSignificantItems(report);
    auto lines = Written(report);
    std::vector<std::string> rows;
    for (std::size_t i = 5; i < lines.size() && !lines[i].empty(); ++i) {
        rows.push_back(lines[i]);
    }
    return rows;
}

// Item 20 is omitted and listed once, under its first record's text. Item 21, answered 1, matches
// both its records and is listed twice, and item 22, answered 2, matches neither. Scale 4 has no
// records, so its column shows the two warning lines.
TEST(SignificantItems, ListsAnOmittedItemOnceAndAMatchingAnswerForEveryRecord) {
    SectionFixture f;
    f.tables.SignificantItems[3] = {{20, 1, "20. first record"},
                                    {20, 2, "20. second record"},
                                    {21, 1, "21. answered true"},
                                    {21, 1, "21. answered true again"},
                                    {22, 1, "22. not given"}};
    f.tables.SignificantItems[4].clear();
    f.run.ResponseValues[20] = 0;
    f.run.ResponseValues[21] = 1;
    f.run.ResponseValues[22] = 2;
    EXPECT_THAT(FirstPairRows(f),
                ElementsAre("       Sexual Adjustment                   Child Molest",
                            "       -----------------                   ------------",
                            "       20. first record                    Lack of items may be "
                            "deceptive.",
                            "       21. answered true                   Review truthfulness "
                            "scales.",
                            "       21. answered true again"));
}

// Eighteen significant items per scale, all answered 1, make a block too long for the rest of the
// page: after five lines come a form feed and the continued heading, and the scale columns start
// again.
TEST(SignificantItems, ABlockThatDoesNotFitContinuesOnANewPage) {
    SectionFixture f;
    f.tables = ReportFixtureTables(18);
    for (int item = 100; item <= 202; ++item) {
        f.run.ResponseValues[item] = 1;
    }
    auto report = f.Context();
    report.page.AddLines(32);  // line 33: 33 + 5 = 38, and 38 + 20 rows reach line 58
    WriteSignificantItems(report);
    const auto lines = Written(report);
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[5], "\f");
    EXPECT_EQ(lines[8], "       SIGNIFICANT ITEMS, continued");
    EXPECT_EQ(lines[10].substr(0, 24), "       Sexual Adjustment");
}

// Each group of ten is followed by two blanks. In items 1 to 202, answer 1 prints T, 2 prints F
// and 0 prints 0, while items 203 to 230 print the choice number; a full row is 7 + 8 + 60
// characters.
TEST(Responses, PrintsEveryAnswerInGroupsOfTen) {
    SectionFixture f;
    f.run.ResponseValues[1] = 1;
    f.run.ResponseValues[150] = 2;
    f.run.ResponseValues[151] = 0;
    f.run.ResponseValues[202] = 0;
    f.run.ResponseValues[203] = 2;
    f.run.ResponseValues[230] = 4;
    auto report = f.Context();
    WriteResponses(report);
    const auto lines = Written(report);
    const std::string falses = "FFFFFFFFFF  ";
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], std::string(31, ' ') + "ZEL-JUVENILE RESPONSES");
    EXPECT_EQ(lines[2], "         1- 50 TFFFFFFFFF  " + falses + falses + falses + falses);
    EXPECT_EQ(lines[3], "        51-100 " + falses + falses + falses + falses + falses);
    EXPECT_EQ(lines[4].substr(0, 15), "       101-150 ");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 3), "F  ");
    EXPECT_EQ(lines[5].substr(0, 16), "       151-200 0");
    EXPECT_EQ(lines[6], "       201-230 F021111111  1111111111  1111111114  ");
    EXPECT_EQ(lines[2].size(), 7u + 8u + 60u);
    EXPECT_EQ(report.page.LineNo(), 1 + 2 + 5);
}

}  // namespace
}  // namespace zelj::testing
