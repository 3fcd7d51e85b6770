// The report viewer, Print report by both routes, print selection, print-all and the
// batch rules, on the offscreen platform.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

#include "OutputFixture.h"
#include "output/BatchProgressDialog.h"
#include "output/ExportScores.h"
#include "output/PrintSelected.h"
#include "output/ReportBatch.h"
#include "output/ReportPdf.h"
#include "output/ViewReport.h"
#include "output/printing/BatchFiles.h"
#include "output/printing/ReportText.h"
#include "platform/Cp1252.h"

namespace zelj::testing {
namespace {

// Key clicks go to the active window, so each screen is shown and made active before a test types;
// the QVERIFY records a failure if the window never becomes active.
void ShowAndActivate(QWidget& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

// Presses a button by giving it focus and sending Return, so the keyboard path of each choice is
// what gets exercised.
void Press(QPushButton* choice) {
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Return);
}

int Count(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

// at() throws if the slot is past the end of ClientTable.
std::string NameOfSlot(const OutputFixture& fixture, int slot) {
    return fixture.state.Clients.ClientTable.at(static_cast<std::size_t>(slot))
        .Text(Field::ClientName);
}

// The words of a page, line by line: what a reader of the page sees, whatever the
// margins and the spacing of the columns.
std::vector<std::string> PageWords(const std::string& page) {
    std::vector<std::string> lines;
    for (const auto& line : PieceLines(page)) {
        // simplified trims both ends and turns each run of whitespace into one space, so "  NAME:
        // A " becomes "NAME: A"; blank lines are dropped, so the spacing between lines does not
        // count either.
        const QString words = QString::fromStdString(line).simplified();
        if (!words.isEmpty()) {
            lines.push_back(words.toStdString());
        }
    }
    return lines;
}

}  // namespace

// Each private slot is one test and builds its own OutputFixture, so no test sees another's files,
// printed reports or queued answers.
class ReportOutputTest : public QObject {
    Q_OBJECT

 private slots:
    void TheViewerShowsTheCurrentClientsReportWithItsPageBreaks() {
        OutputFixture fixture;
        fixture.state.Clients.CurrentClient = 2;
        ViewReport viewer(fixture.state, fixture.printer);
        ShowAndActivate(viewer);
        // QTRY_VERIFY keeps the event loop turning until the viewer holds a report, or fails on
        // its timeout.
        QTRY_VERIFY(!viewer.ReportText().empty());
        const std::string report = fixture.ReportBytes();
        QVERIFY(report.find("DEMO BRENNAN, KAYLA") != std::string::npos);
        // The viewer's text is the report file less its last byte.
        QVERIFY(viewer.ReportText() == report.substr(0, report.size() - 1));
        const QString shown = viewer.Text()->toPlainText();
        // The test expects one 80-character rule of U+2500 on screen for each form feed in the
        // file; requiring at least four form feeds keeps the count comparison from passing with
        // none on either side.
        QVERIFY(!shown.contains(QChar('\f')) && !shown.contains(QChar('\r')));
        const QString rule(80, QChar(0x2500));
        QVERIFY(Count(report, '\f') >= 4);
        QCOMPARE(shown.count(rule), Count(report, '\f'));

        // Page Down on a button moves into the report and scrolls it.
        viewer.Choice(ViewReport::Close)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(viewer.Choice(ViewReport::Close), Qt::Key_PageDown);
        QVERIFY(viewer.Text()->hasFocus());
        QVERIFY(viewer.Text()->verticalScrollBar()->value() > 0);

        Press(viewer.Choice(ViewReport::Close));
        QVERIFY(!viewer.isVisible());
        // No message box was raised at any step.
        QVERIFY(fixture.ui.Shown().empty());
    }

