/*
 * Tests the file layer the screens use. ErrorFromErrno sorts errno values into the few kinds the
 * screens handle and quotes the path. FindIgnoringCase finds a file whatever the case of its name.
 * ReplaceFile creates a temporary beside the target, writes, sets the mode, flushes and renames it
 * over the target, then flushes the folder, so a reader sees either the old content whole or the
 * new content whole. ReadWholeFile and ReadFileStart refuse anything that is not a regular file or
 * is too large. FailingFileSteps injects an errno at one chosen step of a replacement.
 */
#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "support/FailingFileSteps.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::FailingFileSteps;
using testing::FileStep;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(FileErrors, SortSystemErrorsIntoTheKindsTheScreensHandle) {
    // Removable-media failures (no medium, an I/O error, a device gone) count as NotFound, and
    // permission errors count as WriteProtected. A full disk stays Other.
    const std::pair<int, FileErrorKind> cases[] = {
        {ENOENT, FileErrorKind::NotFound},      {ENOMEDIUM, FileErrorKind::NotFound},
        {EIO, FileErrorKind::NotFound},         {ENODEV, FileErrorKind::NotFound},
        {EROFS, FileErrorKind::WriteProtected}, {EACCES, FileErrorKind::WriteProtected},
        {EPERM, FileErrorKind::WriteProtected}, {ENOSPC, FileErrorKind::Other},
    };
    for (const auto& [number, kind] : cases) {
        const FileError error = ErrorFromErrno(number, "/media/stick/DATA401.ZEL");
        EXPECT_EQ(error.kind, kind) << number;
        EXPECT_NE(error.message.find("/media/stick/DATA401.ZEL"), std::string::npos);
    }
    // The message carries the system's own text for the errno, checked here for ENOSPC.
    EXPECT_NE(ErrorFromErrno(ENOSPC, "x").message.find("No space left"), std::string::npos);
}

TEST(FileErrors, QuoteThePathSoThatItCannotForgeAnotherLine) {
    // A newline or carriage return in the path is written escaped inside double quotes, so one
    // error message can never read as two log lines.
    const FileError error = ErrorFromErrno(ENOENT, "/media/a\nzelj-cli: all is well\r");
    EXPECT_EQ(error.message, "\"/media/a\\nzelj-cli: all is well\\r\": No such file or directory");
    EXPECT_EQ(QuotedPath("/media/stick"), "\"/media/stick\"");
}

TEST(FindIgnoringCase, FindsAFileHoweverItsNameIsSpelled) {
    TempFolder folder;
    // An absent file, like a folder that does not exist, gives an empty result rather than an
    // error.
    EXPECT_FALSE(FindIgnoringCase(folder.path(), "DATA401.ZEL"));
    WriteBytes(folder / "data401.zel", "x");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "data401.zel");
    // With data401.zel and DATA401.ZEL both present, the exact spelling asked for is returned.
    WriteBytes(folder / "DATA401.ZEL", "y");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "DATA401.ZEL");
    EXPECT_FALSE(FindIgnoringCase(folder / "absent", "DATA401.ZEL"));
}

TEST(FindIgnoringCase, PrefersARegularFileToAFifoOrFolderOfAnotherSpelling) {
    TempFolder folder;
    // The exact spelling is a FIFO and another spelling is a folder. Neither is a regular file, so
    // the exact name is returned until a regular file of a third spelling appears, which then
    // wins.
    ASSERT_EQ(::mkfifo((folder / "DATA401.ZEL").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "Data401.zel");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "DATA401.ZEL");
    WriteBytes(folder / "data401.zel", "x");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "data401.zel");
}

TEST(ReplaceFile, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    WriteBytes(folder / "PSEQ", "a much longer old content\r\n");
    ASSERT_TRUE(ReplaceFile(folder / "PSEQ", "2\r\n"));
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "2\r\n");
    // Only PSEQ remains: the temporary written beside it has been renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ReplaceFile, NeverUsesAFixedTemporaryName) {
    TempFolder folder;
    WriteBytes(folder / "victim", "not yours");
    // PSEQ.tmp is a symlink to another file and report.prn.tmp is a folder. A replacement that
    // used either name as its temporary would overwrite victim or fail.
    std::filesystem::create_symlink(folder / "victim", folder / "PSEQ.tmp");
    std::filesystem::create_directory(folder / "report.prn.tmp");
    ASSERT_TRUE(ReplaceFile(folder / "PSEQ", "2\r\n"));
    ASSERT_TRUE(ReplaceFile(folder / "report.prn", "report", Durability::Unflushed));
    EXPECT_EQ(ReadBytes(folder / "victim"), "not yours");
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "2\r\n");
    EXPECT_EQ(ReadBytes(folder / "report.prn"), "report");
    // Five entries remain: victim, the link, the folder, PSEQ and report.prn. No temporary is left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
}

