#include "Screenshots.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

#include "DataDrive.h"
#include "DialogSamples.h"
#include "DriveSelectScreen.h"
#include "MainMenu.h"
#include "ProgramScreens.h"
#include "administration/AdministrationSamples.h"
#include "platform/ScriptedUserInterface.h"

namespace zelj {
namespace {

constexpr std::array kSampleNames = {
    "ALVAREZ MARCUS", "BECKETT-LANE JAMIE", "CHO DANIEL",  "DUBOIS RENEE",
    "EKWUEME TOBI",   "FARRELL SEAN",       "GARZA LUCIA", "HOLLOWAY KYLE",
};

void FillSampleClients(ClientData& clients, const std::filesystem::path& drive) {
    int slot = 0;
    for (const char* name : kSampleNames) {
        ++slot;
        if (!clients.ClientTable.at(static_cast<std::size_t>(slot))
                 .SetText(Field::ClientName, name)) {
            throw std::logic_error("sample name does not fit the data disk");
        }
    }
    clients.ClientCount = slot;
    clients.CurrentClient = 1;
    clients.DataDrive = drive;
    clients.DataFilePath = drive / kClientFileName;
}

std::unique_ptr<QWidget> SampleMainMenu(AppState& state) {
    auto menu = std::make_unique<MainMenu>(state);
    ConnectScreens(*menu, state, TheProgramScreens());
    state.NamesChanged = true;
    menu->Activate();
    return menu;
}

void Focus(QWidget& screen, QWidget& target) {
    QApplication::setActiveWindow(&screen);
    target.setFocus(Qt::TabFocusReason);
}

}  // namespace

std::vector<ScreenSample> ScreenSamples() {
    std::vector<ScreenSample> samples{
        {"frmMainMenu", SampleMainMenu,
         [](QWidget& screen) {
             auto& menu = static_cast<MainMenu&>(screen);
             Focus(menu, *menu.ClientList());
             menu.ClientList()->setCurrentRow(2);
         }},
        {"frmMainMenu-choice", SampleMainMenu,
         [](QWidget& screen) {
             auto& menu = static_cast<MainMenu&>(screen);
             Focus(menu, *menu.Choice(MainMenu::ExitApplication));
         }},
        {"frmDriveSelect",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             return std::make_unique<DriveSelectScreen>(
                 state,
                 DriveList(DefaultHomeDataFolder(), state.Clients.DataDrive, {},
                           "/dev/sdb1 /media/supervisor/ZELJ-DISK vfat rw 0 0\n"),
                 state.Clients.DataDrive);
         }},
    };
    const auto dialogs = DialogSamples();
    samples.insert(samples.end(), dialogs.begin(), dialogs.end());
    // The onscreen test: language choice, instructions and items in both languages.
    const auto administration = AdministrationSamples();
    samples.insert(samples.end(), administration.begin(), administration.end());
    return samples;
}

int RenderScreenshots(const std::filesystem::path& folder, std::ostream& log) {
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const auto& sample : ScreenSamples()) {
        // Each screen gets a fresh state, so no sample depends on another.
        QTemporaryDir scratch;
        const std::filesystem::path root = scratch.path().toStdString();
        std::filesystem::create_directories(root / "program");
        std::filesystem::create_directories(root / "drive");
        ScriptedUserInterface ui;
        AppState state(root / "program", ui, [] {
            using namespace std::chrono;
            return year_month_day{year{2024}, month{3}, day{15}};
        });
        FillSampleClients(state.Clients, root / "drive");

        const auto screen = sample.make(state);
        screen->show();
        QApplication::processEvents();
        if (sample.pose) {
            sample.pose(*screen);
            QApplication::processEvents();
        }
        const auto file = folder / (sample.name + ".png");
        if (!screen->grab().save(QString::fromStdString(file.string()), "PNG")) {
            throw std::runtime_error("cannot write " + file.string());
        }
        log << file.string() << "\n";
        ++written;
    }
    return written;
}

}  // namespace zelj
