#include "StartUp.h"

#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

// The question bank and the sound folder are only needed once a test is given: a
// missing bank is noticed and reported when the test starts, not here.
void ReadProgramFolder(AppState& state) {
    const BusyPointer busy;
    state.QuestionDbPath = state.ProgramFolder / kQuestionBankFileName;
    if (auto bank = QuestionBank::OpenInFolder(state.ProgramFolder); bank) {
        state.QuestionDbPath = bank.value().path();
        state.QuestionDb.emplace(std::move(bank).value());
    }
    state.SoundPath = state.Settings.SoundFolder(state.ProgramFolder.string());
    state.DistributorCode = state.Settings.DistributorCode();
}

}  // namespace

bool StartUp(AppState& state, MainMenu& menu, DataDriveSelection& drives,
             const ProgramScreens& screens) {
    ReadProgramFolder(state);
    if (drives.Select(true) == DriveOutcome::ProgramEnds) {
        return false;
    }
    menu.ShowBranding();
    state.NotifyClientsChanged();
    if (screens.splash) {
        menu.setEnabled(false);
        screens.splash(state, &menu);
        menu.setEnabled(true);
    }
    if (screens.resumeTest) {
        screens.resumeTest(state, menu);
    }
    menu.Activate();
    menu.SetNumLockOn(state.Settings.NumLockAlwaysOn());
    // The printing choice is remembered like Num Lock, so it is applied like Num Lock; a
    // folder where it was never chosen prints to the system's printer, which every
    // machine has, rather than to a port that most lack.
    menu.SetDosPortPrinting(state.Settings.PrintToDosPort());
    menu.SetCloseOthersOnActivate(true);
    state.SectionEnd = {0, 202, 230};
    return true;
}

}  // namespace zelj