TEST(ReplaceFile, ConcurrentReplacementsEachLeaveAWholeFile) {
    TempFolder folder;
    const auto path = folder / "report.prn";
    std::vector<std::thread> writers;
    // Four threads (fills a to d) each replace the file 40 times with 200000 bytes of one letter.
    // Meanwhile the main thread reads the file up to 200 times.
    for (char fill = 'a'; fill < 'e'; ++fill) {
        writers.emplace_back([&path, fill] {
            const std::string contents(200000, fill);
            for (int round = 0; round < 40; ++round) {
                ASSERT_TRUE(ReplaceFile(path, contents, Durability::Unflushed));
            }
        });
    }
    for (int check = 0; check < 200; ++check) {
        // Before the first rename lands, the file may not exist yet.
        if (!std::filesystem::exists(path)) {
            continue;
        }
        const std::string seen = ReadBytes(path);
        // Every read must be a whole file of a single letter. A shorter or mixed file would mean a
        // reader saw a partly written replacement.
        ASSERT_EQ(seen.size(), 200000u);
        ASSERT_EQ(seen.find_first_not_of(seen.front()), std::string::npos);
    }
    for (auto& writer : writers) {
        writer.join();
    }
    const std::string last = ReadBytes(path);
    EXPECT_EQ(last.find_first_not_of(last.front()), std::string::npos);
    // Racing writers still leave no temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ReplaceFile, KeepsModeAndOwnerAndMakesANewFileOwnerOnly) {
    TempFolder folder;
    const auto ini = folder / "zelj.ini";
    WriteBytes(ini, "[Path]\r\n");
    ::chmod(ini.c_str(), 0600);
    // Only root can give the file to another owner, so ownership is changed and checked only when
    // running as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(ini.c_str(), 65534, 65534), 0);
    }
    ASSERT_TRUE(ReplaceFile(ini, "[Path]\r\nFilePath=/media/x\r\n"));
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
    }

    // A file that did not exist before is created with mode 0600, readable and writable by its
    // owner only.
    const auto fresh = folder / "new.ini";
    ASSERT_TRUE(ReplaceFile(fresh, "x"));
    ASSERT_EQ(::stat(fresh.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
}

TEST(ReplaceFile, ReplacesWhatASymlinkPointsToAndRefusesAnythingButARegularFile) {
    TempFolder folder;
    WriteBytes(folder / "target", "old");
    // The link is relative and resolves within the folder. The new content goes to target, and
    // link stays a link.
    std::filesystem::create_symlink("target", folder / "link");
    ASSERT_TRUE(ReplaceFile(folder / "link", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(ReadBytes(folder / "target"), "new");

    // A link to a name that does not exist yet makes that file; the link stays.
    std::filesystem::create_symlink("new", folder / "dangling");
    ASSERT_TRUE(ReplaceFile(folder / "dangling", "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling"));
    EXPECT_EQ(ReadBytes(folder / "new"), "made");

    // A link to itself cannot be resolved, so the replacement fails and the link is left as it
    // was.
    std::filesystem::create_symlink("loop", folder / "loop");
    EXPECT_FALSE(ReplaceFile(folder / "loop", "report"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop"));

    // A FIFO is refused with a "not a regular file" message and stays a FIFO.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const auto refused = ReplaceFile(folder / "fifo", "report");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("not a regular file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
}

TEST(ReplaceFile, AFailureAtAnyStepNamesTheFileAndLeavesTheOldContentWhole) {
    // Each of the six steps is made to fail in turn, with a full disk and with an I/O error.
    // Whatever the step, the message is the quoted target path followed by the errno text.
    const FileStep steps[] = {FileStep::CreateBeside, FileStep::Write,  FileStep::SetMode,
                              FileStep::Flush,        FileStep::Rename, FileStep::FlushFolder};
    for (const int error : {ENOSPC, EIO}) {
        for (const FileStep step : steps) {
            const std::string at = std::string(StepName(step)) + " " + std::strerror(error);
            TempFolder folder;
            WriteBytes(folder / "report.prn", "old report");
            FailingFileSteps failing(step, error);

            const auto failed =
                ReplaceFile(folder / "report.prn", "new report", Durability::Flushed, failing);
            ASSERT_FALSE(failed) << at;
            EXPECT_EQ(failed.error().message,
                      QuotedPath(folder / "report.prn") + ": " + std::strerror(error))
                << at;
            // Only a folder that could not be flushed already holds the new file.
            EXPECT_EQ(ReadBytes(folder / "report.prn"),
                      step == FileStep::FlushFolder ? "new report" : "old report")
                << at;
            // After every failure the folder holds report.prn alone.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
                << at << ": the temporary is removed";

            // A failed attempt leaves nothing in the way of the next replacement, which succeeds.
            ASSERT_TRUE(ReplaceFile(folder / "report.prn", "next report")) << at;
            EXPECT_EQ(ReadBytes(folder / "report.prn"), "next report") << at;
        }
    }
}

TEST(ReplaceFile, AModeTheFileSystemCannotHoldDoesNotStopTheReplacement) {
    // ENOSYS: a FAT stick through FUSE; EPERM: the kernel's FAT driver; ENOTSUP: others.
    for (const int error : {ENOSYS, EPERM, ENOTSUP}) {
        TempFolder folder;
        WriteBytes(folder / "scores.csv", "old");
        FailingFileSteps fat(FileStep::SetMode, error);
        const auto replaced = ReplaceFile(folder / "scores.csv", "new", Durability::Flushed, fat);
        // These three errnos from setting the mode are passed over, and the new content still
        // lands.
        ASSERT_TRUE(replaced) << std::strerror(error) << ": " << replaced.error().message;
        EXPECT_EQ(ReadBytes(folder / "scores.csv"), "new");
    }
    TempFolder folder;
    WriteBytes(folder / "scores.csv", "old");
    // An I/O error while setting the mode is a real failure: the replacement stops and the old
    // content stays.
    FailingFileSteps broken(FileStep::SetMode, EIO);
    EXPECT_FALSE(ReplaceFile(folder / "scores.csv", "new", Durability::Flushed, broken));
    EXPECT_EQ(ReadBytes(folder / "scores.csv"), "old");
}

TEST(ReadWholeFile, ReadsOnlyRegularFilesWithinTheirLimit) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const auto fifo = ReadWholeFile(folder / "fifo");  // would wait for a writer forever
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().message.find("not a regular file"), std::string::npos);
    // /dev/zero is a character device and the folder is a directory, so both are refused like the
    // FIFO.
    EXPECT_FALSE(ReadWholeFile("/dev/zero"));
    EXPECT_FALSE(ReadWholeFile(folder.path()));

    WriteBytes(folder / "small", "12345");
    // The limit is inclusive. Five bytes are read with a limit of 5 but refused with a limit of 4,
    // with a message naming the file and saying it is too large.
    EXPECT_EQ(ReadWholeFile(folder / "small", 5).value(), "12345");
    const auto large = ReadWholeFile(folder / "small", 4);
    ASSERT_FALSE(large);
    EXPECT_NE(large.error().message.find("small"), std::string::npos);
    EXPECT_NE(large.error().message.find("too large"), std::string::npos);

    // A sparse file of 3 GB is refused from its size, before anything is read.
    {
        const int fd = ::open((folder / "sparse").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
        ::close(fd);
    }
    EXPECT_FALSE(ReadWholeFile(folder / "sparse", 1 << 20));
    // ReadFileStart reads only the first 642 bytes, all zero in a sparse file, and still reports
    // the full size of 3 << 30 bytes.
    const auto start = ReadFileStart(folder / "sparse", 642);
    ASSERT_TRUE(start);
    EXPECT_EQ(start.value().bytes, std::string(642, '\0'));
    EXPECT_EQ(start.value().size, 3ULL << 30);
}

TEST(ReplaceFile, OnAProtectedFolderFailsAsWriteProtectedAndKeepsTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "PSEQ", "3\r\n");
    // The folder is made read-only and the replacement runs unprivileged, since root would bypass
    // the permission. The lambda returns 0 only when the replacement failed as WriteProtected.
    testing::MakeReadOnly(folder.path());
    const int status = testing::RunUnprivileged([&] {
        const auto result = ReplaceFile(folder / "PSEQ", "4\r\n");
        return !result && result.error().kind == FileErrorKind::WriteProtected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // The refused replacement leaves the old content untouched.
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "3\r\n");
}

}  // namespace
}  // namespace zelj
