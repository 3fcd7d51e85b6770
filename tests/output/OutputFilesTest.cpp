// The files the program writes: no front end replaces a program file, the save dialogs
// open where the client data is and suggest a name, client data is created owner-only,
// and a full or pulled disk loses nothing.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QPageSize>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "Commands.h"
#include "OutputFixture.h"
#include "administration/journal/TestJournal.h"
#include "output/ExportScores.h"
#include "output/ReportPdf.h"
#include "output/SaveOutput.h"
#include "output/printing/BatchFiles.h"
#include "platform/FileAccess.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "settings/ProfileFile.h"
#include "store/ClientFile.h"
#include "store/ParagraphVariant.h"

namespace zelj::testing {
namespace {

namespace fs = std::filesystem;

// Letter paper is used for every PDF written here.
const QPageSize kLetter(QPageSize::Letter);

unsigned ModeOf(const fs::path& file) {
    struct stat info {};
    // The mask keeps only the permission bits. The result is 0 when stat fails, for instance on an
    // absent file.
    return ::stat(file.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

std::string BytesOrAbsent(const fs::path& file) {
    std::error_code ec;
    // A missing file reads as "(absent)", so comparing before and after also notices a file that
    // has just been created.
    return fs::exists(file, ec) ? ReadBytes(file) : "(absent)";
}

// One way into the output rule: true when the output was written.
struct FrontEnd {
    const char* name;
    std::function<bool(OutputFixture&, const fs::path&)> write;
};

// Builds the words the command line would receive, with the program folder, the fixture's drive
// and the output path. Report adds client 1. Both output streams are discarded, and the exit code
// is returned, 0 meaning success.
int RunCli(OutputFixture& f, const std::string& command, const fs::path& out) {
    std::vector<std::string> words = {command,
                                      "--home",
                                      f.state.ProgramFolder.string(),
                                      "--drive",
                                      (f.root / "drive").string(),
                                      "--out",
                                      out.string()};
    if (command == "report") {
        words.insert(words.end(), {"--client", "1"});
    }
    std::ostringstream stdOut;
    std::ostringstream stdErr;
    const cli::Arguments args(words);
    return command == "report" ? cli::ReportClient(args, stdOut, stdErr)
                               : cli::ExportScores(args, stdOut, stdErr);
}

const FrontEnd kFrontEnds[] = {
    {"zelj-cli export --out",
     [](OutputFixture& f, const fs::path& out) { return RunCli(f, "export", out) == 0; }},
    {"zelj-cli report --out",
     [](OutputFixture& f, const fs::path& out) { return RunCli(f, "report", out) == 0; }},
    {"Export Scores dialog",
     [](OutputFixture& f, const fs::path& out) {
         // The save dialog returns `out`, and the next box gets OK. An Information box shown last
         // counts as a written export.
         f.ui.Choose(out);
         f.ui.Answer(BoxAnswer::OK);
         RunExportScores(f.state, nullptr);
         return f.ui.Shown().back().icon == BoxIcon::Information;
     }},
    {"Save as PDF dialog",
     [](OutputFixture& f, const fs::path& out) {
         // One page of report text is enough to produce a PDF.
         return SaveReportsAsPdf(f.state, out, {"NAME: TEST\r\n"}, kLetter).ok();
     }},
};

// A target and whether the output rule lets it be written.
struct GuardCase {
    const char* name;
    std::function<fs::path(OutputFixture&)> target;  // prepares the files and names the target
    bool refused;
};

fs::path Program(OutputFixture& f, std::string_view name) {
    return f.state.ProgramFolder / name;
}

// Refused targets are program and client files: existing or absent, in another case, and reached
// through a symlink, a hard link or a linked folder. Only a new file and a symlink to an ordinary
// file may be written.
const GuardCase kGuardCases[] = {
    {"the client file", [](OutputFixture& f) { return f.root / "drive" / "DATA401.ZEL"; }, true},
    {"the client file in lower case",
     [](OutputFixture& f) { return f.root / "drive" / "data401.zel"; }, true},
    {"zelj.ini",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "zelj.ini"), "[Settings]\r\n");
         return Program(f, "zelj.ini");
     },
     true},
    {"the scoring key in another case", [](OutputFixture& f) { return Program(f, "zeljb.txt"); },
     true},
    {"a paragraph file", [](OutputFixture& f) { return Program(f, "ZELVA.TXT"); }, true},
    {"the question bank, absent", [](OutputFixture& f) { return Program(f, "ZELj.db"); }, true},
    {"PSEQ",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "PSEQ"), "2\r\n");
         return Program(f, "PSEQ");
     },
     true},
    {"the test journal",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "zelj-test.jnl"), "journal");
         return Program(f, "zelj-test.jnl");
     },
     true},
    {"the test journal, absent", [](OutputFixture& f) { return Program(f, "zelj-test.jnl"); },
     true},
    {"a refused journal",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "zelj-test.jnl.refused2"), "journal");
         // The journal is created in lower case and named in upper case, so the refusal must not
         // depend on case.
         return Program(f, "ZELJ-TEST.JNL.REFUSED2");
     },
     true},
    {"a symlink to the client file",
     [](OutputFixture& f) {
         // The link exists before any write, so a front end that wrote through it would overwrite
         // DATA401.ZEL.
         fs::create_symlink(f.root / "drive" / "DATA401.ZEL", f.root / "link.csv");
         return f.root / "link.csv";
     },
     true},
    {"a symlink to the absent journal",
     [](OutputFixture& f) {
         fs::create_symlink(Program(f, "zelj-test.jnl"), f.root / "link.pdf");
         return f.root / "link.pdf";
     },
     true},
    {"another name of zelj.ini",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "zelj.ini"), "[Settings]\r\n");
         // The hard link is a second name for the same file, so only the file's identity, not its
         // path, shows that it is zelj.ini.
         fs::create_hard_link(Program(f, "zelj.ini"), f.root / "settings.csv");
         return f.root / "settings.csv";
     },
     true},
    {"PSEQ through a linked folder",
     [](OutputFixture& f) {
         WriteBytes(Program(f, "PSEQ"), "2\r\n");
         // The path goes through a linked folder and still ends at the program's PSEQ.
         fs::create_directory_symlink(f.state.ProgramFolder, f.root / "folder");
         return f.root / "folder" / "PSEQ";
     },
     true},
    {"a new file", [](OutputFixture& f) { return f.root / "out.csv"; }, false},
    {"a symlink to an ordinary file",
     [](OutputFixture& f) {
         WriteBytes(f.root / "plain.csv", "old");
         fs::create_symlink(f.root / "plain.csv", f.root / "link.csv");
         return f.root / "link.csv";
     },
     false},
};

