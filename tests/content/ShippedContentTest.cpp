// Checks the demonstration content the build puts into the program folder against what
// the program relies on: a complete bank in both languages, scoring data that loads and
// whose every list names items of its own scale, and paragraph files with every label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Cp1252.h"
#include "questionbank/QuestionBank.h"
#include "scoring/LoadScoringTables.h"

namespace zelj {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Both folders come from compile definitions. Shipped content is read from the program folder, and
// design files such as scale_key.txt from the data folder.
const std::filesystem::path kProgramFolder = ZELJ_PROGRAM_FOLDER;
const std::filesystem::path kDataFolder = ZELJ_DATA_FOLDER;

std::vector<std::string> Lines(const std::filesystem::path& path) {
    // Binary mode and getline split only at '\n', so a CRLF file keeps '\r' at the end of each
    // line. A file that cannot be opened gives an empty list.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// scale_key.txt: the designed points of every scale item, {scale code: {item: points}}.
std::map<std::string, std::map<int, std::string>> ScaleDesign() {
    // Each line that is not a comment is read as scale code, item number and a points string with
    // one digit per answer code from code 1. For example, "XX 5 12" gives design["XX"][5] = "12",
    // meaning 1 point for code 1, 2 for code 2 and 0 for codes 3 and 4.
    std::map<std::string, std::map<int, std::string>> design;
    for (const std::string& line : Lines(kDataFolder / "scale_key.txt")) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string scale, points;
        int item = 0;
        fields >> scale >> item >> points;
        // When a scale and item repeat, the last line's points win.
        design[scale][item] = points;
    }
    return design;
}

// Opens the shipped bank again for every test. bank_ is filled only from OpenInFolder's result,
// and a failed assertion in SetUp skips the test body, so the bodies can dereference it.
class ShippedBank : public ::testing::Test {
 protected:
    void SetUp() override {
        auto opened = QuestionBank::OpenInFolder(kProgramFolder);
        ASSERT_TRUE(opened) << opened.error().message;
        bank_.emplace(std::move(opened).value());
    }
    std::optional<QuestionBank> bank_;
};

TEST_F(ShippedBank, OffersEnglishThenSpanish) {
    const auto languages = bank_->LanguageCount();
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages.value(), (std::vector<std::string>{"English", "Spanish"}));
    std::vector<int> expected(230);
    // std::iota fills 1, 2, ..., 230.
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(bank_->ItemList().value(), expected);
}

TEST_F(ShippedBank, HoldsAllItemsInOrderWithTheirAnswersInBothLanguages) {
    for (const auto& [language, yes, no] :
         {std::tuple{"English", "True", "False"}, std::tuple{"Spanish", "Verdadero", "Falso"}}) {
        auto opened = bank_->OpenLanguage(language);
        ASSERT_TRUE(opened) << opened.error().message;
        QuestionCursor cursor = std::move(opened).value();
        // expected counts the items seen so far, so it is both the number the current item must
        // carry and, after the loop, the total.
        int expected = 0;
        for (; !cursor.AtEnd(); cursor.MoveNext()) {
            ++expected;
            const std::string where = std::string(language) + " item " + std::to_string(expected);
            ASSERT_EQ(cursor.ItemNumber().value(), expected) << where;
            const BankValue statement = cursor.Field("TestQuestion").value();
            // ASSERT stops the walk at the first missing or empty statement, because the next line
            // dereferences it.
            ASSERT_TRUE(statement && !statement->empty()) << where;
            EXPECT_TRUE(FitsCp1252(*statement)) << where;
            // The audio name is Q followed by the item number padded to three digits: 7 gives
            // Q007, 42 gives Q042 and 150 gives Q150.
            EXPECT_EQ(cursor.Field("QuestionAudio").value(), (expected < 10    ? "Q00"
                                                              : expected < 100 ? "Q0"
                                                                               : "Q") +
                                                                 std::to_string(expected))
                << where;
            const std::vector<int> answers = cursor.ExistingAnswers().value();
            // Items up to 202 must have exactly two answers, holding the language's own yes and no
            // words. Later items must have four.
            if (expected <= 202) {
                EXPECT_EQ(answers, (std::vector<int>{1, 2})) << where;
                EXPECT_EQ(cursor.Field("ANSWER1").value(), yes) << where;
                EXPECT_EQ(cursor.Field("ANSWER2").value(), no) << where;
            } else {
                EXPECT_EQ(answers, (std::vector<int>{1, 2, 3, 4})) << where;
            }
            // Every answer that exists must also have its ChoiceAudio field filled.
            for (int a : answers) {
                EXPECT_TRUE(cursor.Field("ChoiceAudio" + std::to_string(a)).value()) << where;
            }
        }
        EXPECT_EQ(expected, 230) << language;
    }
}

