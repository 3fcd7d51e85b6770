#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/AppState.h"

namespace zelj {

// How a data drive selection ended.
enum class DriveOutcome {
    Accepted,      // a drive was tried successfully and is remembered for the next start
    KeptPrevious,  // the previous drive (reloaded, or never left) stays in use
    ProgramEnds,   // the user gave up, or no drive can be used: the run ends
};

// Select data drive: finds a drive whose client data file can be used, loads the client
// table from it and remembers it in zelj.ini. At start-up the remembered drive is tried
// first and the user is asked only when it fails; from the menu the user chooses at once.
// Every question and message goes through the state's user interface.
class DataDriveSelection {
 public:
    // Shows the drive selection window, preselecting `lastTried`, and returns the drive
    // chosen there; nullopt when the window was left with Escape or its close button.
    using Chooser =
        std::function<std::optional<std::filesystem::path>(const std::filesystem::path& lastTried)>;

    // `homeDataFolder` is the default drive: a folder in the user's home that is created
    // when it is chosen and missing.
    DataDriveSelection(AppState& state, Chooser chooser, std::filesystem::path homeDataFolder);

    DriveOutcome Select(bool atStartUp);

    const std::filesystem::path& HomeDataFolder() const { return homeDataFolder_; }

 private:
    enum class Attempt { Loaded, NotFound, Retry, Abandon };
    Attempt Try(const std::filesystem::path& candidate);
    DriveOutcome ReloadPrevious(const std::filesystem::path& previous);

    AppState& state_;
    Chooser chooser_;
    std::filesystem::path homeDataFolder_;
};

// The mount points of /proc/mounts (given as text) that can hold a removable data disk:
// those under /media, /mnt and /run/media, in the order listed.
std::vector<std::filesystem::path> RemovableMounts(std::string_view procMounts);

// The default data drive: the folder "zelj-data" in the user's home.
std::filesystem::path DefaultHomeDataFolder();

}  // namespace zelj
