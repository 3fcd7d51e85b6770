#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/AppState.h"

class QComboBox;

namespace zelj {

// One entry of the drive list.
struct DriveEntry {
    std::filesystem::path drive;
    QString note;  // what kind of drive it is, shown beside the path
};

// The drives the list offers: the drive in use and the last one tried (when they are
// not listed otherwise), the removable volumes of `procMounts`, and the data folder in
// the user's home.
std::vector<DriveEntry> DriveList(const std::filesystem::path& homeDataFolder,
                                  const std::filesystem::path& inUse,
                                  const std::filesystem::path& lastTried,
                                  std::string_view procMounts);

// frmDriveSelect, "Select Drive": the drive list drDrive with the buttons Help and Done.
// "Other Folder..." at the end of the list lets any folder be the data drive.
class DriveSelectScreen : public QDialog {
    Q_OBJECT

 public:
    DriveSelectScreen(AppState& state, std::vector<DriveEntry> entries,
                      const std::filesystem::path& preselected, QWidget* parent = nullptr);

    // The drive chosen in drDrive.
    std::filesystem::path ChosenDrive() const;
    QComboBox* DriveBox() const { return drives_; }

 protected:
    void showEvent(QShowEvent* event) override;

 private:
    void EntryChosen(int index);
    void ShowHelp();

    AppState& state_;
    QComboBox* drives_;
    int lastDriveIndex_ = 0;
};

// Shows the selection window modally and returns the drive chosen there when it is left
// with Done; nullopt when it is left with Escape or its close button.
std::optional<std::filesystem::path> ChooseDataDrive(AppState& state,
                                                     const std::filesystem::path& homeDataFolder,
                                                     const std::filesystem::path& lastTried,
                                                     QWidget* parent);

}  // namespace zelj
