/*
 * Decides where the program folder lives and fills a per-user one from the installed, read-only
 * data files. FindDefaultProgramFolder chooses between the executable's own folder and a folder
 * under UserDataHome. SeedProgramFolder creates that folder, links shipped subfolders and copies
 * in shipped files it lacks. It also checks each shipped file's SHA-256 against the seed list to
 * find files that changed under a kept copy. The list is read once, updated in memory and
 * rewritten only when it changed; NewerShippedNotice turns the changed names into text for the
 * user.
 */
#include "ProgramFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <system_error>

#include "Sha256.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

constexpr std::string_view kSeedListName = "shipped.lst";

// Which version of a shipped file a copy came from: the SHA-256 of its content, so that a
// package that only touches a file does not count as changing it.
using Fingerprint = std::string;
using SeedList = std::map<std::string, Fingerprint>;

FileError ErrorOf(const std::error_code& ec, const std::filesystem::path& path) {
    return ErrorFromErrno(ec.value(), path);
}

// Turns the 32 digest bytes into 64 lower-case hex digits, high nibble first, so a fingerprint
// fits on one line of the seed list.
Fingerprint FingerprintOf(std::string_view contents) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : Sha256::Of(contents)) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}

// Lines of "fingerprint name". A missing list is an empty one; an unreadable line is
// skipped, and its file then counts as a copy of unknown origin.
SeedList ReadSeedList(const std::filesystem::path& folder) {
    SeedList list;
    const auto text = ReadWholeFile(folder / kSeedListName);
    if (!text) {
        return list;
    }
    std::istringstream lines(text.value());
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first blank, so a name may hold blanks: "ab12 my file.txt" maps "my
        // file.txt" to "ab12". A line that starts with the blank or ends right after it is
        // skipped, and a later line for the same name wins.
        const auto blank = line.find(' ');
        if (blank != std::string::npos && blank > 0 && blank + 1 < line.size()) {
            list[line.substr(blank + 1)] = line.substr(0, blank);
        }
    }
    return list;
}

std::string SeedListText(const SeedList& list) {
    std::string text;
    for (const auto& [name, fingerprint] : list) {
        text += fingerprint + " " + name + "\n";
    }
    return text;
}

Status CreatePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return Success();
    }
    if (folder.has_parent_path()) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        if (ec) {
            return ErrorOf(ec, folder.parent_path());
        }
    }
    std::filesystem::create_directory(folder, ec);
    if (!ec) {
        // owner_all replaces the mode with read, write and search for the owner alone; parents
        // made by create_directories keep the default mode, and a folder that already existed
        // keeps its own.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    if (ec) {
        return ErrorOf(ec, folder);
    }
    return Success();
}

std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder,
                                                            std::error_code& ec) {
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        entries.push_back(*it);
    }
    // directory_entry compares by path, so the report lists names in name order whatever order the
    // file system uses. An iteration error ends the loop with ec set for the caller.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

ProgramFolderPlace FindDefaultProgramFolder(const std::filesystem::path& executableFolder,
                                            const std::filesystem::path& userDataHome) {
    // Example: an executable folder /opt/z/bin gives /opt/z/share/zelj as the shipped folder and
    // userDataHome/zelj as the program folder.
    const auto shipped = executableFolder.parent_path() / "share" / "zelj";
    std::error_code ec;
    if (executableFolder.filename() == "bin" && std::filesystem::is_directory(shipped, ec)) {
        return {userDataHome / "zelj", shipped.lexically_normal()};
    }
    return {executableFolder, std::nullopt};
}

std::filesystem::path RunningExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path UserDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the account's passwd entry, then to "/"; HOME=/home/u
    // gives /home/u/.local/share.
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/";
    }
    return std::filesystem::path(home) / ".local" / "share";
}

Outcome<SeedReport> SeedProgramFolder(const std::filesystem::path& shipped,
                                      const std::filesystem::path& folder) {
    if (auto created = CreatePrivateFolder(folder); !created) {
        return created.error();
    }
    std::error_code ec;
    const auto entries = SortedEntries(shipped, ec);
    if (ec) {
        return ErrorOf(ec, shipped);
    }
    const SeedList before = ReadSeedList(folder);
    SeedList after = before;
    SeedReport report;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        const bool held = FindIgnoringCase(folder, name).has_value();
        if (entry.is_directory(ec)) {
            if (!held) {
                // Shipped folders are linked rather than copied and are kept out of the seed list.
                std::filesystem::create_directory_symlink(entry.path(), folder / name, ec);
                if (ec) {
                    return ErrorOf(ec, folder / name);
                }
            }
            continue;
        }
        if (!entry.is_regular_file(ec)) {
            continue;
        }
        // Held files are read too, because their fingerprint is compared and recorded. An error
        // returns at once: files copied by then stay but are not listed, so the next run treats
        // them as held copies of unknown origin.
        const auto contents = ReadWholeFile(entry.path());
        if (!contents) {
            return contents.error();
        }
        const Fingerprint fingerprint = FingerprintOf(contents.value());
        if (!held) {
            if (auto copied = ReplaceFile(folder / name, contents.value()); !copied) {
                return copied.error();
            }
            report.copied.push_back(name);
        } else if (const auto known = before.find(name);
                   known != before.end() && known->second != fingerprint) {
            report.newerShipped.push_back(name);
        }
        // Recording the current fingerprint, also for reported and unknown files, makes each
        // change reported once.
        after[name] = fingerprint;
    }
    // The list is not rewritten when nothing changed, which is the usual case on a start.
    if (after != before) {
        if (auto written = ReplaceFile(folder / kSeedListName, SeedListText(after)); !written) {
            return written.error();
        }
    }
    return report;
}

std::string NewerShippedNotice(const SeedReport& report, const std::filesystem::path& shipped,
                               const std::filesystem::path& folder) {
    const auto& names = report.newerShipped;
    const bool one = names.size() == 1;
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // {"a"} gives "a", {"a","b"} gives "a and b", {"a","b","c"} gives "a, b and c".
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return (one ? "A newer version of " : "Newer versions of ") + list + (one ? " is" : " are") +
           " installed in " + shipped.string() + ".\n" +
           (one ? "Your copy in " : "Your copies in ") + folder.string() +
           (one ? " is kept; delete it" : " are kept; delete one") +
           " to have the installed version copied there at the next start.";
}

}  // namespace zelj
