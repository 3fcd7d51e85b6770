#pragma once

#include <functional>

#include "administration/OnscreenTest.h"
#include "ui/AppState.h"

class QWidget;

namespace zelj {

// The screens the main menu and start-up open, wired in one place (ProgramScreens.cpp)
// so that a screen joins the program with one line there. A screen left empty is not
// part of this version: its choice or menu item stays unavailable.
struct ProgramScreens {
    using Screen = std::function<void(AppState& state, QWidget* parent)>;
    using NewClientScreen =
        std::function<void(AppState& state, QWidget* parent, const OnscreenTest& onscreenTest)>;

    Screen editCurrentClient;      // client identification, court history, response entry
    NewClientScreen addNewClient;  // entry method, then the chain of the new client
    OnscreenTest onscreenTest;     // the entry method's first choice; none: unavailable
    Screen supervisorOptions;
    Screen about;   // the about box of the "&About..." menu
    Screen splash;  // shown at start-up over the inactive main window until it has faded
    // At start-up, after the splash: offers to resume a test that a crash interrupted.
    OnscreenTest resumeTest;
};

ProgramScreens TheProgramScreens();

class MainMenu;

// Gives the main menu's choices and menu items the screens that exist.
void ConnectScreens(MainMenu& menu, AppState& state, const ProgramScreens& screens);

}  // namespace zelj