// The report reads these items by number; a shift in numbering would make it say the
// wrong thing about a client.
TEST_F(ShippedBank, ItemsTheReportReadsByNumberSayWhatTheReportAssumes) {
    QuestionCursor cursor = bank_->OpenLanguage("English").value();
    // texts maps each item number to five strings: the statement, then ANSWER1 to ANSWER4. A NULL
    // field is stored as "", so the indexes below stay fixed.
    std::map<int, std::vector<std::string>> texts;
    for (; !cursor.AtEnd(); cursor.MoveNext()) {
        std::vector<std::string>& item = texts[cursor.ItemNumber().value()];
        for (const char* field : {"TestQuestion", "ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"}) {
            item.push_back(cursor.Field(field).value().value_or(""));
        }
    }
    EXPECT_THAT(texts[172][0], HasSubstr("sexual with a brother, sister or other relative"));
    EXPECT_THAT(texts[175][0], HasSubstr("ending my life"));
    EXPECT_THAT(texts[209][0], HasSubstr("sexual with someone in your family"));
    EXPECT_THAT(texts[209][1], StartsWith("Yes"));
    EXPECT_THAT(texts[209][2], StartsWith("Yes"));
    EXPECT_THAT(texts[209][3], HasSubstr("thought about it"));
    EXPECT_EQ(texts[209][4], "No, never");
    EXPECT_THAT(texts[219][1], HasSubstr("ending my life"));
    EXPECT_THAT(texts[219][3], HasSubstr("die"));
    EXPECT_THAT(texts[224][1], HasSubstr("never had a problem"));
    EXPECT_THAT(texts[224][2], HasSubstr("recovering"));
    EXPECT_THAT(texts[224][3], HasSubstr("not getting help"));
    EXPECT_THAT(texts[224][4], HasSubstr("treatment"));
}

class ShippedScoringData : public ::testing::Test {
 protected:
    void SetUp() override {
        auto loaded = LoadScoringTables(kProgramFolder);
        ASSERT_TRUE(loaded) << loaded.error().message;
        tables_ = std::move(loaded).value();
    }
    // Points answer `code` to `item` earns on `scale`; -1 when the item is not listed.
    int Points(int scale, int item, int code) const {
        const std::vector<int>& list = tables_.ItemList[scale];
        const auto at = std::find(list.begin(), list.end(), item);
        if (at == list.end()) {
            return -1;
        }
        return tables_.AnswerKey[scale][code].at(static_cast<std::size_t>(at - list.begin())) - '0';
    }
    ScoringTables tables_;
};

