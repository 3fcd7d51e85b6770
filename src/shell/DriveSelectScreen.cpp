/*
 * Lists the places a data disk can be and lets the user pick one. DriveList gathers the removable
 * mounts, the home data folder, the drive in use and the one last tried, dropping empty and
 * repeated paths. The screen shows them, followed by "Other Folder...", which can add any folder.
 * lastDriveIndex_ keeps the last real drive chosen, and ChosenDrive reads that entry's stored
 * path. ChooseDataDrive reads /proc/mounts, runs the screen modally and returns that path when
 * Done is pressed.
 */
#include "DriveSelectScreen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "DataDrive.h"
#include "platform/FileAccess.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

// Counting from the end keeps this right when chosen folders are inserted before the entry, which
// pushes it down and keeps it last.
constexpr int kOtherFolderIndexFromEnd = 1;  // "Other Folder..." is the last entry

// The drive list drDrive. The arrow keys and the wheel only step through the entries, so
// stepping onto "Other Folder..." asks for nothing; choosing it in the opened list, or
// Enter while it shows, asks for the folder. Enter on a drive goes on to Done.
class DriveCombo : public QComboBox {
 public:
    // True while a key or the wheel steps through the entries.
    bool Stepping() const { return stepping_; }

 protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter here is accepted and not passed on, so it opens the folder question instead of
        // reaching Done, the dialog's default button.
        if (enter && currentIndex() == count() - kOtherFolderIndexFromEnd) {
            event->accept();
            emit activated(currentIndex());
            return;
        }
        // The base class emits activated while it steps, so EntryChosen sees the flag set and does
        // not ask for a folder.
        stepping_ = true;
        QComboBox::keyPressEvent(event);
        stepping_ = false;
    }

    void wheelEvent(QWheelEvent* event) override {
        stepping_ = true;
        QComboBox::wheelEvent(event);
        stepping_ = false;
    }

 private:
    bool stepping_ = false;
};

QString DisplayOf(const DriveEntry& entry) {
    return QString::fromStdString(entry.drive.string()) + QStringLiteral("   (") + entry.note +
           QStringLiteral(")");
}

}  // namespace

std::vector<DriveEntry> DriveList(const std::filesystem::path& homeDataFolder,
                                  const std::filesystem::path& inUse,
                                  const std::filesystem::path& lastTried,
                                  std::string_view procMounts) {
    std::vector<DriveEntry> entries;
    // The first note for a path wins: when the home folder is also the drive in use, it stays
    // "folder in your home".
    const auto add = [&entries](const std::filesystem::path& drive, const QString& note) {
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&drive](const DriveEntry& e) { return e.drive == drive; });
        if (!drive.empty() && !listed) {
            entries.push_back({drive, note});
        }
    };
    for (const auto& mount : RemovableMounts(procMounts)) {
        add(mount, QStringLiteral("removable drive"));
    }
    add(homeDataFolder, QStringLiteral("folder in your home"));
    add(inUse, QStringLiteral("drive in use"));
    add(lastTried, QStringLiteral("drive last tried"));
    return entries;
}

