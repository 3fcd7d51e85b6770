#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"

namespace zelj {

// The journal of an onscreen test under way, in the program folder, and the ending of the
// copies a damaged one is set aside under ("zelj-test.jnl.refused", "...refused2", ...).
inline constexpr std::string_view kJournalFileName = "zelj-test.jnl";
inline constexpr std::string_view kRefusedJournalSuffix = ".refused";

// Where the programs keep zelj.ini, PSEQ, the data files and the report file when no
// --home names a folder.
//
// Run from a build, the program folder is the executable's own folder, where the build
// puts the data files. An installed program has its executable in <prefix>/bin and the
// shipped data files, read-only, in <prefix>/share/zelj: it is recognised by that
// folder, and each user gets a program folder of their own, <user data home>/zelj,
// seeded from the shipped files.
struct ProgramFolderPlace {
    std::filesystem::path folder;
    // The shipped data files to seed `folder` from; nullopt when run from a build.
    std::optional<std::filesystem::path> shipped;
};

ProgramFolderPlace FindDefaultProgramFolder(const std::filesystem::path& executableFolder,
                                            const std::filesystem::path& userDataHome);

// The folder of the running executable.
std::filesystem::path RunningExecutableFolder();

// $XDG_DATA_HOME when it holds an absolute path, else ~/.local/share: a relative value is
// not a valid setting and is ignored.
std::filesystem::path UserDataHome();

// What seeding a program folder did and found.
struct SeedReport {
    std::vector<std::string> copied;  // shipped files copied in this time
    // Shipped files that changed since the user's copy was made: the copy is kept, and
    // each change is reported once.
    std::vector<std::string> newerShipped;
};

// Creates `folder` when missing (readable by its owner alone: reports name clients) and
// copies in every shipped file it holds no copy of, in any spelling. A shipped folder
// (the spoken prompts) is linked rather than copied. A file the folder already holds is
// never replaced, so the user's settings and a licensee's own data files stay as they
// are. The file "shipped.lst" in `folder` remembers which shipped version each copy
// came from.
Outcome<SeedReport> SeedProgramFolder(const std::filesystem::path& shipped,
                                      const std::filesystem::path& folder);

// The notice for files in SeedReport::newerShipped, one paragraph, lines separated by
// "\n".
std::string NewerShippedNotice(const SeedReport& report, const std::filesystem::path& shipped,
                               const std::filesystem::path& folder);

}  // namespace zelj