    void ThePrinterRouteLeavesTheReportAndThePortRouteAddsALine() {
        OutputFixture fixture;
        fixture.state.Clients.CurrentClient = 3;
        ViewReport viewer(fixture.state, fixture.printer);
        ShowAndActivate(viewer);
        QTRY_VERIFY(!viewer.ReportText().empty());
        const std::string report = fixture.ReportBytes();

        Press(viewer.Choice(ViewReport::PrintReport));
        // The printer route prints from memory: one report recorded, and the report file left byte
        // for byte as it was.
        QCOMPARE(fixture.printed.size(), std::size_t{1});
        QVERIFY(fixture.ReportBytes() == report);
        // job-1.pdf is the name Printers gives the first job, and every PDF file begins with
        // "%PDF".
        QVERIFY(ReadBytes(fixture.root / "job-1.pdf").starts_with("%PDF"));

        const auto port = fixture.UsePortFile();
        Press(viewer.Choice(ViewReport::PrintReport));
        // Once UsePortFile turns the port route on, the report file and the port file both receive
        // the report followed by a form feed and CRLF.
        QVERIFY(fixture.ReportBytes() == report + "\f\r\n");
        QVERIFY(ReadBytes(port) == report + "\f\r\n");
        Press(viewer.Choice(ViewReport::PrintReport));
        // A second print appends another form feed and CRLF to the report file, so the file grows
        // with each print to the port.
        QVERIFY(fixture.ReportBytes() == report + "\f\r\n\f\r\n");
        QVERIFY(viewer.isVisible());
        // Still one recorded report, since RecordingPrinter keeps nothing while DosPortPrinting is
        // set.
        QCOMPARE(fixture.printed.size(), std::size_t{1});
        QVERIFY(fixture.ui.Shown().empty());
    }

