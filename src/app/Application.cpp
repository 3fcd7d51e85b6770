/*
 * Runs one interactive session: only one copy runs per program folder, the folder is readied, the
 * shared state and the main menu are built, the screens and the data drive choice are hung on the
 * menu, then start-up runs and the menu's loop takes over. The state, menu and drive selection
 * live on this stack frame and are captured by reference in the tasks, so they must outlive
 * menu.exec().
 */
#include "Application.h"

#include <QGuiApplication>

#include "ProgramFolderSetUp.h"
#include "ProgramScreens.h"
#include "StartUp.h"
#include "shell/DataDrive.h"
#include "shell/DriveSelectScreen.h"
#include "shell/MainMenu.h"
#include "shell/SingleInstance.h"
#include "ui/AppState.h"
#include "ui/QtUserInterface.h"

namespace zelj {

int RunProgram(const ProgramFolderPlace& place) {
    const std::filesystem::path& programFolder = place.folder;
    SingleInstance instance(programFolder);
    // A second copy asks the first to come to the front and ends with status 0.
    if (!instance.IsFirst()) {
        instance.AskFirstToComeForward();
        return 0;
    }

    QtUserInterface ui(QStringLiteral("Corvelle - Juvenile"));
    if (!SetUpProgramFolder(place, ui)) {
        return 1;
    }
    AppState state(programFolder, ui, SystemToday);
    MainMenu menu(state);
    QObject::connect(&instance, &SingleInstance::ComeForwardRequested, &menu,
                     [&menu] { BringForward(menu); });
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        menu.SetNumLockKey(OpenX11NumLockKey());
    }
    const ProgramScreens screens = TheProgramScreens();
    ConnectScreens(menu, state, screens);

    const auto home = DefaultHomeDataFolder();
    DataDriveSelection drives(
        state,
        [&](const std::filesystem::path& lastTried) {
            // The drive chooser is parented to the menu only once the menu is visible; during
            // start-up it opens without a parent.
            return ChooseDataDrive(state, home, lastTried, menu.isVisible() ? &menu : nullptr);
        },
        home);
    menu.SetSelectDataDriveTask([&] {
        // An answer that ends the program rejects the menu, which ends menu.exec(); any other
        // answer refreshes the client list.
        if (drives.Select(false) == DriveOutcome::ProgramEnds) {
            menu.reject();
            return;
        }
        state.NotifyClientsChanged();
    });

    // A false start-up still ends with status 0.
    if (!StartUp(state, menu, drives, screens)) {
        return 0;
    }
    menu.exec();
    return 0;
}

}  // namespace zelj