// For every scale, the list must match the design in size, be sorted and have no repeats. The key
// for each code 0 to 4 must be as long as the list, and code 0 must be all zeros.
TEST_F(ShippedScoringData, ItemListsAndKeysAreTheDesignedScales) {
    const auto design = ScaleDesign();
    for (int s = 1; s <= kScaleCount; ++s) {
        const std::string code(ScaleCode(s));
        const std::vector<int>& list = tables_.ItemList[s];
        ASSERT_EQ(design.count(code), 1u) << code;
        ASSERT_EQ(list.size(), design.at(code).size()) << code;
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << code;
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << code;
        for (int c = 0; c <= 4; ++c) {
            ASSERT_EQ(tables_.AnswerKey[s][c].size(), list.size()) << code << " code " << c;
        }
        EXPECT_EQ(tables_.AnswerKey[s][0], std::string(list.size(), '0')) << code;
        for (int item : list) {
            ASSERT_EQ(design.at(code).count(item), 1u) << code << " lists item " << item;
            const std::string& points = design.at(code).at(item);
            for (int c = 1; c <= 4; ++c) {
                // Codes beyond the designed digits expect 0. With points "12", code 1 expects 1,
                // code 2 expects 2, and codes 3 and 4 expect 0.
                const int designed = c <= static_cast<int>(points.size()) ? points[c - 1] - '0' : 0;
                EXPECT_EQ(Points(s, item, c), designed)
                    << code << " item " << item << " code " << c;
            }
        }
    }
}

TEST_F(ShippedScoringData, PatternAdmissionAndSignificantItemsBelongToTheirScale) {
    for (int s = 1; s <= kScaleCount; ++s) {
        for (int item : tables_.PatternItems[s]) {
            // Code 1 is only a probe: Points returns -1 for an unlisted item whatever the code, so
            // a result of 0 or more means the item is listed.
            EXPECT_GE(Points(s, item, 1), 0) << ScaleCode(s) << " pattern item " << item;
        }
        for (const SignificantItem& entry : tables_.SignificantItems[s]) {
            // A significant item must actually score for its own answer code, and its text must
            // stay within 36 characters.
            EXPECT_GT(Points(s, entry.Item, entry.AnswerCode), 0)
                << ScaleCode(s) << " significant item " << entry.Item;
            EXPECT_LE(entry.Text.size(), 36u) << entry.Text;
        }
    }
    // Scales 1, 2 and 6 carry no pattern items at all.
    for (int s : {1, 2, 6}) {
        EXPECT_TRUE(tables_.PatternItems[s].empty()) << ScaleCode(s) << " has no pattern floor";
    }
    // There are exactly 142 admission entries. Each sits on a scale numbered kFirstSexScale or
    // higher, scores for its answer, and together they cover 11 scales. Court rules take their
    // scales from the same range.
    ASSERT_EQ(tables_.AdmissionItems.size(), 142u);
    std::set<int> admittingScales;
    for (const AdmissionItem& entry : tables_.AdmissionItems) {
        EXPECT_GE(entry.Scale, kFirstSexScale);
        EXPECT_GT(Points(entry.Scale, entry.Item, entry.AnswerCode), 0)
            << ScaleCode(entry.Scale) << " admission item " << entry.Item << " answer "
            << entry.AnswerCode;
        admittingScales.insert(entry.Scale);
    }
    EXPECT_EQ(admittingScales.size(), 11u);
    for (const CourtRule& rule : tables_.CourtRules) {
        EXPECT_GE(rule.Scale, kFirstSexScale);
    }
}

TEST_F(ShippedScoringData, ItemsTheReportReadsByNumberScoreOnTheirScale) {
    const int in = static_cast<int>(ScaleId::IN);
    const int di = static_cast<int>(ScaleId::DI);
    const int al = static_cast<int>(ScaleId::AL);
    // These checks tie the bank items read above to scoring. On ScaleId::IN, item 172 scores for
    // answer 1 only, and item 209 scores for answers 1 to 3 but not 4. On ScaleId::DI, item 175
    // scores, and item 219 scores for answers 1 and 3 only. Item 224 only needs to be listed on
    // ScaleId::AL and ScaleId::DG.
    EXPECT_GT(Points(in, 172, 1), 0);
    EXPECT_EQ(Points(in, 172, 2), 0);
    for (int answer : {1, 2, 3}) {
        EXPECT_GT(Points(in, 209, answer), 0) << answer;
    }
    EXPECT_EQ(Points(in, 209, 4), 0);
    EXPECT_GT(Points(di, 175, 1), 0);
    EXPECT_GT(Points(di, 219, 1), 0);
    EXPECT_GT(Points(di, 219, 3), 0);
    EXPECT_EQ(Points(di, 219, 2), 0);
    EXPECT_EQ(Points(di, 219, 4), 0);
    EXPECT_GE(Points(al, 224, 1), 0);
    EXPECT_GE(Points(static_cast<int>(ScaleId::DG), 224, 1), 0);
}

