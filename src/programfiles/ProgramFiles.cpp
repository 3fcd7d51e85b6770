/*
 * Lists the files the program owns and decides whether a path the user names as an output would
 * overwrite one of them. Files gathers fixed names in the program folder, the scale files named by
 * the report tables, refused journal copies found there, and the client file on the drive when one
 * is set. Replaces compares a target against that list, first by file identity, then by name in
 * the same folder. ReplacedBy also tries the end of a symlink chain.
 */
#include "ProgramFiles.h"

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/FileAccess.h"
#include "questionbank/QuestionBank.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoringTypes.h"
#include "settings/AppSettings.h"
#include "settings/ProgramFolder.h"
#include "store/ClientData.h"
#include "store/ParagraphVariant.h"

namespace zelj {
namespace {

// Device and inode only; unlike FileIdentity, size plays no part.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameExistingFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat aInfo {};
    struct stat bInfo {};
    // A path that cannot be stat'ed never matches, so a file not yet created is caught only by the
    // name checks in Replaces.
    return ::stat(a.c_str(), &aInfo) == 0 && ::stat(b.c_str(), &bInfo) == 0 &&
           SameFile(aInfo, bInfo);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

// The copies a refused journal is set aside under: "<journal>.refused", then
// "<journal>.refused2", "<journal>.refused3", ... in any letter case.
bool IsRefusedJournalName(std::string_view name) {
    const std::string stem = std::string(kJournalFileName) + std::string(kRefusedJournalSuffix);
    // For example "<journal>.refused2": the stem is compared ignoring case, then every remaining
    // character must be a digit; an empty tail passes, so the plain ".refused" copy matches too.
    if (name.size() < stem.size() || !SameIgnoringCase(name.substr(0, stem.size()), stem)) {
        return false;
    }
    for (const char c : name.substr(stem.size())) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

ProgramFiles::ProgramFiles(std::filesystem::path programFolder, std::filesystem::path drive)
    : programFolder_(std::move(programFolder)), drive_(std::move(drive)) {}

std::vector<std::filesystem::path> ProgramFiles::Files() const {
    const std::filesystem::path& home = programFolder_;
    std::vector<std::filesystem::path> files = {
        home / kScoringKeyFileName,    home / kReportTextFileName,
        home / kQuestionBankFileName,  home / kParagraphCounterFileName,
        home / AppSettings::kFileName, home / kJournalFileName,
    };
    for (const std::string_view name : InitReportTables().ScaleFileNames) {
        if (!name.empty()) {
            files.push_back(home / name);
        }
    }
    std::error_code ec;
    // A folder that cannot be listed ends this loop without error, leaving only the fixed names.
    for (auto it = std::filesystem::directory_iterator(home, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (IsRefusedJournalName(it->path().filename().string())) {
            files.push_back(it->path());
        }
    }
    if (!drive_.empty()) {
        files.push_back(drive_ / kClientFileName);
    }
    return files;
}

std::optional<std::filesystem::path> ProgramFiles::Replaces(
    const std::filesystem::path& target) const {
    const std::vector<std::filesystem::path> files = Files();
    for (const auto& file : files) {
        if (SameExistingFile(target, file)) {
            return file;
        }
    }
    const std::string name = target.filename().string();
    for (const auto& file : files) {
        // Catches a program file that does not exist yet, or one spelled in another case, by
        // comparing the names ignoring case and the folders by identity.
        if (SameIgnoringCase(name, file.filename().string()) &&
            SameExistingFile(FolderOf(target), FolderOf(file))) {
            return file;
        }
    }
    // A refused copy not yet on disk is in no list, so its name alone decides, and the target
    // itself is returned.
    if (IsRefusedJournalName(name) && SameExistingFile(FolderOf(target), programFolder_)) {
        return target;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ProgramFiles::ReplacedBy(
    const std::filesystem::path& target) const {
    if (auto replaced = Replaces(target)) {
        return replaced;
    }
    // A symlink's target is what counts; the name it leads to also shows a program file
    // that does not exist yet.
    const auto followed = FollowLinks(target);
    // An equal path means no link; a FollowLinks error, such as a loop, counts as no match.
    if (followed && followed.value() != target) {
        return Replaces(followed.value());
    }
    return std::nullopt;
}

}  // namespace zelj