    void PrintFailuresNameThePrinterOrThePort() {
        OutputFixture fixture;
        fixture.state.Clients.CurrentClient = 1;
        ViewReport viewer(fixture.state, fixture.printer);
        // LoadReport fills the viewer without showing it, so the print choices can be pressed
        // directly.
        QVERIFY(viewer.LoadReport());
        // With noPrinter the Printers source returns null, and the box that follows is answered in
        // advance with Answer.
        fixture.noPrinter = true;
        fixture.ui.Answer(BoxAnswer::OK);
        Press(viewer.Choice(ViewReport::PrintReport));

        const auto port = fixture.UsePortFile();
        // Removing the port file makes the port route fail; the report file must then stay as it
        // was, with no form feed appended.
        std::filesystem::remove(port);
        const std::string report = fixture.ReportBytes();
        fixture.ui.Answer(BoxAnswer::OK);
        Press(viewer.Choice(ViewReport::PrintReport));
        QVERIFY(fixture.ReportBytes() == report);

        // One box per failed print, both titled "Print Report"; the first is Critical and says
        // there is no printer, the second names the port's path.
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"Print Report", "Print Report"}));
        QCOMPARE(fixture.ui.Shown()[0].icon, BoxIcon::Critical);
        QVERIFY(fixture.ui.Shown()[0].text.find("No printer") != std::string::npos);
        QVERIFY(fixture.ui.Shown()[1].text.find(port.string()) != std::string::npos);
        // The way out is named: the menu choice that switches to the system's printer.
        QVERIFY(fixture.ui.Shown()[1].text.find(
                    "turn off \"Print to DOS port\" in the Options menu") != std::string::npos);
    }

    void AReportThatCannotBeWrittenIsToldAndNothingIsShown() {
        OutputFixture fixture;
        // Without ZELRPT.TXT in the program folder the report cannot be made; showing the viewer
        // then raises one "Client Report" box naming that file and leaves the viewer hidden and
        // empty.
        std::filesystem::remove(fixture.state.ProgramFolder / "ZELRPT.TXT");
        fixture.state.Clients.CurrentClient = 1;
        fixture.ui.Answer(BoxAnswer::OK);
        ViewReport viewer(fixture.state, fixture.printer);
        viewer.show();
        QTRY_COMPARE(Titles(fixture.ui), std::vector<std::string>({"Client Report"}));
        QVERIFY(!viewer.isVisible());
        QVERIFY(fixture.ui.Shown()[0].text.find("ZELRPT.TXT") != std::string::npos);
        QVERIFY(viewer.Text()->toPlainText().isEmpty());
        QVERIFY(fixture.printed.empty());
    }

    void SavedAsPdfTheViewerWritesThePagesOfThePaper() {
        OutputFixture fixture;
        fixture.state.Clients.CurrentClient = 4;
        ViewReport viewer(fixture.state, fixture.printer);
        QVERIFY(viewer.LoadReport());
        // Choose queues the answer to the file dialog; the path has no extension and the saved
        // file is client4.pdf.
        fixture.ui.Choose(fixture.root / "client4");
        Press(viewer.Choice(ViewReport::SaveAsPdf));
        QVERIFY(ReadBytes(fixture.root / "client4.pdf").starts_with("%PDF"));
        // A dialog answered with nullopt stands for a cancelled save: nothing is written, no box
        // is shown, and no queued answer is left over.
        fixture.ui.Choose(std::nullopt);
        Press(viewer.Choice(ViewReport::SaveAsPdf));
        QVERIFY(fixture.ui.Shown().empty());
        QCOMPARE(fixture.ui.PendingAnswers(), std::size_t{0});
    }

    void APdfHoldsTheReportPageByPage() {
        // The test needs poppler's pdftotext on the path and is skipped without it.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        OutputFixture fixture;
        const TempFolder& folder = fixture.root;
        const std::string golden =
            ReadBytes(std::filesystem::path(ZELJ_REPORT_GOLDEN_DIR) / "typical_male.prn");
        // The golden report less its last byte, the same trimming the viewer applies.
        const std::string text = golden.substr(0, golden.size() - 1);
        QVERIFY(SaveReportsAsPdf(fixture.state, folder / "report.pdf", {text},
                                 QPageSize(QPageSize::Letter)));

        QProcess process;
        process.start(pdftotext,
                      {"-layout", QString::fromStdString((folder / "report.pdf").string()),
                       QString::fromStdString((folder / "report.txt").string())});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const auto pdfPages = SplitAtFormFeeds(ReadBytes(folder / "report.txt"));
        // The report is in CP1252 and pdftotext writes UTF-8, so the report is converted before
        // the pages are compared.
        const auto reportPages = SplitAtFormFeeds(Cp1252ToUtf8(text));
        // pdftotext ends every page with a form feed, so its last piece is empty.
        QCOMPARE(pdfPages.size(), reportPages.size() + 1);
        for (std::size_t page = 0; page < reportPages.size(); ++page) {
            // Pages are compared by their words line by line, since -layout keeps the lines of a
            // page but not the exact spacing of its columns.
            QCOMPARE(PageWords(pdfPages[page]), PageWords(reportPages[page]));
        }
    }

    // The PDF is drawn on the paper chosen in "Printer...", or on the system's paper,
    // and says it comes from ZEL-J.
    void APdfIsOnTheChosenOrTheSystemsPaperAndNamesItsAuthor() {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdfinfo.isEmpty()) {
            QSKIP("pdfinfo (poppler-utils) is not installed");
        }
        // With no paper chosen, ReportPaper follows the PAPERSIZE environment variable; a paper
        // chosen in the settings wins over it.
        qputenv("PAPERSIZE", "a4");
        QCOMPARE(ReportPaper({}).id(), QPageSize::A4);
        qputenv("PAPERSIZE", "letter");
        QCOMPARE(ReportPaper({}).id(), QPageSize::Letter);
        QCOMPARE(ReportPaper({.printer = "", .paper = "A4", .copies = 1}).id(), QPageSize::A4);
        // Unset so the variable does not reach the tests that follow.
        qunsetenv("PAPERSIZE");

        OutputFixture fixture;
        TempFolder folder;
        struct Case {
            QPageSize::PageSizeId paper;
            const char* pageSize;
        };
        for (const Case c : {Case{QPageSize::A4, "(A4)"}, Case{QPageSize::Letter, "(letter)"}}) {
            const auto file = folder / "report.pdf";
            std::filesystem::remove(file);
            QVERIFY(SaveReportsAsPdf(fixture.state, file,
                                     {"\r\n  NAME: A\r\n\f\r\n  NAME: A  -2-\r"},
                                     QPageSize(c.paper)));
            struct stat mode {};
            QCOMPARE(::stat(file.c_str(), &mode), 0);
            // The PDF is readable and writable by its owner alone.
            QCOMPARE(mode.st_mode & 0777, 0600u);
            QProcess process;
            process.start(pdfinfo, {QString::fromStdString(file.string())});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            const QString info = QString::fromUtf8(process.readAllStandardOutput());
            QVERIFY2(info.contains(QRegularExpression("Author: +ZEL-J\n")), qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Creator: +ZEL-J\n")), qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Pages: +2\n")), qPrintable(info));
            // pdfinfo follows the page size in points with the paper's name in parentheses, such
            // as "(A4)".
            QVERIFY2(info.contains(c.pageSize), qPrintable(info));
        }
    }

    void PrintSelectedWritesAllFirstThenPrintsInSlotOrder() {
        OutputFixture fixture;
        PrintSelected screen(fixture.state, fixture.printer);
        ShowAndActivate(screen);
        QListWidget* list = screen.ClientList();
        // The demonstration disk holds eight clients, one row each.
        QCOMPARE(list->count(), 8);
        // Row 4 shows slot 5, as its number, a dash and the client name.
        QCOMPARE(list->item(4)->text().toStdString(), "5-" + NameOfSlot(fixture, 5));
        QVERIFY(screen.ClientFrameLit());
        QVERIFY(screen.Choice(PrintSelected::PrintSelectedReports)->isEnabled());
        // Slot 5 chosen first, then slot 2, by keyboard.
        for (int i = 0; i < 4; ++i) {
            // From the first row, four Downs reach row 4 (slot 5) and Space selects it; three Ups
            // then reach row 1 (slot 2).
            QTest::keyClick(list, Qt::Key_Down);
        }
        QTest::keyClick(list, Qt::Key_Space);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(list, Qt::Key_Up);
        }
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->selectedItems().size(), 2);

        Press(screen.Choice(PrintSelected::PrintSelectedReports));
        QVERIFY(!screen.isVisible());
        QCOMPARE(fixture.printed.size(), std::size_t{2});
        const auto& folder = fixture.state.ProgramFolder;
        // Copies are numbered in print order, 1 and 2, not by slot, and each matches what the
        // printer was given.
        QVERIFY(fixture.printed[0] == ReadBytes(BatchCopyPath(folder, 1)));
        QVERIFY(fixture.printed[1] == ReadBytes(BatchCopyPath(folder, 2)));
        // Slot 2 prints before slot 5 although slot 5 was chosen first: the batch goes in slot
        // order, not in the order of choosing.
        QCOMPARE(ReportName(fixture.printed[0]), std::string("DEMO BRENNAN, KAYLA"));
        QCOMPARE(ReportName(fixture.printed[1]), std::string("DEMO LEE-HOLT, DANA"));
        QVERIFY(!std::filesystem::exists(BatchCopyPath(folder, 3)));
        // The client current at the end is slot 5, the last one printed.
        QCOMPARE(fixture.state.Clients.CurrentClient, 5);
        QVERIFY(fixture.ui.Shown().empty());
    }

    void PrintSelectedWithNothingSelectedPrintsNothing() {
        OutputFixture fixture;
        PrintSelected screen(fixture.state, fixture.printer);
        ShowAndActivate(screen);
        Press(screen.Choice(PrintSelected::PrintSelectedReports));
        QVERIFY(!screen.isVisible());
        QVERIFY(fixture.printed.empty());
        // With no selection the screen closes without writing even the first copy.
        QVERIFY(!std::filesystem::exists(BatchCopyPath(fixture.state.ProgramFolder, 1)));
    }

    void PrintAllPrintsEveryClientInSlotOrderAndEndsAtTheFirst() {
        OutputFixture fixture;
        // Slot 6 is made current first, so the check below shows the batch leaves the first client
        // current whatever came before.
        fixture.state.Clients.CurrentClient = 6;
        PrintAllReports(fixture.state, fixture.printer, nullptr);
        QCOMPARE(fixture.printed.size(), std::size_t{8});
        for (int slot = 1; slot <= 8; ++slot) {
            const auto& report = fixture.printed[static_cast<std::size_t>(slot - 1)];
            QVERIFY(report == ReadBytes(BatchCopyPath(fixture.state.ProgramFolder, slot)));
            QVERIFY(!ReportName(report).empty());
        }
        // Slot 3 of the demonstration disk is this client.
        QCOMPARE(ReportName(fixture.printed[2]), std::string("DEMO OKAFOR, JAMAL"));
        QCOMPARE(fixture.state.Clients.CurrentClient, 1);
        QVERIFY(fixture.ui.Shown().empty());
        // REPORT.PRN ends as the last report, as if each had been written into it; the
        // copies hold client reports and are their owner's alone.
        QVERIFY(fixture.ReportBytes() == fixture.printed.back());
        struct stat copy {};
        QCOMPARE(::stat(BatchCopyPath(fixture.state.ProgramFolder, 8).c_str(), &copy), 0);
        // The last copy is readable and writable by its owner alone.
        QCOMPARE(copy.st_mode & 0777, 0600u);
    }

    // The numbered copies are the batch's record on disk, never its source: a copy
    // changed while the batch prints does not change what is printed, and the next
    // batch overwrites it.
    void ABatchPrintsFromMemoryNotFromItsCopies() {
        OutputFixture fixture;
        const auto& folder = fixture.state.ProgramFolder;
        const std::vector<BatchReport> reports{{1, 1}, {2, 2}};
        // Copy 2 is overwritten before each delivery, so a batch that read its copies back would
        // print "changed" as the second report.
        const auto deliver = [&](const BatchReport&, std::string& report) {
            WriteBytes(BatchCopyPath(folder, 2), "changed");
            return fixture.printer.Print(report);
        };
        const auto result = RunReportBatch(fixture.state, reports, deliver,
                                           [](const QString&, int, int) { return true; });
        QCOMPARE(result.delivered, 2);
        QCOMPARE(fixture.printed.size(), std::size_t{2});
        // The second report printed is still the client's own, and it is also what the report file
        // ends with.
        QCOMPARE(ReportName(fixture.printed[1]), std::string("DEMO BRENNAN, KAYLA"));
        QVERIFY(fixture.printed[1] == fixture.ReportBytes());

        // Copy 1 is spoiled before a second batch; that batch writes it afresh, and it matches
        // printed[2], the first report of the second run.
        WriteBytes(BatchCopyPath(folder, 1), "stale");
        const auto again = RunReportBatch(fixture.state, reports, deliver,
                                          [](const QString&, int, int) { return true; });
        QCOMPARE(again.delivered, 2);
        QVERIFY(ReadBytes(BatchCopyPath(folder, 1)) == fixture.printed[2]);
    }

    void ABatchIsCancelledBetweenReports() {
        OutputFixture fixture;
        const std::vector<BatchReport> reports{{1, 1}, {2, 2}, {3, 3}};
        const auto deliver = [&](const BatchReport&, std::string& report) {
            return fixture.printer.Print(report);
        };
        struct Case {
            const char* cancelAt;
            std::size_t printed;
            bool thirdCopy;
        };
        // Every report is written before any is printed: cancelling at "Writing report 3 of 3"
        // prints nothing and leaves no copy 3, while cancelling at "Printing report 2 of 3" prints
        // one report with all three copies on disk.
        for (const Case c :
             {Case{"Writing report 3 of 3", 0, false}, Case{"Printing report 2 of 3", 1, true}}) {
            // The same fixture serves both cases, so the recorded reports and copy 3 are cleared
            // first.
            fixture.printed.clear();
            std::filesystem::remove(BatchCopyPath(fixture.state.ProgramFolder, 3));
            const auto result = RunReportBatch(
                fixture.state, reports, deliver,
                [&](const QString& step, int, int) { return step != QString(c.cancelAt); });
            QVERIFY(result.cancelled);
            QVERIFY(!result.failure);
            QCOMPARE(fixture.printed.size(), c.printed);
            QCOMPARE(result.delivered, static_cast<int>(c.printed));
            QCOMPARE(std::filesystem::exists(BatchCopyPath(fixture.state.ProgramFolder, 3)),
                     c.thirdCopy);
        }

        // The progress dialog's Cancel is what stops it on screen.
        BatchProgressDialog progress(QStringLiteral("Print All Reports"), nullptr);
        QVERIFY(progress.Step(QStringLiteral("Writing report 1 of 3"), 0, 6));
        // Step shows the step in the label with "..." added.
        QCOMPARE(progress.labelText(), QString("Writing report 1 of 3..."));
        progress.cancel();
        // After cancel() the next Step returns false, which is how the dialog's Cancel reaches the
        // batch.
        QVERIFY(!progress.Step(QStringLiteral("Writing report 2 of 3"), 1, 6));
    }

    // A port that drains at 1 KB a second, as a slow printer does: the progress window
    // goes on painting while a report goes out, and its Cancel stops the batch within
    // half a second, in the middle of a report.
    void CancelStopsPrintingToASlowPortWithinHalfASecond() {
        OutputFixture fixture;
        const auto port = fixture.UsePortFile();
        std::filesystem::remove(port);
        // The port becomes a FIFO, so a write blocks once the pipe is full and stays blocked while
        // the reader is slow.
        QCOMPARE(::mkfifo(port.c_str(), 0600), 0);
        std::atomic<bool> readerDone = false;
        std::thread reader([&] {
            // Opened non-blocking so open does not wait for a writer; the loop takes at most 100
            // bytes every 100 ms, about 1 KB a second.
            const int fd = ::open(port.c_str(), O_RDONLY | O_NONBLOCK);
            ::fcntl(fd, F_SETPIPE_SZ, 4096);  // the smallest pipe: a report never fits
            char chunk[100];
            while (!readerDone) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                [[maybe_unused]] const ssize_t taken = ::read(fd, chunk, sizeof chunk);
            }
            ::close(fd);
        });

        // Once the first report is going out, the window is watched for a second: it
        // must take its timer's ticks all along, then Cancel is pressed.
        int ticksWhilePrinting = 0;
        QString stepAtCancel;
        std::optional<std::chrono::steady_clock::time_point> printingSince;
        std::chrono::steady_clock::time_point cancelledAt;
        QTimer watch;
        // On each tick, a visible and uncancelled progress dialog showing a Printing step starts
        // the clock on its first sighting and adds a tick; once more than a second has passed, its
        // label is kept, the time noted, and Cancel pressed.
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<BatchProgressDialog*>(window);
                if (progress == nullptr || !progress->isVisible() || progress->wasCanceled() ||
                    !progress->labelText().startsWith("Printing")) {
                    continue;
                }
                const auto now = std::chrono::steady_clock::now();
                if (!printingSince) {
                    printingSince = now;
                }
                ++ticksWhilePrinting;
                if (now - *printingSince > std::chrono::seconds(1)) {
                    stepAtCancel = progress->labelText();
                    cancelledAt = now;
                    progress->cancel();
                }
            }
        });
        // At 50 ms a tick, a second of printing gives room for about twenty ticks.
        watch.start(50);
        // The answer for the box that reports the cancelled batch.
        fixture.ui.Answer(BoxAnswer::OK);
        PrintAllReports(fixture.state, fixture.printer, nullptr);
        const auto stopped = std::chrono::steady_clock::now();
        // The reader keeps draining until PrintAllReports has returned, then is stopped and
        // joined.
        readerDone = true;
        reader.join();

        // The cancel came in the middle of the first report, not between reports.
        QVERIFY2(stepAtCancel.startsWith("Printing report 1 of 8"), qPrintable(stepAtCancel));
        // At least five ticks in over a second shows the event loop kept running while the port
        // was written.
        QVERIFY2(ticksWhilePrinting >= 5, "the window answered while the port was written");
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(stopped - cancelledAt);
        QVERIFY2(took < std::chrono::milliseconds(500), std::to_string(took.count()).c_str());
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"Print All Reports"}));
        // None of the eight reports counts as printed, since the first was cut off.
        QVERIFY(fixture.ui.Shown()[0].text.starts_with("Cancelled. 0 of 8"));
    }

    void TheScoresExportIsACsvFileTheSupervisorNames() {
        OutputFixture fixture;
        fixture.ui.Choose(fixture.root / "scores");  // ".csv" is added
        fixture.ui.Answer(BoxAnswer::OK);
        // The second export names a file in a folder that does not exist, so it fails with a
        // Critical box instead of the first one's Information box.
        fixture.ui.Choose(fixture.root / "missing" / "scores.csv");
        fixture.ui.Answer(BoxAnswer::OK);
        RunExportScores(fixture.state, nullptr);
        RunExportScores(fixture.state, nullptr);
        const std::string csv = ReadBytes(fixture.root / "scores.csv");
        // The file from the first export has nine line ends for the eight clients.
        QCOMPARE(Count(csv, '\n'), 9);
        // Rows end with CRLF, a name holding a comma is quoted, and each row starts with the
        // client's slot.
        QVERIFY(csv.find("\r\n5,\"DEMO LEE-HOLT, DANA\",") != std::string::npos);
        QCOMPARE(fixture.ui.Shown()[0].icon, BoxIcon::Information);
        QCOMPARE(fixture.ui.Shown()[1].icon, BoxIcon::Critical);
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"Export Scores", "Export Scores"}));
    }

    void ABatchStopsAtTheFirstFailureAndSaysWhichClient() {
        OutputFixture fixture;
        // Removing ZELDG.TXT makes the first report that needs it fail.
        std::filesystem::remove(fixture.state.ProgramFolder / "ZELDG.TXT");
        fixture.ui.Answer(BoxAnswer::OK);
        PrintAllReports(fixture.state, fixture.printer, nullptr);
        QVERIFY(fixture.printed.empty());
        // Reports are written before any is printed, so the batch stops while writing the fourth:
        // copies 1 to 3 exist, copy 4 does not, and nothing was printed.
        QVERIFY(std::filesystem::exists(BatchCopyPath(fixture.state.ProgramFolder, 3)));
        QVERIFY(!std::filesystem::exists(BatchCopyPath(fixture.state.ProgramFolder, 4)));
        QCOMPARE(Titles(fixture.ui), std::vector<std::string>({"Print All Reports"}));
        const std::string text = fixture.ui.Shown()[0].text;
        // The first three clients need no drug paragraph; the fourth does.
        QVERIFY2(text.find("client 4 (DEMO NUÑEZ, SOFÍA)") != std::string::npos, text.c_str());
        QVERIFY(text.find("ZELDG.TXT") != std::string::npos);
        // The box names the client, the missing file and how many reports went out.
        QVERIFY(text.find("0 of 8 reports were printed") != std::string::npos);
    }
};

}  // namespace zelj::testing

// QTEST_MAIN builds the QApplication the widgets need and runs each private slot as one test.
QTEST_MAIN(zelj::testing::ReportOutputTest)
#include "ReportOutputTest.moc"