// One write of the program, run again and again: "" when it succeeded, else the message
// the user is given.
struct DiskWrite {
    // Each row is written with run 1, 2 and 3, and most rows use the run so that each write
    // changes the file.
    const char* name;
    bool onDrive;  // the file is on the data drive, else in the program folder
    std::function<fs::path(OutputFixture&)> file;
    std::function<std::string(OutputFixture&, int run)> write;
};

std::string MessageOf(const Status& status) {
    return status ? "" : status.error().message;
}

const DiskWrite kDiskWrites[] = {
    {"client record", true, [](OutputFixture& f) { return f.state.Clients.DataFilePath; },
     [](OutputFixture& f, int run) {
         // The name changes with the run, so every record write differs from the one before.
         f.state.Clients.ClientTable[1].Set(Field::ClientName, "RENAMED " + std::to_string(run));
         return MessageOf(WriteOne(f.state.Clients, 1));
     }},
    {"journal rewrite", false, [](OutputFixture& f) { return JournalPath(f.state.ProgramFolder); },
     [](OutputFixture& f, int run) {
         const auto journal = TestJournal::Create(
             JournalPath(f.state.ProgramFolder),
             {"English", f.state.Clients.DataFilePath, run % 50 + 1, std::string(321, ' ')});
         return journal ? "" : journal.error().message;
     }},
    {"settings", false, [](OutputFixture& f) { return f.state.Settings.FilePath(); },
     [](OutputFixture& f, int run) {
         return MessageOf(WriteProfileString(f.state.Settings.FilePath(), "Settings", "PrinterPort",
                                             "/dev/lp" + std::to_string(run)));
     }},
    {"PSEQ", false, [](OutputFixture& f) { return f.state.ProgramFolder / "PSEQ"; },
     [](OutputFixture& f, int) {
         const auto variant = NextParagraphVariant(f.state.ProgramFolder);
         return variant ? "" : variant.error().message;
     }},
    {"report.prn", false, [](OutputFixture& f) { return ReportFilePath(f.state.ProgramFolder); },
     [](OutputFixture& f, int run) {
         const fs::path& program = f.state.ProgramFolder;
         // run % 8 + 1 picks a different client for each consecutive run: 2, then 3, then 4.
         f.state.Clients.CurrentClient = run % 8 + 1;
         const auto report = ScoreAndReport(program, f.state.Clients,
                                            ReportWriterFor(program, ReportFilePath(program)));
         return report ? std::string() : report.error().message;
     }},
    {"batch copy", false, [](OutputFixture& f) { return BatchCopyPath(f.state.ProgramFolder, 1); },
     [](OutputFixture& f, int run) {
         BatchReportWriter batch(f.state.ProgramFolder);
         const auto report = batch.Write(f.state.Clients, run % 8 + 1, 1);
         return report ? std::string() : report.error().message;
     }},
    {"PDF", true, [](OutputFixture& f) { return f.root / "drive" / "report.pdf"; },
     [](OutputFixture& f, int run) {
         return MessageOf(SaveReportsAsPdf(f.state, f.root / "drive" / "report.pdf",
                                           {"NAME: RUN " + std::to_string(run) + "\r\n"}, kLetter));
     }},
    {"CSV", true, [](OutputFixture& f) { return f.root / "drive" / "scores.csv"; },
     [](OutputFixture& f, int) {
         f.ui.Choose(f.root / "drive" / "scores.csv");
         f.ui.Answer(BoxAnswer::OK);
         RunExportScores(f.state, nullptr);
         const Message& box = f.ui.Shown().back();
         // The export succeeded when the last box shown is an Information box. Otherwise its text
         // is the message.
         return box.icon == BoxIcon::Information ? "" : box.text;
     }},
};

