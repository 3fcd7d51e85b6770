/*
 * Tests loading the scoring key file and the report text file, from a folder with
 * `LoadScoringTables` or from strings with `ParseScoringTables`. The helpers read the fixture
 * files as bytes, change the first occurrence of a fragment, and cut a text to its first lines, so
 * each malformed case differs from the good fixture in one spot. Errors are compared as whole
 * messages of the form file name, line, what was expected and what was found, which pins both the
 * line counting and the wording. Other tests check that untidy but readable layouts load to the
 * same tables as the fixture.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "ScoringFixtures.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

// Both helpers return the fixture files' exact bytes, line ends included, so the CRLF fragments
// used below match.
std::string KeyFile() {
    return ReadBytes(FixtureFolder() / "ZELjB.TXT");
}
std::string ReportFile() {
    return ReadBytes(FixtureFolder() / "ZELRPT.TXT");
}

// Takes the text by value and returns the changed copy; a missing fragment adds a non-fatal
// failure and leaves the text as it was, so a fixture edit that removes the fragment fails the
// test instead of silently testing the good file.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Splits only on CRLF: a bare LF stays inside a line and text after the last CRLF is dropped, so
// "a\r\nb" gives just "a".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Rejoins the first `count` lines with CRLF, so the result ends at a line end; a larger count
// gives every terminated line.
std::string FirstLines(const std::string& text, std::size_t count) {
    std::string out;
    const auto lines = Lines(text);
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        out += lines[i] + "\r\n";
    }
    return out;
}

TEST(LoadScoringTables, ReadsEverySectionOfBothFiles) {
    const ScoringTables t = FixtureTables();
    EXPECT_EQ(t.ScaleNames[1], "Test Item Truthfulness");
    // This name is quoted in the file; the quotes are not kept.
    EXPECT_EQ(t.ScaleNames[ScaleId::RA], "Sexual Assault (Rape)");  // quoted
    EXPECT_EQ(t.ScaleNames[13], "Drugs");
    EXPECT_EQ(t.RiskLevelNames[1], "LOW RISK");
    EXPECT_EQ(t.RiskLevelNames[4], "MAXIMUM RISK");

    // ASSERT stops the test here, so the two indexes below never read past the list.
    ASSERT_EQ(t.SignificantItemCount(3), 2);
    EXPECT_EQ(t.SignificantItems[3][0], (SignificantItem{31, 1, "SA item 31: True, with a comma"}));
    // Windows-1252 text is kept as bytes: 0x96 is the en dash.
    EXPECT_EQ(t.SignificantItems[3][1],
              (SignificantItem{203, 4, "Section 2 item 203 \x96 fourth choice"}));
    EXPECT_EQ(t.SignificantItemCount(ScaleOf(ScaleId::IN)), 0);
    EXPECT_EQ(t.SignificantItemCount(13), 1);
    // Choice texts are numbered four per item from item 203: item 204 choice 3 is 4 + 3 = 7, item
    // 230 choice 4 is 27 × 4 + 4 = 112.
    EXPECT_EQ(t.ChoiceTexts[1], "Item 203 choice 1");
    EXPECT_EQ(t.ChoiceTexts[7], "Item 204 choice 3");
    EXPECT_EQ(t.ChoiceTexts[112], "Item 230 choice 4");

    EXPECT_EQ(t.AnswerKey[1][1], "123");
    // SXVA's keys are spread over two lines with mixed quoting.
    EXPECT_EQ(t.AnswerKey[2][0], "000");
    EXPECT_EQ(t.AnswerKey[2][2], "001");
    EXPECT_EQ(t.AnswerKey[2][4], "000");
    EXPECT_EQ(t.NormCount(13, 3, 2), 3);
    EXPECT_EQ(t.NormTable(13, 2, 3, 2), 62);
    EXPECT_EQ(t.NormTable(8, 3, 2, 1), 71);
    EXPECT_EQ(t.NormTable(8, 0, 2, 1), 0);
    EXPECT_EQ(t.ItemList[13], (std::vector<int>{131, 132, 133}));
    EXPECT_EQ(t.PatternItems[8], (std::vector<int>{81, 82}));
    EXPECT_TRUE(t.PatternItems[3].empty());
    // In the fixture VA's correction equals the band and SXVA's is 10 plus the band, as these four
    // values show.
    EXPECT_EQ(t.TruthAdjust[1][3][1], 1);
    EXPECT_EQ(t.TruthAdjust[1][13][9], 9);
    EXPECT_EQ(t.TruthAdjust[2][3][1], 11);
    EXPECT_EQ(t.TruthAdjust[2][13][9], 19);
    // Checked first so that `front()` and `back()` below are never called on a short list.
    ASSERT_EQ(t.AdmissionItems.size(), 142u);
    EXPECT_EQ(t.AdmissionItems.front(), (AdmissionItem{3, 31, 1}));
    EXPECT_EQ(t.AdmissionItems.back(), (AdmissionItem{3, 230, 9}));
    ASSERT_EQ(t.CourtRules.size(), 11u);
    EXPECT_EQ(t.CourtRules.front(), (CourtRule{8, 3, 1}));
    EXPECT_EQ(t.CourtRules.back(), (CourtRule{13, 10, 1}));
}

// Files edited on other systems: other letter case in the names, bare LF line ends,
// values split over lines, a Ctrl-Z after the end, explicit signs.
TEST(LoadScoringTables, AcceptsEveryLayoutOfTheSameValues) {
    std::string key;
    // An explicit plus sign on a number must read the same as the bare number.
    std::string signs = ReplaceFirst(KeyFile(), "\r\n1, 1, 1, 1", "\r\n+1, 1, 1, 1");
    // Makes the first unused number -5; since the loaded tables must still equal the fixture,
    // unused numbers do not reach the tables.
    signs = ReplaceFirst(signs, "K6 NOT USED\r\n0,", "K6 NOT USED\r\n-5,");
    for (const std::string& line : Lines(signs)) {
        // Lines starting with 'K' or 's', and norm group captions, are kept whole; every other
        // nonempty line is split up.
        const bool data = !line.empty() && line.front() != 'K' && line.front() != 's' &&
                          line.find("norm group") == std::string::npos;
        std::string out = line;
        if (data) {
            // One value per line, each but the last keeping its comma.
            for (std::size_t at; (at = out.find(", ")) != std::string::npos;) {
                // Only ", " is split, so values written "0,0,0" stay on one line; each value keeps
                // its comma and the next one moves to a new indented line.
                out.replace(at, 2, ",\n   ");
            }
        }
        // Lines are rejoined with bare LF, so the key file has no CR left at all.
        key += out + "\n";
    }
    // Bytes after the 0x1A mark must be ignored, not parsed.
    key += "\x1A garbage after the end of the file";
    std::string report = ReportFile();
    for (std::size_t at; (at = report.find("\r\n")) != std::string::npos;) {
        report.replace(at, 2, "\n");
    }
    TempFolder home;
    // File names in other letter case than the fixtures' names.
    WriteBytes(home / "zeljb.txt", key);
    WriteBytes(home / "ZelRpt.Txt", report);
    const auto loaded = LoadScoringTables(home.path());
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    // The whole tables must equal the fixture's, so no layout change may alter any value.
    EXPECT_TRUE(loaded.value() == FixtureTables());
}

TEST(LoadScoringTables, MissingFileIsNamed) {
    // Each file is left out in turn while the other is copied in.
    for (const char* missing : {"ZELjB.TXT", "ZELRPT.TXT"}) {
        TempFolder home;
        for (const char* name : {"ZELjB.TXT", "ZELRPT.TXT"}) {
            if (std::string(name) != missing) {
                WriteBytes(home / name, ReadBytes(FixtureFolder() / name));
            }
        }
        const auto loaded = LoadScoringTables(home.path());
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().kind, FileErrorKind::NotFound);
        // `rfind` from position 0 tests that the message starts with the missing file's name.
        EXPECT_EQ(loaded.error().message.rfind(missing, 0), 0u) << loaded.error().message;
    }
}

// One malformed case: `inKeyFile` picks which file gets the replacement and `message` is the exact
// error expected.
struct BadFile {
    const char* what;
    bool inKeyFile;
    std::string from;  // first occurrence replaced
    std::string to;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const BadFile& bad) {
    return out << bad.what;
}

class MalformedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedFile, StopsWithFileLineAndExpectation) {
    const BadFile& bad = GetParam();
    const std::string key = bad.inKeyFile ? ReplaceFirst(KeyFile(), bad.from, bad.to) : KeyFile();
    const std::string report =
        bad.inKeyFile ? ReportFile() : ReplaceFirst(ReportFile(), bad.from, bad.to);
    // Parsed from strings, so no files are written.
    const auto loaded = ParseScoringTables(key, report);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message, bad.message);
}

std::string ManySignificantItems(int count) {
    std::string records;
    for (int i = 0; i < count; ++i) {
        records += "31, 1, \"again\"\r\n";
    }
    return records;
}

INSTANTIATE_TEST_SUITE_P(
    ScoringKeyFile, MalformedFile,
    ::testing::Values(
        BadFile{"letter in a count", true, "VI norm group 2 gender group 1\r\n3,",
                "VI norm group 2 gender group 1\r\n1O5,",
                "ZELjB.TXT line 125: expected a norm count 0-100 (VI, norm group 2, gender "
                "group 1), found \"1O5\""},
        BadFile{"norm count above 100", true, "VI norm group 2 gender group 1\r\n3,",
                "VI norm group 2 gender group 1\r\n101,",
                "ZELjB.TXT line 125: expected a norm count 0-100 (VI, norm group 2, gender "
                "group 1), found \"101\""},
        BadFile{"norm percentile above 100", true, "3, 21, 41, 61", "3, 21, 101, 61",
                "ZELjB.TXT line 30: expected a percentile 0-100 (raw score 2 of VA, norm group "
                "1, gender group 1), found \"101\""},
        BadFile{"end-of-file mark before the data ends", true, "K2 NORMS VA", "\x1AK2 NORMS VA",
                "ZELjB.TXT line 28: expected the norms header of VA, found an end-of-file mark "
                "(byte 0x1A) with 5191 bytes of data after it; the file may be damaged"},
        BadFile{"item count above 26", true, "\r\n3, 31, 32, 33\r\n", "\r\n27, 31, 32, 33\r\n",
                "ZELjB.TXT line 200: expected a count 0-26 (the item list of SA), found \"27\""},
        BadFile{"pattern count above 25", true, "2, 81, 82", "26, 81, 82",
                "ZELjB.TXT line 219: expected a count 0-25 (the pattern items of VI), found "
                "\"26\""},
        BadFile{"item number above 230", true, "3, 131, 132, 133", "3, 131, 231, 133",
                "ZELjB.TXT line 210: expected an item number 1-230 (the item list of DG), "
                "found \"231\""},
        BadFile{"letter in a key string", true, "\"000\",\"123\"", "\"000\",\"1a3\"",
                "ZELjB.TXT line 2: expected the VA key string of answer 1 (digits only), found "
                "\"1a3\""},
        BadFile{"quote left open", true, "\"000\",\"123\",\"001\",\"000\",\"000\"", "\"000\",\"123",
                "ZELjB.TXT line 2: expected the VA key string of answer 1 with "
                "a closing quote, found \"\"123\""},
        BadFile{"one value too many before a header", true, "K2 NORMS VA", "\"9\"\r\nK2 NORMS VA",
                "ZELjB.TXT line 30: expected a norm count 0-100 (VA, norm group 1, gender group "
                "1), found \"VA norm group 1 gender group 1\""},
        BadFile{"extra value on the line before a header", true, "\"000\"\r\nK2 NORMS VA",
                "\"000\", 7\r\nK2 NORMS VA",
                "ZELjB.TXT line 27: expected the end of the line before the norms header of VA, "
                "found \"7\""},
        BadFile{"percentile floor above 100", true, "\r\n0,0,0,0,0,0,0\r\n",
                "\r\n0,0,0,101,0,0,0\r\n",
                "ZELjB.TXT line 253: expected a percentile floor 0-100 (VA, 3 admissions), found "
                "\"101\""},
        BadFile{"admission scale 14", true, "3,31,1", "14,31,1",
                "ZELjB.TXT line 267: expected a scale 1-13 (admission item 1 of 142), found "
                "\"14\""},
        BadFile{"court value index 13", true, "8,3,1", "8,13,1",
                "ZELjB.TXT line 294: expected a court value index 1-12 (court rule 1 of 11), "
                "found \"13\""},
        BadFile{"empty number", true, "8,3,1", "8,,1",
                "ZELjB.TXT line 294: expected a court value index 1-12 (court rule 1 of 11), "
                "found \"\""},
        BadFile{"number too large for the file", true, "K6 NOT USED\r\n0,", "K6 NOT USED\r\n99999,",
                "ZELjB.TXT line 245: expected a number -32768 to 32767 (unused number 1 of 91), "
                "found \"99999\""}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

INSTANTIATE_TEST_SUITE_P(
    ReportTextFile, MalformedFile,
    ::testing::Values(
        BadFile{"lower-case end marker", false, "<END>, 0, \"\"", "<end>, 0, \"\"",
                "ZELRPT.TXT line 18: expected an item number 1-230 or <END> for SA, found "
                "\"<end>\""},
        BadFile{"36 significant items", false, "<END>, 0, \"\"",
                ManySignificantItems(34) + "<END>, 0, \"\"",
                "ZELRPT.TXT line 51: expected <END> after at most 35 significant items of SA, "
                "found \"31\""},
        BadFile{"answer code not a number", false, "31, 1, \"SA", "31, T, \"SA",
                "ZELRPT.TXT line 16: expected an answer code -32768 to 32767 for SA, found "
                "\"T\""},
        BadFile{"scale name past the sanity bound", false, "Test Item Truthfulness",
                std::string(256, 'N'),
                "ZELRPT.TXT line 1: expected the scale name of VA of at most 255 characters, "
                "found \"" +
                    std::string(40, 'N') + "...\" (256 characters)"},
        BadFile{"risk level name past the sanity bound", false, "\"MAXIMUM RISK\"",
                std::string(300, 'R'),
                "ZELRPT.TXT line 14: expected the name of risk level 4 of at most 255 "
                "characters, found \"" +
                    std::string(40, 'R') + "...\" (300 characters)"},
        BadFile{"significant item text past the sanity bound", false,
                "31, 1, \"SA item 31:", "31, 1, \"" + std::string(256, 'S'),
                "ZELRPT.TXT line 16: expected a significant item text for SA of at most 255 "
                "characters, found \"" +
                    std::string(40, 'S') + "...\" (275 characters)"},
        BadFile{"choice text past the sanity bound", false, "\"Item 230 choice 4\"",
                std::string(1000, 'C'),
                "ZELRPT.TXT line 73: expected the text of choice 4 of item 230 of at most 255 "
                "characters, found \"" +
                    std::string(40, 'C') + "...\" (1000 characters)"},
        BadFile{"quoted text followed by more", false, "\"LOW RISK\",", "\"LOW RISK\" x,",
                "ZELRPT.TXT line 14: expected a comma or the end of the line after \"LOW "
                "RISK\", found \"x\""}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// What the scoring and the report define a meaning for loads, however untidy: key
// strings of another length than their item lists, texts longer than their place in the
// report, up to the sanity bound.
TEST(LoadScoringTables, LoadsKeyStringsOfAnyLengthAndTextsUpToTheBound) {
    // VA's answer-1 key becomes "12", shorter than the key strings around it.
    std::string key = ReplaceFirst(KeyFile(), "\"000\",\"123\"", "\"000\",\"12\"");
    // An unquoted key with spaces around the comma; the leading zeros are kept, so it loads as the
    // string "00009".
    key = ReplaceFirst(key, "\"000\" , 000\r\n", "\"000\" , 00009\r\n");
    // VA's keys changed above, the first full set left is SA's.
    key = ReplaceFirst(key, "\"000\",\"123\",\"001\",\"000\",\"000\"",
                       "\"\",\"123\",\"001\",\"000\",\"000\"");
    // 255 characters is exactly the bound, so a name and an item text of that length load
    // unchanged.
    std::string report =
        ReplaceFirst(ReportFile(), "Test Item Truthfulness", std::string(255, 'N'));
    report = ReplaceFirst(report, "31, 1, \"SA item 31: True, with a comma\"",
                          "31, 1, \"" + std::string(255, 'S') + "\"");
    const auto loaded = ParseScoringTables(key, report);
    // The result is tested as a bool here, while other tests call `ok()`.
    ASSERT_TRUE(loaded) << loaded.error().message;
    const ScoringTables& t = loaded.value();
    EXPECT_EQ(t.AnswerKey[1][1], "12");
    EXPECT_EQ(t.AnswerKey[2][4], "00009");
    EXPECT_EQ(t.AnswerKey[3][0], "");
    EXPECT_EQ(t.ScaleNames[1], std::string(255, 'N'));
    EXPECT_EQ(t.SignificantItems[3][0].Text, std::string(255, 'S'));
}

TEST(LoadScoringTables, SkipsAUtf8ByteOrderMarkAtTheStartOfEitherFile) {
    // The three bytes are the UTF-8 byte order mark; each file gets one before its data.
    const auto loaded =
        ParseScoringTables("\xEF\xBB\xBF" + KeyFile(), "\xEF\xBB\xBF" + ReportFile());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded.value().ScaleNames[1], "Test Item Truthfulness");
    EXPECT_EQ(loaded.value().AnswerKey[1][0], "000");
}

TEST(LoadScoringTables, FileEndingEarlyIsAnError) {
    // Cut after the third band of VA's truth corrections.
    auto loaded = ParseScoringTables(FirstLines(KeyFile(), 228), ReportFile());
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message,
              "ZELjB.TXT line 229: expected a truth correction -32768 to 32767 (VA band 4, "
              "scale SA), found the end of the file");

    loaded = ParseScoringTables(KeyFile(), FirstLines(ReportFile(), 72));
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message,
              "ZELRPT.TXT line 73: expected the text of choice 1 of item 230, found the end of "
              "the file");

    // The last line before a missing header lacks its line end.
    std::string keys = FirstLines(KeyFile(), 27);
    keys.resize(keys.size() - 2);
    loaded = ParseScoringTables(keys, ReportFile());
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message,
              "ZELjB.TXT line 27: expected the norms header of VA, found the end of the file");

    loaded = ParseScoringTables("", ReportFile());
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message,
              "ZELjB.TXT line 1: expected the answer key header of VA, found the end of the "
              "file");
}

}  // namespace
}  // namespace zelj::testing
