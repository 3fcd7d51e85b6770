/*
 * Fills the program's screens into one ProgramScreens value and hangs them on the main menu.
 * ConnectScreens turns each non-empty slot into a menu task, so an empty slot leaves its choice
 * without a task. The splash and resumeTest slots are not put on the menu; StartUp calls them.
 */
#include "ProgramScreens.h"

#include "administration/AdministerOnscreenTest.h"
#include "administration/ClientChain.h"
#include "administration/SelectEntryMethod.h"
#include "shell/AboutScreen.h"
#include "shell/MainMenu.h"
#include "shell/SupervisorOptions.h"

namespace zelj {
namespace {

// Edit Current Client: identification, then court history, then the answers.
void RunEditCurrentClient(AppState& state, QWidget* parent) {
    RunClientChain(state, EditMode::ExistingClient, parent);
}

}  // namespace

ProgramScreens TheProgramScreens() {
    ProgramScreens screens;
    screens.editCurrentClient = RunEditCurrentClient;
    screens.addNewClient = RunAddNewClient;
    screens.onscreenTest = AdministerOnscreenTest;
    screens.supervisorOptions = RunSupervisorOptions;
    screens.about = ShowAbout;
    screens.splash = ShowSplash;
    screens.resumeTest = ResumeInterruptedTest;
    return screens;
}

void ConnectScreens(MainMenu& menu, AppState& state, const ProgramScreens& screens) {
    // Each task copies the screen function but holds the menu and the state by reference, so both
    // must outlive the menu's tasks.
    const auto wire = [&](MainMenu::ChoiceIndex choice, const ProgramScreens::Screen& screen) {
        if (screen) {
            menu.SetTask(choice, [&menu, &state, screen] { screen(state, &menu); });
        }
    };
    wire(MainMenu::EditCurrentClient, screens.editCurrentClient);
    // Add New Client also receives the onscreen test, copied into the task, so the entry method
    // screen can offer it; an empty test is passed on as it is.
    if (screens.addNewClient) {
        menu.SetTask(MainMenu::AddNewClient,
                     [&menu, &state, add = screens.addNewClient, test = screens.onscreenTest] {
                         add(state, &menu, test);
                     });
    }
    wire(MainMenu::SupervisorOptions, screens.supervisorOptions);
    if (screens.about) {
        menu.SetAboutTask([&menu, &state, about = screens.about] { about(state, &menu); });
    }
}

}  // namespace zelj
