/*
 * Tests how the program chooses and fills its data folder. FindDefaultProgramFolder decides from
 * the executable's folder whether the program is installed. UserDataHome picks the per-user data
 * root from XDG_DATA_HOME or HOME. SeedProgramFolder copies the shipped data files into the user's
 * folder, links the prompt folder, and reports what it copied and which shipped files are newer;
 * NewerShippedNotice turns that report into a message. The tests work inside temporary folders and
 * restore any environment variables they change.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "settings/ProgramFolder.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(DefaultProgramFolder, InstalledOnlyWhenTheExecutableSitsInBinBesideShareZelj) {
    const TempFolder root;
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/zelj");
    fs::create_directories(root / "build/bin");
    fs::create_directories(root / "build/share");
    fs::create_directories(root / "opt/programs");
    fs::create_directories(root / "opt/share/zelj");
    const fs::path dataHome = root / "home/.local/share";

    // usr/bin is a folder named bin with share/zelj beside it. The data folder therefore becomes
    // zelj under the data home, and shipped points at share/zelj.
    const auto installed = FindDefaultProgramFolder(root / "usr/bin", dataHome);
    EXPECT_EQ(installed.folder, dataHome / "zelj");
    EXPECT_EQ(installed.shipped, root / "usr/share/zelj");

    // A build tree, and a copy of the programs in some other folder, keep their own.
    for (const char* folder : {"build/bin", "opt/programs"}) {
        SCOPED_TRACE(folder);
        // build/bin has a share folder but no share/zelj, and opt/programs has share/zelj but is
        // not named bin. Both keep the executable's own folder and have no shipped folder.
        const auto own = FindDefaultProgramFolder(root / folder, dataHome);
        EXPECT_EQ(own.folder, root / folder);
        EXPECT_EQ(own.shipped, std::nullopt);
    }
}

// Sets or removes environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
 public:
    // Saves the current value, or nullopt when the variable is unset, before changing it. Setting
    // the same name twice saves both earlier values.
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }
    // Restores in reverse order, so a name set twice ends with the value it had before the first
    // Set.
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            Apply(it->first, it->second);
        }
    }

 private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        // setenv with overwrite 1 replaces any existing value, and nullopt removes the variable
        // instead.
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(UserDataHome, FollowsAnAbsoluteXdgDataHomeAndIgnoresAnyOtherValue) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    // Only an absolute path is used. An unset, empty or relative XDG_DATA_HOME falls back to
    // HOME/.local/share.
    const Case cases[] = {
        {"/srv/people/ann/data", "/srv/people/ann/data"},
        {std::nullopt, "/home/ann/.local/share"},
        {"", "/home/ann/.local/share"},
        {"relative/data", "/home/ann/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
        // A fresh ScopedEnvironment per case restores HOME and XDG_DATA_HOME at the end of each
        // iteration.
        ScopedEnvironment environment;
        environment.Set("HOME", "/home/ann");
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(UserDataHome(), fs::path(c.expected));
    }
}

// An installed share/zelj with two data files and the folder of spoken prompts.
class SeedFixture : public ::testing::Test {
 protected:
    // The wav file sits deep inside zeljtest, so reading it through the user's folder shows that
    // the whole folder is reachable there.
    SeedFixture() {
        fs::create_directories(shipped_ / "zeljtest/SOUND/English");
        WriteBytes(shipped_ / "ZELjB.TXT", "key version 1\r\n");
        WriteBytes(shipped_ / "ZELRPT.TXT", "report texts\r\n");
        WriteBytes(shipped_ / "zeljtest/SOUND/English/item1.wav", "RIFF");
    }

    // On error it records a failure and returns an empty report, so the checks that follow still
    // run against that empty report.
    SeedReport Seed() {
        auto report = SeedProgramFolder(shipped_, folder_);
        if (!report) {
            ADD_FAILURE() << report.error().message;
            return {};
        }
        return std::move(report).value();
    }

    TempFolder root_;
    const fs::path shipped_ = root_ / "usr/share/zelj";
    const fs::path folder_ = root_ / "home/.local/share/zelj";
};

TEST_F(SeedFixture, FirstUseMakesAPrivateFolderWithCopiesAndLinksTheSpokenPrompts) {
    const SeedReport report = Seed();

    // Copied names come in byte order: the uppercase R of ZELRPT.TXT sorts before the lowercase j
    // of ZELjB.TXT.
    EXPECT_EQ(report.copied, (std::vector<std::string>{"ZELRPT.TXT", "ZELjB.TXT"}));
    EXPECT_TRUE(report.newerShipped.empty());
    EXPECT_EQ(ReadBytes(folder_ / "ZELjB.TXT"), "key version 1\r\n");
    EXPECT_EQ(ReadBytes(folder_ / "ZELRPT.TXT"), "report texts\r\n");
    EXPECT_FALSE(fs::is_symlink(folder_ / "ZELjB.TXT"));
    // Data files become real copies the user may edit, while zeljtest becomes a link that reads
    // through to the shipped wav file.
    EXPECT_TRUE(fs::is_symlink(folder_ / "zeljtest"));
    EXPECT_EQ(ReadBytes(folder_ / "zeljtest/SOUND/English/item1.wav"), "RIFF");
    struct stat info {};
    ASSERT_EQ(::stat(folder_.c_str(), &info), 0);
    // The new folder is private, with read, write and search for the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SeedFixture, LaterStartsKeepTheUsersFilesAndReportANewerShippedOneOnce) {
    Seed();
    WriteBytes(folder_ / "zelj.ini", "[Settings]\r\nNumLock=False\r\n");
    WriteBytes(folder_ / "ZELRPT.TXT", "the licensee's report texts\r\n");

    // With both files already present, nothing is copied, and the user's edited ZELRPT.TXT and own
    // zelj.ini survive.
    const SeedReport again = Seed();
    EXPECT_TRUE(again.copied.empty());
    EXPECT_TRUE(again.newerShipped.empty());
    EXPECT_EQ(ReadBytes(folder_ / "zelj.ini"), "[Settings]\r\nNumLock=False\r\n");
    EXPECT_EQ(ReadBytes(folder_ / "ZELRPT.TXT"), "the licensee's report texts\r\n");

    WriteBytes(shipped_ / "ZELjB.TXT", "key version 2\r\n");
    const SeedReport upgraded = Seed();
    // A changed shipped file is reported but not copied over the user's copy. The start after that
    // reports it no more.
    EXPECT_EQ(upgraded.newerShipped, std::vector<std::string>{"ZELjB.TXT"});
    EXPECT_EQ(ReadBytes(folder_ / "ZELjB.TXT"), "key version 1\r\n");
    EXPECT_TRUE(Seed().newerShipped.empty());

    // Deleting the copy takes the installed version at the next start.
    fs::remove(folder_ / "ZELjB.TXT");
    EXPECT_EQ(Seed().copied, std::vector<std::string>{"ZELjB.TXT"});
    EXPECT_EQ(ReadBytes(folder_ / "ZELjB.TXT"), "key version 2\r\n");
}

TEST_F(SeedFixture, FilesTheUserPutThereFirstInAnySpellingAreNeitherReplacedNorReported) {
    fs::create_directories(folder_);
    // These names differ from the shipped ones only in case, yet they are still taken as the same
    // file and folder.
    WriteBytes(folder_ / "zeljb.txt", "licensed key\r\n");
    fs::create_directories(folder_ / "ZELJTEST");

    const SeedReport report = Seed();
    // Only ZELRPT.TXT is copied. Nothing appears under the shipped spellings, and the user's
    // zeljb.txt keeps its bytes.
    EXPECT_EQ(report.copied, std::vector<std::string>{"ZELRPT.TXT"});
    EXPECT_FALSE(fs::exists(folder_ / "ZELjB.TXT"));
    EXPECT_FALSE(fs::exists(folder_ / "zeljtest"));
    EXPECT_EQ(ReadBytes(folder_ / "zeljb.txt"), "licensed key\r\n");

    WriteBytes(shipped_ / "ZELjB.TXT", "key version 2\r\n");
    // A later change to the shipped ZELjB.TXT is still reported, under its shipped name.
    EXPECT_EQ(Seed().newerShipped, std::vector<std::string>{"ZELjB.TXT"});
}

TEST_F(SeedFixture, AFolderThatCannotBeMadeOrAMissingInstallationIsAnError) {
    fs::create_directories(root_ / "home/.local");
    // A file standing where the share folder belongs makes the data folder impossible to create,
    // and the error names that path.
    WriteBytes(root_ / "home/.local/share", "a file where a folder belongs");
    const auto blocked = SeedProgramFolder(shipped_, folder_);
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().message.find(".local/share"), std::string::npos)
        << blocked.error().message;

    // A shipped folder that does not exist gives NotFound, and the message names it.
    const auto missing = SeedProgramFolder(root_ / "nowhere", root_ / "elsewhere/zelj");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, FileErrorKind::NotFound);
    EXPECT_NE(missing.error().message.find("nowhere"), std::string::npos);
}

TEST(NewerShippedNotice, NamesTheFilesAndTheWayToTakeTheInstalledVersion) {
    // One file is worded in the singular. Several are joined with commas and a final "and", and
    // the wording turns plural.
    EXPECT_EQ(NewerShippedNotice({.copied = {}, .newerShipped = {"ZELjB.TXT"}}, "/usr/share/zelj",
                                 "/h/zelj"),
              "A newer version of ZELjB.TXT is installed in /usr/share/zelj.\n"
              "Your copy in /h/zelj is kept; delete it to have the installed version copied "
              "there at the next start.");
    EXPECT_EQ(
        NewerShippedNotice({.copied = {}, .newerShipped = {"A.TXT", "B.TXT", "C.TXT"}}, "/s", "/h"),
        "Newer versions of A.TXT, B.TXT and C.TXT are installed in /s.\n"
        "Your copies in /h are kept; delete one to have the installed version copied "
        "there at the next start.");
}

}  // namespace
}  // namespace zelj
