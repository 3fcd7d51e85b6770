/*
 * Tests ProfileFile, which parses settings text, reads sections and keys without regard to case,
 * and sets a key while leaving every other line as it was. Loading and writing are also tested for
 * file modes, a leading byte order mark, a FIFO and an oversized file. AppSettings reads each
 * setting from its own section and key in its folder's file, with rules for booleans, trimmed
 * paths, printer copies and a write-protected folder. sys/stat.h is included for mkfifo.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "settings/ProfileFile.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ProfileFile, ReadsSectionsAndKeysWithoutRegardToCaseAndTrimsValues) {
    // The text mixes a ';' comment line, a blank line, a lower-case section name and blanks around
    // both key and value, all of which Read must see through.
    const auto file = ProfileFile::Parse(
        "; settings\r\n[Options]\r\nSystemDB=c:\\x\r\n\r\n[settings]\r\n"
        "  NUMLOCK =  False  \r\n[Path]\r\nFilePath=/media/stick\r\n");
    EXPECT_EQ(file.Read("Settings", "NumLock"), "False");
    EXPECT_EQ(file.Read("PATH", "filepath"), "/media/stick");
    EXPECT_EQ(file.Read("Options", "SystemDB"), "c:\\x");
    EXPECT_EQ(file.Read("Settings", "PrintDOS"), std::nullopt);
    EXPECT_EQ(file.Read("Missing", "NumLock"), std::nullopt);
    // A key belongs to its own section only.
    EXPECT_EQ(file.Read("Options", "NumLock"), std::nullopt);
}

TEST(ProfileFile, SettingAKeyKeepsEveryOtherLineAsItWas) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    };
    // Each case shows the whole text after Set(section, key, "False"). An LF file gains LF lines,
    // while an empty file starts with CRLF.
    const Case cases[] = {
        {"replaces an existing key, whatever its case",
         "; keep me\r\n[Settings]\r\nnumlock=True\r\nPrintDOS=True\r\n", "Settings", "NumLock",
         "; keep me\r\n[Settings]\r\nNumLock=False\r\nPrintDOS=True\r\n"},
        {"adds a key at the end of its section, before the blank lines",
         "[Settings]\r\nPrintDOS=True\r\n\r\n[Path]\r\nSndPath=c:\r\n", "Settings", "NumLock",
         "[Settings]\r\nPrintDOS=True\r\nNumLock=False\r\n\r\n[Path]\r\nSndPath=c:\r\n"},
        {"adds a missing section at the end", "[Path]\nSndPath=c:\n", "Settings", "NumLock",
         "[Path]\nSndPath=c:\n[Settings]\nNumLock=False\n"},
        {"starts an empty file", "", "Settings", "NumLock", "[Settings]\r\nNumLock=False\r\n"},
    };
    for (const auto& c : cases) {
        auto file = ProfileFile::Parse(c.before);
        file.Set(c.section, c.key, "False");
        EXPECT_EQ(file.Text(), c.after) << c.name;
    }
}

TEST(ProfileFile, ANewSettingsFileIsPrivateAndAnOldOneKeepsItsMode) {
    TempFolder home;
    ASSERT_TRUE(WriteProfileString(home / "zelj.ini", "Security", "SecretCode", "hash"));
    // A newly created file gets owner read and write only, mode 0600.
    EXPECT_EQ(std::filesystem::status(home / "zelj.ini").permissions(),
              std::filesystem::perms(0600));
    // The mode is changed to 0640 so the next write can show that an existing file's mode is kept,
    // not reset to 0600.
    std::filesystem::permissions(home / "zelj.ini", std::filesystem::perms(0640));
    ASSERT_TRUE(WriteProfileString(home / "zelj.ini", "Settings", "NumLock", "False"));
    EXPECT_EQ(std::filesystem::status(home / "zelj.ini").permissions(),
              std::filesystem::perms(0640));
}

TEST(ProfileFile, SkipsAByteOrderMarkAndRefusesWhatIsNoSettingsFile) {
    TempFolder home;
    WriteBytes(home / "zelj.ini", "\xEF\xBB\xBF[Path]\r\nFilePath=/media/usb\r\n");
    EXPECT_EQ(ReadProfileString(home / "zelj.ini", "Path", "FilePath"), "/media/usb");
    // A line ended CR CR LF (a file edited on two systems) keeps no CR in its value.
    EXPECT_EQ(ProfileFile::Parse("[Settings]\r\nNumLock=True\r\r\n").Read("Settings", "NumLock"),
              "True");

    std::filesystem::remove(home / "zelj.ini");
    // A FIFO takes the file's place, and Load must refuse it with "not a regular file".
    ASSERT_EQ(::mkfifo((home / "zelj.ini").c_str(), 0600), 0);
    const auto fifo = ProfileFile::Load(home / "zelj.ini");  // no wait for a writer
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().message.find("not a regular file"), std::string::npos);

    std::filesystem::remove(home / "zelj.ini");
    // 100000 bytes of ';' are all comment, so only the size can make Load refuse it, and the
    // message quotes the path before ": too large".
    WriteBytes(home / "zelj.ini", std::string(100000, ';'));
    const auto large = ProfileFile::Load(home / "zelj.ini");
    ASSERT_FALSE(large);
    EXPECT_NE(large.error().message.find("zelj.ini\": too large"), std::string::npos);
}

TEST(AppSettings, BooleansAreTrueOnlyWhenTheyBeginWithTru) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    // NumLock reads true when the file is absent, but PrintDOS reads false, so each boolean has
    // its own default.
    EXPECT_TRUE(settings.NumLockAlwaysOn()) << "no file at all";
    WriteBytes(settings.FilePath(), "[Path]\r\nSndPath=c:\r\n");
    EXPECT_TRUE(settings.NumLockAlwaysOn()) << "no Settings section";
    // The printing route reads false when absent; a present value reads by the rule.
    EXPECT_FALSE(settings.PrintToDosPort()) << "no Settings section";
    WriteBytes(settings.FilePath(), "[Settings]\r\nPrintDOS=True\r\nNumLock=False\r\n");
    EXPECT_TRUE(settings.PrintToDosPort());
    EXPECT_FALSE(settings.NumLockAlwaysOn());

    // Only a trimmed value starting with the exact letters "Tru" counts as true: "Trumpet" and "
    // True" pass, while "true" and "TRUE" fail.
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"Trumpet", true}, {"true", false}, {"TRUE", false},
        {"False", false}, {"", false},       {"1", false},    {"  True", true},
    };
    for (const auto& [value, expected] : cases) {
        WriteBytes(settings.FilePath(), std::string("[Settings]\r\nNumLock=") + value + "\r\n");
        EXPECT_EQ(settings.NumLockAlwaysOn(), expected) << '"' << value << '"';
    }
}

TEST(AppSettings, WritesBooleansAsTrueAndFalse) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    WriteBytes(settings.FilePath(), "; comment\r\n[Path]\r\nFilePath=/media/usb\r\n");
    // Both writes go into one new [Settings] section appended after the existing lines, with the
    // values spelled True and False.
    ASSERT_TRUE(settings.SetNumLockAlwaysOn(false));
    ASSERT_TRUE(settings.SetPrintToDosPort(true));
    EXPECT_EQ(ReadBytes(settings.FilePath()),
              "; comment\r\n[Path]\r\nFilePath=/media/usb\r\n"
              "[Settings]\r\nNumLock=False\r\nPrintDOS=True\r\n");
    EXPECT_FALSE(settings.NumLockAlwaysOn());
    EXPECT_TRUE(settings.PrintToDosPort());
}

TEST(AppSettings, PathsAreTrimmedAndReadWhole) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    // With no file, SoundFolder returns the fallback it is given.
    EXPECT_EQ(settings.SoundFolder("c:"), "c:");
    const std::string long60(60, 'p');
    // The blank at the 49th character and the 60- and 4000-character paths must come back whole,
    // so values are neither cut at a width nor split at a blank.
    const std::string blankAt49 = std::string(48, 'q') + " tail";
    const std::string sticks = "/media/officer/ZELJ DATA 2026/juvenile-unit-north/clients";
    const std::pair<std::string, std::string> cases[] = {
        {"  /media/usb  ", "/media/usb"},
        {long60, long60},
        {blankAt49, blankAt49},
        {sticks, sticks},
        {" " + std::string(4000, 'r') + " ", std::string(4000, 'r')},
        {"", ""},
    };
    for (const auto& [stored, expected] : cases) {
        ASSERT_TRUE(settings.SetDataDrive(stored));
        EXPECT_EQ(settings.DataDrive("a:"), expected) << stored;
    }
}

TEST(AppSettings, EachSettingIsReadFromItsOwnSectionAndKey) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    EXPECT_EQ(settings.DistributorCode(), "");
    EXPECT_EQ(settings.PrinterPort(), std::nullopt);
    // StoredSecretCode holds nullopt when the key is absent, as opposed to an error.
    EXPECT_EQ(settings.StoredSecretCode().value(), std::nullopt);
    // The same keys in the wrong sections are decoys that must not be taken.
    WriteBytes(settings.FilePath(),
               "[Options]\r\nDistributorCode=x\r\nPrinterPort=/dev/x\r\nNumLock=False\r\n"
               "FilePath=/wrong\r\nSndPath=/wrong\r\nSecretCode=wrong\r\n"
               "[Settings]\r\nDistributorCode= b \r\nPrinterPort=/dev/usb/lp1\r\n"
               "FilePath=/wrong\r\n"
               "[Security]\r\nSecretCode=stored\r\n"
               "[Path]\r\nFilePath=/media/usb\r\nSndPath=/opt/sound\r\nSecretCode=wrong\r\n");
    EXPECT_EQ(settings.DistributorCode(), "b");
    EXPECT_EQ(settings.PrinterPort(), std::filesystem::path("/dev/usb/lp1"));
    // NumLock=False sits only in [Options], so the default true still holds.
    EXPECT_TRUE(settings.NumLockAlwaysOn());
    EXPECT_EQ(settings.DataDrive("a:"), "/media/usb");
    EXPECT_EQ(settings.SoundFolder("c:"), "/opt/sound");
    EXPECT_EQ(settings.StoredSecretCode().value(), std::optional<std::string>("stored"));

    WriteBytes(settings.FilePath(), "[Settings]\r\nPrinterPort=\r\n");
    EXPECT_EQ(settings.PrinterPort(), std::nullopt) << "an empty port is no port";
}

TEST(AppSettings, ThePrinterChoiceReadsBackAndBadCopiesAreOne) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    EXPECT_EQ(settings.Printer(), PrinterSetup{});
    const PrinterSetup chosen{.printer = "Front Desk", .paper = "Letter", .copies = 3};
    ASSERT_TRUE(settings.SetPrinter(chosen));
    EXPECT_EQ(settings.Printer(), chosen);
    // Zero, a negative, non-numeric text, trailing letters and an empty value all read as one
    // copy.
    for (const char* copies : {"0", "-2", "two", "3x", ""}) {
        WriteBytes(settings.FilePath(), std::string("[Settings]\r\nCopies=") + copies + "\r\n");
        EXPECT_EQ(settings.Printer().copies, 1) << '"' << copies << '"';
    }
}

TEST(AppSettings, WritingIntoAProtectedFolderIsWriteProtectedAndChangesNothing) {
    TempFolder folder;
    const AppSettings settings(folder.path());
    WriteBytes(settings.FilePath(), "[Settings]\r\nNumLock=True\r\n");
    testing::MakeReadOnly(folder.path());
    // The lambda reports through the status: 0 only when SetNumLockAlwaysOn fails with the
    // WriteProtected kind.
    const int status = testing::RunUnprivileged([&] {
        const auto result = settings.SetNumLockAlwaysOn(false);
        return !result && result.error().kind == FileErrorKind::WriteProtected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // The refused write leaves the file's bytes exactly as they were.
    EXPECT_EQ(ReadBytes(settings.FilePath()), "[Settings]\r\nNumLock=True\r\n");
}

}  // namespace
}  // namespace zelj
