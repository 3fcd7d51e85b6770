#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(FileErrors, SortSystemErrorsIntoTheKindsTheScreensHandle) {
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
    EXPECT_NE(ErrorFromErrno(ENOSPC, "x").message.find("No space left"), std::string::npos);
}

TEST(FindIgnoringCase, FindsAFileHoweverItsNameIsSpelled) {
    TempFolder folder;
    EXPECT_FALSE(FindIgnoringCase(folder.path(), "DATA401.ZEL"));
    WriteBytes(folder / "data401.zel", "x");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "data401.zel");
    WriteBytes(folder / "DATA401.ZEL", "y");
    EXPECT_EQ(FindIgnoringCase(folder.path(), "DATA401.ZEL"), folder / "DATA401.ZEL");
    EXPECT_FALSE(FindIgnoringCase(folder / "absent", "DATA401.ZEL"));
}

TEST(WriteInPlace, ChangesOnlyTheBytesItWrites) {
    TempFolder folder;
    WriteBytes(folder / "f", "0123456789");
    ASSERT_TRUE(WriteInPlace(folder / "f", 3, "abc"));
    EXPECT_EQ(ReadBytes(folder / "f"), "012abc6789");
    ASSERT_TRUE(WriteInPlace(folder / "f", 10, "XY"));
    EXPECT_EQ(ReadBytes(folder / "f"), "012abc6789XY");
    const auto missing = WriteInPlace(folder / "absent", 0, "a");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, FileErrorKind::NotFound);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

TEST(ReplaceFile, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    WriteBytes(folder / "PSEQ", "a much longer old content\r\n");
    ASSERT_TRUE(ReplaceFile(folder / "PSEQ", "2\r\n"));
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "2\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ReplaceFile, OnAProtectedFolderFailsAsWriteProtectedAndKeepsTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "PSEQ", "3\r\n");
    testing::MakeReadOnly(folder.path());
    const int status = testing::RunUnprivileged([&] {
        const auto result = ReplaceFile(folder / "PSEQ", "4\r\n");
        return !result && result.error().kind == FileErrorKind::WriteProtected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(folder / "PSEQ"), "3\r\n");
}

}  // namespace
}  // namespace zelj