// A small tmpfs in place of a folder, its content carried over; unmounted when done.
class SmallDisk {
 public:
    // The folder is moved aside to <folder>.saved, a 2 MB tmpfs is mounted on a new empty folder
    // of the same name, and the saved content is copied onto it. The program then sees the same
    // files on a disk that can be filled. If mounting fails, the copy lands in a plain folder and
    // mounted() is false.
    explicit SmallDisk(fs::path folder) : folder_(std::move(folder)) {
        const fs::path saved = folder_.string() + ".saved";
        fs::rename(folder_, saved);
        fs::create_directory(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=2m") == 0;
        fs::copy(saved, folder_, fs::copy_options::recursive);
    }
    // After the unmount the folder is the empty one created here. The original files stay in
    // .saved.
    ~SmallDisk() {
        if (mounted_) {
            ::umount(folder_.c_str());
        }
    }
    bool mounted() const { return mounted_; }

    // Takes every byte left.
    void Fill() {
        // Appends 4 KB chunks until write stores nothing, which leaves the disk with less than one
        // chunk free.
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::string chunk(4096, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ::close(fd);
    }
    // Removing the filler gives the space back.
    void Free() { fs::remove(folder_ / "filler"); }

 private:
    fs::path folder_;
    bool mounted_ = false;
};

}  // namespace

class OutputFilesTest : public QObject {
    Q_OBJECT

 private slots:
    void NoFrontEndReplacesAProgramFile() {
        for (const auto& frontEnd : kFrontEnds) {
            for (const auto& guard : kGuardCases) {
                // Every front end meets every target, each pair in a fresh fixture.
                const std::string at = std::string(frontEnd.name) + ", " + guard.name;
                OutputFixture fixture;
                const fs::path target = guard.target(fixture);
                // The Export Scores dialog adds ".csv" to a name without an ending, which
                // takes it away from the program file of that name.
                const bool renamed = std::string(frontEnd.name) == "Export Scores dialog" &&
                                     target.extension().empty();
                const std::string before = BytesOrAbsent(target);
                const bool link = fs::is_symlink(target);

                const bool written = frontEnd.write(fixture, target);
                if (guard.refused) {
                    // A refused target must not be reported as written, unless the dialog renamed
                    // it, and its bytes must stay the same either way.
                    QVERIFY2(written == renamed, at.c_str());
                    QVERIFY2(BytesOrAbsent(target) == before, at.c_str());
                } else {
                    QVERIFY2(written, at.c_str());
                    QVERIFY2(BytesOrAbsent(target) != before, at.c_str());
                }
                // A write through a symlink must change the target's content and leave the link
                // itself in place.
                QVERIFY2(fs::is_symlink(target) == link, (at + ": a link stays a link").c_str());
                // Among the front ends, only the Export Scores dialog's name begins with 'E'. Its
                // refusal box must say that the file is one of the program's own.
                if (guard.refused && !renamed && frontEnd.name[0] == 'E') {
                    QVERIFY2(
                        fixture.ui.Shown().back().text.find("program's own") != std::string::npos,
                        at.c_str());
                }
            }
        }
    }

