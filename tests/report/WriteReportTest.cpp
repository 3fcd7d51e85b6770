// Writing the report file: it is replaced only by a whole report, and a run that cannot
// finish says which file or section stopped it.
#include <algorithm>

#include "ReportFixtures.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "report/WriteReport.h"

namespace zelj::testing {
namespace {

using ::testing::HasSubstr;

// Each test gets a fresh folder holding paragraph files, plus the fixture scoring tables and run,
// which a test may change before composing.
class WriteReportTest : public ::testing::Test {
 protected:
    void SetUp() override {
        WriteParagraphFiles(folder.path(), 3);
        run.ScaleResults[1].Percentile = 20;  // the Test Item paragraph comes from "LOW"
    }

    // Lists every folder entry whose name does not start with "ZEL", so after a write the report
    // file should be the only one, and no temporary or partial file may remain.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const auto name = entry.path().filename().string();
            if (name.find("ZEL") != 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    TempFolder folder;
    ScoringTables tables = ReportFixtureTables();
    ScoringRun run = ReportFixtureRun();
};

TEST_F(WriteReportTest, ReplacesTheReportFileWhateverTheCaseOfItsName) {
    WriteBytes(folder / "REPORT.PRN", "old report");
    // An existing report named in upper case is found and reused, while in an empty folder the
    // lower-case name "report.prn" is chosen.
    const auto path = ReportFilePath(folder.path());
    EXPECT_EQ(path, folder / "REPORT.PRN");
    const auto written = WriteReport(run, tables, folder.path(), path);
    ASSERT_TRUE(written.ok()) << written.error().message;
    const auto composed = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(composed.ok());
    EXPECT_EQ(ReadBytes(path), composed.value());
    // WriteReport hands back the exact bytes it wrote, so callers need not read the file again.
    EXPECT_EQ(written.value(), composed.value()) << "the bytes written come back";
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"REPORT.PRN"});
    EXPECT_EQ(ReportFilePath(TempFolder().path()).filename(), "report.prn");
}

TEST_F(WriteReportTest, AMissingParagraphFileLeavesTheOldReport) {
    WriteBytes(folder / "report.prn", "old report");
    // ZELVA.TXT holds the Test Item paragraphs, so composing cannot finish; the error must be
    // NotFound and must name the file.
    std::filesystem::remove(folder / "ZELVA.TXT");
    const auto written = WriteReport(run, tables, folder.path(), folder / "report.prn");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, FileErrorKind::NotFound);
    EXPECT_THAT(written.error().message, HasSubstr("ZELVA.TXT"));
    // A failed write leaves the old bytes in place and adds no stray file beside them.
    EXPECT_EQ(ReadBytes(folder / "report.prn"), "old report");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"report.prn"});
}

TEST_F(WriteReportTest, AParagraphFileWithoutTheSectionNamesIt) {
    // The file has a "MEDIUM-LOW" section but no line that is exactly "LOW", so the lookup fails
    // and the message names both the file and the section.
    WriteBytes(folder / "ZELVA.TXT", "MEDIUM-LOW\r\nsome text\r\nEND\r\n");
    const auto composed = ComposeReport(run, tables, folder.path());
    ASSERT_FALSE(composed.ok());
    EXPECT_THAT(composed.error().message, HasSubstr("ZELVA.TXT has no section \"LOW\""));

    // A section header with no closing END line is reported as a separate error.
    WriteBytes(folder / "ZELVA.TXT", "LOW\r\nsome text\r\n");
    const auto unended = ComposeReport(run, tables, folder.path());
    ASSERT_FALSE(unended.ok());
    EXPECT_THAT(unended.error().message, HasSubstr("ZELVA.TXT ends inside section \"LOW\""));
}

TEST_F(WriteReportTest, ParagraphFilesArePrintedAsWrittenFromTheirSection) {
    // Text before the section is skipped, CR LF and LF both end lines, an empty line is
    // printed as the indent alone, and a file name in another case is found.
    std::filesystem::remove(folder / "ZELVA.TXT");
    // "LOWER" is not taken as the "LOW" header, because a header must match the whole line; the
    // lookup by "ZELVA.TXT" still finds this lower-case file.
    WriteBytes(folder / "zelva.txt",
               "Preamble\nLOWER\r\nnot this\r\nEND\r\nLOW\r\nFirst line.\n\nThird line.\r\nEND\n");
    ParagraphFiles files(folder.path());
    EXPECT_EQ(files.Section("ZELVA.TXT", "LOW"),
              (std::vector<std::string_view>{"First line.", "", "Third line."}));
    const auto composed = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(composed.ok());
    EXPECT_THAT(composed.value(),
                HasSubstr("SCALE SCORE:20\r\n       First line.\r\n       \r\n       Third line."));
}

