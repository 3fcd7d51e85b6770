#include "DataDrive.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/FileAccess.h"
#include "store/ClientFile.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

constexpr std::array<std::string_view, 3> kRemovableRoots = {"/media/", "/mnt/", "/run/media/"};

bool UnderRemovableRoot(const std::string& path) {
    for (const auto root : kRemovableRoots) {
        if (path.size() > root.size() && path.starts_with(root)) {
            return true;
        }
    }
    return false;
}

// A mount point whose volume is not mounted is an empty folder of the system disk: a
// client file created there would not be on the data disk at all.
bool IsUnmountedMountPoint(const std::filesystem::path& drive) {
    if (!UnderRemovableRoot(drive.lexically_normal().string())) {
        return false;
    }
    struct stat self {};
    struct stat parent {};
    if (::stat(drive.c_str(), &self) != 0 ||
        ::stat(drive.lexically_normal().parent_path().c_str(), &parent) != 0) {
        return false;  // LoadAll reports what is wrong with it
    }
    return self.st_dev == parent.st_dev && !FindIgnoringCase(drive, kClientFileName);
}

std::string DecodeMountPath(std::string_view field) {
    // /proc/mounts writes blanks, tabs, newlines and backslashes as \ooo octal escapes.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits(field.substr(i + 1, 3));
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace

std::vector<std::filesystem::path> RemovableMounts(std::string_view procMounts) {
    std::vector<std::filesystem::path> mounts;
    std::istringstream lines{std::string(procMounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string device;
        std::string mountPoint;
        if (words >> device >> mountPoint) {
            const std::string path = DecodeMountPath(mountPoint);
            if (UnderRemovableRoot(path)) {
                mounts.emplace_back(path);
            }
        }
    }
    return mounts;
}

std::filesystem::path DefaultHomeDataFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / "zelj-data";
}

DataDriveSelection::DataDriveSelection(AppState& state, Chooser chooser,
                                       std::filesystem::path homeDataFolder)
    : state_(state), chooser_(std::move(chooser)), homeDataFolder_(std::move(homeDataFolder)) {}

DriveOutcome DataDriveSelection::Select(bool atStartUp) {
    const std::filesystem::path previous = state_.Clients.DataDrive;
    bool takeRemembered = atStartUp;
    std::filesystem::path candidate;
    for (;;) {
        if (takeRemembered) {
            candidate = state_.Settings.DataDrive(homeDataFolder_.string());
            takeRemembered = false;
            if (candidate.empty()) {
                continue;  // no drive is remembered: the user is asked at once
            }
        } else {
            const auto chosen = chooser_(candidate.empty() ? previous : candidate);
            if (!chosen && !atStartUp) {
                // Left without a choice: the drive in use and its current client stay
                // as they were, not even reloaded.
                return DriveOutcome::KeptPrevious;
            }
            // At start-up there is no drive to keep: the drive that failed is tried
            // again, and the question about it comes again, No to which ends the run.
            candidate = chosen.value_or(candidate);
        }
        Attempt attempt = Try(candidate);
        while (attempt == Attempt::Retry) {
            attempt = Try(candidate);
        }
        if (attempt == Attempt::Loaded) {
            return DriveOutcome::Accepted;
        }
        if (attempt == Attempt::Abandon) {
            // Without a drive there is nothing to work on; from the menu the previous
            // drive was never left.
            return atStartUp ? DriveOutcome::ProgramEnds : DriveOutcome::KeptPrevious;
        }
        const BoxAnswer another =
            state_.Ui.Show({"", BoxIcon::None, BoxButtons::YesNo,
                            "No test information found on drive " + candidate.string() +
                                ", would you like to try another drive?"});
        if (another == BoxAnswer::Yes) {
            continue;
        }
        return atStartUp ? DriveOutcome::ProgramEnds : ReloadPrevious(previous);
    }
}

DataDriveSelection::Attempt DataDriveSelection::Try(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (candidate == homeDataFolder_) {
        std::filesystem::create_directories(candidate, ec);  // a failure shows in LoadAll
    }
    if (candidate.empty() || IsUnmountedMountPoint(candidate)) {
        return Attempt::NotFound;
    }
    // Loading opens the client file for writing, as every save does later, so a
    // protected disk is refused now, while the user is at the drive.
    Outcome<ClientFileContents> loaded = [&] {
        const BusyPointer busy;  // a diskette or a slow stick can take a while
        return LoadAll(state_.Clients, candidate);
    }();
    if (!loaded) {
        const FileError& error = loaded.error();
        switch (error.kind) {
            case FileErrorKind::NotFound:
                return Attempt::NotFound;
            case FileErrorKind::WriteProtected:
                return state_.Ui.Show({"Data Disk Error", BoxIcon::Critical, BoxButtons::OKCancel,
                                       "Data disk write protected!\n\nSet the data disk to "
                                       "writable and replace in drive."}) == BoxAnswer::OK
                           ? Attempt::Retry
                           : Attempt::Abandon;
            case FileErrorKind::ChangedSinceLoaded:  // loading makes no such check
            case FileErrorKind::Other:
                state_.Ui.Show({"", BoxIcon::None, BoxButtons::OK, "Error: " + error.message});
                return Attempt::Abandon;
        }
    }

    if (loaded.value().HoldsMoreThanTable()) {
        state_.Ui.Show({"Data Disk", BoxIcon::Information, BoxButtons::OK,
                        "This data disk holds " + std::to_string(loaded.value().recordsOnDisk) +
                            " clients. The program works with the first " +
                            std::to_string(kMaxClients) +
                            " of them; the others stay on the disk unchanged."});
    }
    if (const auto written = state_.Settings.SetDataDrive(candidate); !written) {
        state_.Ui.Show({"Settings", BoxIcon::Exclamation, BoxButtons::OK,
                        "The data drive could not be remembered for the next start.\n\n" +
                            written.error().message});
    }
    return Attempt::Loaded;
}

DriveOutcome DataDriveSelection::ReloadPrevious(const std::filesystem::path& previous) {
    if (!previous.empty() && LoadAll(state_.Clients, previous)) {
        return DriveOutcome::KeptPrevious;
    }
    state_.Ui.Show({"", BoxIcon::None, BoxButtons::OK,
                    "Reload of original data disk failed, aborting Program"});
    return DriveOutcome::ProgramEnds;
}

}  // namespace zelj
