#include "ProgramScreens.h"

#include "administration/AdministerOnscreenTest.h"
#include "administration/SelectEntryMethod.h"
#include "entry/NewEntry.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"
#include "shell/AboutScreen.h"
#include "shell/MainMenu.h"
#include "shell/SupervisorOptions.h"

namespace zelj {
namespace {

// Edit Current Client: identification, then court history, then the answers, each only
// when the screen before was confirmed.
void RunEditCurrentClient(AppState& state, QWidget* parent) {
    {
        ClientInfo info(state, parent);
        info.exec();
    }
    if (!state.ContinueFlow) {
        return;
    }
    state.ContinueFlow = false;
    {
        CourtHistory history(state, parent);
        history.exec();
    }
    if (!state.ContinueFlow) {
        return;
    }
    NewEntry entry(state, parent);
    entry.exec();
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
    const auto wire = [&](MainMenu::ChoiceIndex choice, const ProgramScreens::Screen& screen) {
        if (screen) {
            menu.SetTask(choice, [&menu, &state, screen] { screen(state, &menu); });
        }
    };
    wire(MainMenu::EditCurrentClient, screens.editCurrentClient);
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