    void SaveDialogsStartOnTheDataDriveWithTodaysName() {
        OutputFixture fixture;
        // Cancelling both dialogs leaves only the recorded requests to check.
        fixture.ui.Choose(std::nullopt);
        RunExportScores(fixture.state, nullptr);
        fixture.ui.Choose(std::nullopt);
        QVERIFY(!ChoosePdfFile(fixture.state, "Save Report as PDF"));
        const auto& requests = fixture.ui.Requests();
        QCOMPARE(requests.size(), std::size_t{2});
        QCOMPARE(requests[0].startFolder, fixture.root / "drive");
        // Both names end in the day's date and the file type the dialog saves.
        QCOMPARE(requests[0].suggestedName, std::string("ZEL-J scores 2024-03-15.csv"));
        QVERIFY(requests[0].title.find("client names") != std::string::npos);
        QCOMPARE(requests[1].startFolder, fixture.root / "drive");
        QCOMPARE(requests[1].suggestedName, std::string("ZEL-J report 2024-03-15.pdf"));

        // Without a data drive: the documents folder.
        fixture.state.Clients.DataDrive = fixture.root / "pulled";
        fixture.ui.Choose(std::nullopt);
        QVERIFY(!ChoosePdfFile(fixture.state, "Save Report as PDF"));
        // When the drive folder does not exist, the dialog must start somewhere else.
        QVERIFY(fixture.ui.Requests().back().startFolder != fixture.root / "pulled");
    }

    void ClientDataFilesAreCreatedOwnerOnlyAndKeepAnExistingMode() {
        OutputFixture fixture;
        // With the umask at 0, the modes checked below are the ones the program sets itself.
        const ::mode_t umask = ::umask(0);  // the program's own modes, not the umask's
        const fs::path program = fixture.state.ProgramFolder;
        const fs::path drive = fixture.root / "drive";
        fs::create_directories(fixture.root / "fresh");

        ClientData freshDisk;
        // Loading from an empty folder creates DATA401.ZEL there.
        QVERIFY(LoadAll(freshDisk, fixture.root / "fresh"));
        QVERIFY(ScoreAndReport(program, fixture.state.Clients,
                               ReportWriterFor(program, ReportFilePath(program))));
        BatchReportWriter batch(program);
        QVERIFY(batch.Write(fixture.state.Clients, 1, 1));
        QVERIFY(TestJournal::Create(JournalPath(program),
                                    {"English", drive / "DATA401.ZEL", 9, std::string(321, ' ')}));
        QVERIFY(SaveOutput(fixture.state, drive / "scores.csv", "csv"));
        QVERIFY(SaveReportsAsPdf(fixture.state, drive / "report.pdf", {"NAME: TEST\r\n"}, kLetter));
        for (const fs::path& file :
             {fixture.root / "fresh" / "DATA401.ZEL", ReportFilePath(program),
              BatchCopyPath(program, 1), JournalPath(program), drive / "scores.csv",
              drive / "report.pdf"}) {
            // Every file created here must be readable and writable by its owner alone.
            QVERIFY2(ModeOf(file) == 0600, file.c_str());
        }

        ::chmod((drive / "scores.csv").c_str(), 0640);
        // Rewriting an existing file keeps the mode it already had.
        QVERIFY(SaveOutput(fixture.state, drive / "scores.csv", "csv again"));
        QCOMPARE(ModeOf(drive / "scores.csv"), 0640u);
        ::umask(umask);
    }

    void AFullDiskLosesNothingAndTheNextWriteSucceeds() {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs root");
        }
        for (const auto& row : kDiskWrites) {
            OutputFixture fixture;
            // Each row gets its own fixture with both the program folder and the drive on small
            // disks.
            SmallDisk program(fixture.state.ProgramFolder);
            SmallDisk drive(fixture.root / "drive");
            if (!program.mounted() || !drive.mounted()) {
                QSKIP("tmpfs cannot be mounted here");
            }
            // The client data is loaded again from the drive as it now stands on the tmpfs.
            QVERIFY(LoadAll(fixture.state.Clients, fixture.root / "drive"));
            const fs::path file = row.file(fixture);
            QVERIFY2(row.write(fixture, 1).empty(), row.name);
            const std::string before = ReadBytes(file);

            (row.onDrive ? drive : program).Fill();
            const std::string message = row.write(fixture, 2);
            const std::string at = std::string(row.name) + ": " + message;
            // A failed write must name the file and the no-space error, and must leave the earlier
            // content in place.
            QVERIFY2(message.find(file.filename().string()) != std::string::npos, at.c_str());
            QVERIFY2(message.find(std::strerror(ENOSPC)) != std::string::npos, at.c_str());
            QVERIFY2(ReadBytes(file) == before, at.c_str());

            (row.onDrive ? drive : program).Free();
            QVERIFY2(row.write(fixture, 3).empty(), row.name);
            // The CSV row writes the same scores on every run, so only its success is required.
            QVERIFY2(ReadBytes(file) != before || std::string(row.name) == "CSV", row.name);
        }
    }