TEST_F(WriteReportTest, ParagraphFilesMaySpendAByteOrderMarkButNotAnAbsurdLine) {
    // A UTF-8 byte order mark before the first header is skipped, so "LOW" is still seen as a
    // header.
    WriteBytes(folder / "ZELVA.TXT", "\xEF\xBB\xBFLOW\r\nFirst line.\r\nEND\r\n");
    const auto marked = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(marked.ok()) << marked.error().message;
    EXPECT_THAT(marked.value(), HasSubstr("SCALE SCORE:20\r\n       First line.\r\n"));

    WriteBytes(folder / "ZELVA.TXT", "LOW\r\n" + std::string(1000, 'x') + "\r\n" +
                                         std::string(1001, 'y') + "\r\nEND\r\n");
    const auto absurd = ComposeReport(run, tables, folder.path());
    ASSERT_FALSE(absurd.ok());
    EXPECT_THAT(absurd.error().message,
                HasSubstr("ZELVA.TXT line 3 holds 1001 characters; a paragraph line has at most "
                          "1000"));
}

// Texts from the client file and the data files are printed with each control character
// shown as "?": none can break a line or a page, and the report keeps its page count.
TEST_F(WriteReportTest, ControlCharactersFromFilesAreShownAsQuestionMarks) {
    // This clean report is the baseline for the form-feed and newline counts checked at the end.
    WriteBytes(folder / "ZELVA.TXT", "LOW\r\nFirst line..\r\nEND\r\n");
    const auto clean = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(clean.ok());
    run.ClientFacts[ClientFact::ClientName] = "EVIL\r\n\f\fNAME";
    // The length comes from sizeof minus the terminator so that the embedded NUL is kept; building
    // from the pointer alone would stop at the NUL.
    const char name[] = "Test\x00Item\x1b";
    tables.ScaleNames[1] = std::string(name, sizeof name - 1);
    const char paragraphs[] = "LOW\r\nFirst\f line\x00.\r\nEND\r\n";
    WriteBytes(folder / "ZELVA.TXT", std::string(paragraphs, sizeof paragraphs - 1));
    const auto composed = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(composed.ok()) << composed.error().message;
    const std::string& report = composed.value();
    EXPECT_THAT(report, HasSubstr("EVIL????NAME"));
    EXPECT_THAT(report, HasSubstr("First? line?."));
    EXPECT_THAT(report, HasSubstr("Test?Item?"));
    EXPECT_EQ(report.find('\0'), std::string::npos);
    // Equal counts show that no form feed or newline from the texts reached the output, so pages
    // and lines stay as in the clean report.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\f'),
              std::count(clean.value().begin(), clean.value().end(), '\f'));
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'),
              std::count(clean.value().begin(), clean.value().end(), '\n'));
}

TEST_F(WriteReportTest, AFolderThatCannotBeWrittenLeavesTheOldReport) {
    WriteBytes(folder / "report.prn", "old report");
    MakeReadOnly(folder.path());
    // The callback returns 1 only when WriteReport succeeds, so a status of 0 means the write into
    // the read-only folder failed.
    const int status = RunUnprivileged([&] {
        const auto written = WriteReport(run, tables, folder.path(), folder / "report.prn");
        return written.ok() ? 1 : 0;
    });
    // Write access is restored before any check, so the temporary folder can still be removed.
    MakeWritable(folder.path());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(folder / "report.prn"), "old report");
}

// Two compositions of the same run and tables must give identical bytes.
TEST_F(WriteReportTest, SameRunGivesTheSameReport) {
    const auto first = ComposeReport(run, tables, folder.path());
    const auto second = ComposeReport(run, tables, folder.path());
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first.value(), second.value());
}

}  // namespace
}  // namespace zelj::testing