TEST_F(ShippedScoringData, NormsRiseWithTheRawScoreAndTextsFitTheReport) {
    for (int s = 1; s <= kScaleCount; ++s) {
        // Scale names fit a 22-character chart column.
        EXPECT_LE(tables_.ScaleNames[s].size(), 22u) << "chart column for " << ScaleCode(s);
        for (int group = 1; group <= 3; ++group) {
            for (int gender = 1; gender <= 2; ++gender) {
                // For each scale, group 1 to 3 and gender 1 to 2, the norms must have entries. The
                // percentile may never fall as the raw score rises, and the first entry must be at
                // least 1.
                const int count = tables_.NormCount(s, group, gender);
                EXPECT_GT(count, 0);
                for (int raw = 1; raw <= count; ++raw) {
                    const int percentile = tables_.NormTable(s, raw, group, gender);
                    EXPECT_GE(percentile,
                              raw == 1 ? 1 : tables_.NormTable(s, raw - 1, group, gender))
                        << ScaleCode(s) << " group " << group << " gender " << gender;
                }
            }
        }
    }
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FALSE(tables_.RiskLevelNames[level].empty());
        EXPECT_LE(tables_.RiskLevelNames[level].size(), 36u);
    }
    for (int i = 1; i <= kChoiceTextCount; ++i) {
        const std::string& text = tables_.ChoiceTexts[i];
        EXPECT_LE(text.size(), 36u) << text;
        // Four texts belong to each item from 203 onward: (i + 3) / 4 maps i = 1..4 to 1, giving
        // "203. ", and i = 5 to 2, giving "204. ".
        EXPECT_THAT(text, StartsWith(std::to_string(202 + (i + 3) / 4) + ". "));
    }
}

TEST(ShippedParagraphFiles, HoldEverySectionInLinesOfAtMost70Characters) {
    const auto tables = LoadScoringTables(kProgramFolder);
    ASSERT_TRUE(tables) << tables.error().message;
    // Six section labels: two come from the loaded risk level names and four are fixed strings.
    const std::vector<std::string> labels = {
        tables.value().RiskLevelNames[1], "MEDIUM-LOW",  "MEDIUM-HIGH",
        tables.value().RiskLevelNames[3], "MAXIMUM-LOW", "MAXIMUM-HIGH"};
    for (int s = 1; s <= kScaleCount; ++s) {
        // One paragraph file per scale, named ZEL plus the scale code plus .TXT. Its first line
        // must carry the demonstration marker.
        const std::string name = "ZEL" + std::string(ScaleCode(s)) + ".TXT";
        const std::vector<std::string> lines = Lines(kProgramFolder / name);
        ASSERT_FALSE(lines.empty()) << name;
        EXPECT_THAT(lines.front(), HasSubstr("DEMONSTRATION CONTENT")) << name;
        for (const std::string& label : labels) {
            // The report reads from the label's line to the next END.
            const auto start = std::find(lines.begin(), lines.end(), label);
            ASSERT_NE(start, lines.end()) << name << " lacks " << label;
            const auto end = std::find(start, lines.end(), "END");
            ASSERT_NE(end, lines.end()) << name << " " << label;
            // A gap of more than 1 means at least one line lies between the label and END.
            EXPECT_GT(end - start, 1) << name << " " << label << " is empty";
            for (auto line = start + 1; line != end; ++line) {
                EXPECT_LE(line->size(), 70u) << name << ": " << *line;
                // A label found before END means the section ran into the next one without
                // closing.
                EXPECT_EQ(std::count(labels.begin(), labels.end(), *line), 0)
                    << name << " " << label << " has no END";
            }
        }
    }
}

}  // namespace
}  // namespace zelj