    void AJournalAppendOnAFullDiskKeepsEveryWholeAnswer() {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs root");
        }
        OutputFixture fixture;
        SmallDisk program(fixture.state.ProgramFolder);
        if (!program.mounted()) {
            QSKIP("tmpfs cannot be mounted here");
        }
        auto journal = TestJournal::Create(
            JournalPath(fixture.state.ProgramFolder),
            {"English", fixture.root / "drive" / "DATA401.ZEL", 9, std::string(321, ' ')});
        QVERIFY(journal);
        auto running = std::move(journal).value();
        program.Fill();
        // appended counts only successful appends, because the loop stops before incrementing once
        // Append fails. Item numbers cycle from 1 to 230.
        int appended = 0;
        Status failed = Success();
        for (; appended < 5000 && (failed = running.Append({appended % 230 + 1, 1})); ++appended) {
        }
        QVERIFY(!failed);
        QVERIFY(failed.error().message.find("zelj-test.jnl") != std::string::npos);
        auto read = ParseJournal(ReadBytes(running.path()));
        QVERIFY(read);
        // The file parses to exactly the answers whose appends succeeded, so the failed append
        // left no partial answer behind.
        QCOMPARE(read.value().answers.size(), static_cast<std::size_t>(appended));

        program.Free();
        QVERIFY(running.Append({1, 2}));
        read = ParseJournal(ReadBytes(running.path()));
        // After space is freed, one more append must still parse as a whole line after the others.
        QVERIFY2(read, "the answer after the full disk follows whole lines");
        QCOMPARE(read.value().answers.size(), static_cast<std::size_t>(appended + 1));
    }

    void APulledDiskLosesNothingAndTheNextWriteSucceeds() {
        for (const auto& row : kDiskWrites) {
            OutputFixture fixture;
            const fs::path file = row.file(fixture);
            QVERIFY2(row.write(fixture, 1).empty(), row.name);
            const std::string before = ReadBytes(file);

            const fs::path folder =
                row.onDrive ? fixture.root / "drive" : fixture.state.ProgramFolder;
            // Renaming the folder makes it vanish the way a removed disk would.
            fs::rename(folder, folder.string() + ".pulled");
            const std::string message = row.write(fixture, 2);
            const std::string at = std::string(row.name) + ": " + message;
            QVERIFY2(message.find(folder.string()) != std::string::npos, at.c_str());
            // The failed write names the missing folder and must not create it again.
            QVERIFY2(!fs::exists(folder), at.c_str());

            fs::rename(folder.string() + ".pulled", folder);
            // Once the folder is back, the file still holds what the first write put there.
            QVERIFY2(ReadBytes(file) == before, at.c_str());
            QVERIFY2(row.write(fixture, 3).empty(), row.name);
        }
    }

    void ExportOverACsvOnAFatStick() {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("fusefat").isEmpty() ||
            QStandardPaths::findExecutable("mkfs.vfat").isEmpty()) {
            QSKIP("needs root, fusefat and mkfs.vfat (packages fusefat, dosfstools)");
        }
        OutputFixture fixture;
        const fs::path image = fixture.root / "fat.img";
        const fs::path stick = fixture.root / "stick";
        fs::create_directory(stick);
        // The test builds a 64 MB FAT32 image and mounts it through FUSE as a stick.
        QCOMPARE(QProcess::execute("truncate", {"-s", "64M", QString::fromStdString(image)}), 0);
        QCOMPARE(QProcess::execute("mkfs.vfat", {"-F", "32", QString::fromStdString(image)}), 0);
        if (QProcess::execute("fusefat", {"-o", "rw+", QString::fromStdString(image),
                                          QString::fromStdString(stick)}) != 0) {
            QSKIP("the FAT image cannot be mounted through FUSE here");
        }
        // The guard unmounts on every way out, including a QCOMPARE that returns early.
        const auto unmount = qScopeGuard([&] {
            QProcess::execute("fusermount", {"-u", QString::fromStdString(stick)});
        });
        WriteBytes(stick / "scores.csv", "old export");

        QCOMPARE(RunCli(fixture, "export", stick / "scores.csv"), 0);
        // The export replaces the old file, which now starts with the CSV header.
        QVERIFY(ReadBytes(stick / "scores.csv").starts_with("slot,name,"));
    }
};

}  // namespace zelj::testing

QTEST_MAIN(zelj::testing::OutputFilesTest)
#include "OutputFilesTest.moc"