DriveSelectScreen::DriveSelectScreen(AppState& state, std::vector<DriveEntry> entries,
                                     const std::filesystem::path& preselected, QWidget* parent)
    : QDialog(parent), state_(state), drives_(new DriveCombo) {
    setObjectName("frmDriveSelect");
    setWindowTitle(QStringLiteral("Select Drive"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    // Drives are folders here, not letters, so the hint about letters is left out.
    auto* prompt = new QLabel(QStringLiteral(" Choose the drive associated with the data disk."));
    layout->addWidget(prompt);
    // The prompt labels the drive list for a screen reader.
    prompt->setBuddy(drives_);

    drives_->setObjectName("drDrive");
    drives_->setMinimumWidth(460);
    for (const auto& entry : entries) {
        drives_->addItem(DisplayOf(entry), QString::fromStdString(entry.drive.string()));
    }
    drives_->addItem(QStringLiteral("Other Folder..."));
    const auto chosen =
        std::find_if(entries.begin(), entries.end(),
                     [&preselected](const DriveEntry& e) { return e.drive == preselected; });
    // A preselected drive that is not listed falls back to the first entry. With no entries, index
    // 0 is "Other Folder..." itself, whose item data is empty, so ChosenDrive gives an empty path.
    lastDriveIndex_ = chosen == entries.end() ? 0 : static_cast<int>(chosen - entries.begin());
    drives_->setCurrentIndex(lastDriveIndex_);
    // activated fires only on a choice or a step, not on setCurrentIndex calls made in code, so
    // restoring an entry below does not call EntryChosen again.
    connect(drives_, &QComboBox::activated, this, &DriveSelectScreen::EntryChosen);
    layout->addWidget(drives_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setObjectName("cmdhelp");
    help->setAutoDefault(true);  // Enter on a focused Help is Help, not Done
    connect(help, &QPushButton::clicked, this, &DriveSelectScreen::ShowHelp);
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName("cmdDone");
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(help);
    buttons->addWidget(done);
    layout->addLayout(buttons);
}

void DriveSelectScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring comes after the base showEvent, when the window's size is known.
    CentreWindow(*this);
    drives_->setFocus(Qt::OtherFocusReason);
}

void DriveSelectScreen::EntryChosen(int index) {
    // A real drive is remembered so that a cancelled folder choice can return to it.
    if (index != drives_->count() - kOtherFolderIndexFromEnd) {
        lastDriveIndex_ = index;
        return;
    }
    // Stepping onto "Other Folder..." leaves lastDriveIndex_ alone, so Done then returns the drive
    // shown before it.
    if (static_cast<const DriveCombo*>(drives_)->Stepping()) {
        return;
    }
    // The folder window starts in the folder that holds the chosen drive.
    const auto folder = state_.Ui.ChooseFolder(
        {"Choose the folder of the data disk", ChosenDrive().parent_path(), ""});
    if (!folder) {
        drives_->setCurrentIndex(lastDriveIndex_);
        return;
    }
    lastDriveIndex_ = index;
    // The folder takes the index of "Other Folder...", which moves down one. With three drives
    // listed, the folder becomes index 3 and "Other Folder..." index 4. Each folder chosen adds
    // another entry.
    drives_->insertItem(index, DisplayOf({*folder, QStringLiteral("folder")}),
                        QString::fromStdString(folder->string()));
    drives_->setCurrentIndex(index);
}

void DriveSelectScreen::ShowHelp() {
    state_.Ui.Show({"", BoxIcon::None, BoxButtons::OK,
                    "Use the dropdown box to select the drive that the data disk or USB\n"
                    "Flash Drive is in. USB drives are usually listed under /media or\n"
                    "/run/media, with the name of the drive."});
}

std::filesystem::path DriveSelectScreen::ChosenDrive() const {
    const QVariant drive = drives_->itemData(lastDriveIndex_);
    // The path was stored as the item's data when the entry was added, so the note shown beside it
    // plays no part.
    return drive.toString().toStdString();
}

std::optional<std::filesystem::path> ChooseDataDrive(AppState& state,
                                                     const std::filesystem::path& homeDataFolder,
                                                     const std::filesystem::path& lastTried,
                                                     QWidget* parent) {
    // When /proc/mounts cannot be read, the list is built from empty text and holds no removable
    // mounts.
    const auto mounts = ReadWholeFile("/proc/mounts");
    DriveSelectScreen screen(
        state,
        DriveList(homeDataFolder, state.Clients.DataDrive, lastTried,
                  mounts ? std::string_view(mounts.value()) : std::string_view()),
        lastTried, parent);
    if (screen.exec() != QDialog::Accepted) {
        return std::nullopt;  // Escape or the close button: no new choice
    }
    // The drive returned is the entry at lastDriveIndex_, not necessarily the entry showing in the
    // list.
    return screen.ChosenDrive();
}

}  // namespace zelj
