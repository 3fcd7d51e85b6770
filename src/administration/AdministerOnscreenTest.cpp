#include "AdministerOnscreenTest.h"

#include "OnscreenTestRun.h"
#include "SelectLanguage.h"

namespace zelj {
namespace {

// The slot the intake screens filled, as the journal keeps it until the test is stored.
JournalHeader HeaderOfNewClient(const AppState& state, const std::string& language) {
    const auto& clients = state.Clients;
    return {language, clients.DataFilePath, clients.CurrentClient,
            std::string(clients.Current().Raw())};
}

// The language to present, or nullopt when the choice was cancelled or none is there.
std::optional<std::string> ChooseLanguage(AppState& state, MenuScreen& host) {
    if (!ReopenQuestionBank(state)) {
        return std::nullopt;
    }
    const auto languages = state.QuestionDb->LanguageCount();
    if (!languages || languages.value().empty()) {
        state.Ui.Show({"Question Bank", BoxIcon::Critical, BoxButtons::OK,
                       "The question bank holds no English or Spanish items, so the test "
                       "cannot be given on the computer."});
        return std::nullopt;
    }
    if (languages.value().size() < 2) {
        return languages.value().front();
    }
    return SelectLanguage(state, languages.value(), &host).Run();
}

}  // namespace

void AdministerOnscreenTest(AppState& state, MenuScreen& host) {
    const auto language = ChooseLanguage(state, host);
    if (!language) {
        return;
    }
    auto cursor = OpenLanguageOrTell(state, *language);
    if (!cursor) {
        return;
    }
    host.SetStatus(QObject::tr("When ready press Enter to continue."));
    state.Ui.Show({"Onscreen Presentation", BoxIcon::None, BoxButtons::OK,
                   "Press the Enter key to begin the test."});
    PresentThenLock(state, host, *language, std::move(*cursor),
                    StartJournal(state, HeaderOfNewClient(state, *language)), TestStart{});
}

}  // namespace zelj
