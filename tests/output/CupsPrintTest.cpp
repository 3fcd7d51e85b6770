// The printer route end to end: a report printed on the system's default printer
// arrives at a real CUPS server, one that this test starts for itself (its own folder,
// its own free port, a queue whose device keeps each job as a file) and stops again.
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "OutputFixture.h"
#include "output/ViewReport.h"
#include "output/printing/ReportText.h"

namespace zelj::testing {
namespace {

// initTestCase skips every test when no daemon is found at this path.
constexpr const char* kCupsd = "/usr/sbin/cupsd";

// The backend of the test queue: each job's document lands in the folder the device
// URI names.
constexpr const char* kCaptureBackend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture to file\"'; exit 0; }\n"
    "dir=\"${DEVICE_URI#capture:}\"\n"
    "if [ $# -ge 6 ]; then cat \"$6\" > \"$dir/job-$1\"; else cat > \"$dir/job-$1\"; fi\n";

// The system picks a free localhost port, which is reported once listening succeeds, and 0
// otherwise. The probe closes when it goes out of scope, so cupsd can bind the port next.
int FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        return 0;
    }
    return probe.serverPort();
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    // Writes the text as UTF-8 and succeeds only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Runs a command to its end; its output on failure.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Output and errors are merged, so the failure text carries both. A run longer than 60
    // seconds, a crash or a non-zero exit counts as failure. Callers test isEmpty() for success.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return program + " failed: " + QString::fromLocal8Bit(process.readAll());
    }
    return {};
}

}  // namespace

// initTestCase builds and starts a private cupsd under scratch_, the print test sends a report
// through it, and cleanupTestCase stops it. QtTest runs them in that order, so the server is kept
// in members they share.
class CupsPrintTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        if (!QFile::exists(kCupsd)) {
            QSKIP("cupsd is not installed (Debian package cups-daemon)");
        }
        QVERIFY(scratch_.isValid());
        const QString root = scratch_.path();
        for (const char* folder : {"etc", "spool", "cache", "state", "log", "out", "lib"}) {
            QVERIFY(QDir(root).mkpath(folder));
        }
        // cupsd runs its backends from ServerBin, which is set to lib below, so the system's CUPS
        // programs are copied there and the capture backend is added beside them. Called with no
        // arguments, the script describes itself. Otherwise it copies the job from its sixth
        // argument or from standard input into job-<id>.
        QVERIFY(Run("cp", {"-a", "/usr/lib/cups/.", root + "/lib/"}).isEmpty());
        QVERIFY(WriteText(root + "/lib/backend/capture", kCaptureBackend));
        // The root must be readable and searchable for the user that runs the backend, and out
        // must be writable by it, because the jobs land there.
        QVERIFY(Run("chmod", {"755", root, root + "/lib/backend/capture"}).isEmpty());
        QVERIFY(Run("chmod", {"777", root + "/out"}).isEmpty());

        port_ = FreePort();
        QVERIFY(port_ > 0);
        // cupsd listens only on localhost at the chosen port, with no web interface, no
        // authentication and every operation allowed, so lpadmin needs no credentials.
        QVERIFY(WriteText(
            root + "/etc/cupsd.conf",
            QStringLiteral("Listen 127.0.0.1:%1\n"
                           "WebInterface No\n"
                           "DefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                           "    Allow all\n  </Limit>\n</Policy>\n")
                .arg(port_)));
        // cupsd refuses to run its jobs as root.
        const bool isRoot = ::geteuid() == 0;
        // All of cupsd's files stay under the scratch folder. As root, jobs run as lp.
        QVERIFY(WriteText(root + "/etc/cups-files.conf",
                          QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\n"
                                         "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/spool\n"
                                         "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nServerBin %1/lib\n%2")
                              .arg(root, isRoot ? "User lp\nGroup lp\n" : "")));
        if (isRoot) {
            // When jobs run as lp, lp must own the folders cupsd writes to during a job.
            for (const char* folder : {"spool", "cache", "state", "log"}) {
                QVERIFY(Run("chown", {"-R", "lp:lp", root + "/" + folder}).isEmpty());
            }
        }

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps cupsd in the foreground, so this QProcess owns it and can stop it. -c and -s
        // name the two configuration files written above.
        cupsd_.start(kCupsd,
                     {"-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"});
        QVERIFY(cupsd_.waitForStarted());
        server_ = QStringLiteral("127.0.0.1:%1").arg(port_);
        // Everything from here, the program's printing included, talks to this server.
        qputenv("CUPS_SERVER", server_.toUtf8());
        // Polls for up to 30 seconds until lpstat -r runs without error against the new server.
        QTRY_VERIFY_WITH_TIMEOUT(Run("lpstat", {"-r"}).isEmpty(), 30000);
        // The queue capture uses the test backend, writes into out, is enabled by -E and uses the
        // raw model. Making it the default lets the report printer, which names no printer, send
        // its jobs there.
        const QString added =
            Run("lpadmin", {"-p", "capture", "-v", "capture:" + root + "/out", "-E", "-m", "raw"});
        QVERIFY2(added.isEmpty(), qPrintable(added));
        QVERIFY(Run("lpadmin", {"-d", "capture"}).isEmpty());
    }

    void AReportPrintedOnTheDefaultPrinterArrivesWithItsText() {
        OutputFixture fixture;
        fixture.state.Clients.CurrentClient = 2;
        ReportPrinter printer(fixture.state);  // the system's default printer
        ViewReport viewer(fixture.state, printer);
        // Client 2's report is loaded first, and its bytes are kept for comparison.
        QVERIFY(viewer.LoadReport());
        std::string report = fixture.ReportBytes();

        const Status printed = printer.Print(report);
        QVERIFY2(printed.ok(), printed.ok() ? "" : printed.error().message.c_str());
        // Printing must leave the report bytes unchanged.
        QVERIFY(fixture.ReportBytes() == report);

        QDir out(scratch_.path() + "/out");
        QTRY_VERIFY_WITH_TIMEOUT(!out.entryList({"job-*"}, QDir::Files).isEmpty(), 30000);
        const QString job = out.filePath(out.entryList({"job-*"}, QDir::Files).front());
        // The backend may still be writing it: wait for a whole PDF.
        QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(job.toStdString()).find("%%EOF") != std::string::npos,
                                 30000);
        const QString text = scratch_.path() + "/job.txt";
        // -layout keeps the report's columns in the text. pdftotext ends each page with a form
        // feed.
        QVERIFY(Run("pdftotext", {"-layout", job, text}).isEmpty());
        const std::string arrived = ReadBytes(text.toStdString());
        QVERIFY(arrived.find("DEMO BRENNAN, KAYLA") != std::string::npos);
        QVERIFY(arrived.find("ZEL-J REPORT") != std::string::npos);
        const auto pages = SplitAtFormFeeds(arrived);
        // Because each page ends in a form feed, the text splits into one piece more than it has
        // pages. The report is split without its last byte, and the page counts must then agree.
        QCOMPARE(pages.size() - 1, SplitAtFormFeeds(report.substr(0, report.size() - 1)).size());
    }

    void cleanupTestCase() {
        // Asks cupsd to stop, and kills it if it has not exited within 10 seconds.
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished();
            }
        }
    }

 private:
    // scratch_ holds the server's whole tree and is removed with the test object. server_ is the
    // host:port string also exported as CUPS_SERVER.
    QTemporaryDir scratch_;
    QProcess cupsd_;
    int port_ = 0;
    QString server_;
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::CupsPrintTest)
#include "CupsPrintTest.moc"
