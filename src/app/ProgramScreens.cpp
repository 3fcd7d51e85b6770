#include "ProgramScreens.h"

#include "AboutScreen.h"
#include "MainMenu.h"
#include "SupervisorOptions.h"
#include "administration/AdministerOnscreenTest.h"

namespace zelj {

ProgramScreens TheProgramScreens() {
    ProgramScreens screens;
    screens.supervisorOptions = RunSupervisorOptions;
    screens.about = ShowAbout;
    screens.splash = ShowSplash;
    screens.resumeTest = ResumeInterruptedTest;
    return screens;
}

void ConnectScreens(MainMenu& menu, AppState& state, const ProgramScreens& screens) {
    const auto wire = [&](MainMenu::ChoiceIndex choice, const ProgramScreens::Screen& screen) {
        if (screen) {
            menu.SetTask(choice, [&menu, &state, screen] { screen(state, &menu); });
        }
    };
    wire(MainMenu::EditCurrentClient, screens.editCurrentClient);
    wire(MainMenu::AddNewClient, screens.addNewClient);
    wire(MainMenu::SupervisorOptions, screens.supervisorOptions);
    if (screens.about) {
        menu.SetAboutTask([&menu, &state, about = screens.about] { about(state, &menu); });
    }
}

}  // namespace zelj
