#include "ExportScores.h"

#include <QDir>

#include "platform/FileAccess.h"
#include "scoring/ScoreExport.h"
#include "ui/ScreenHelpers.h"

namespace zelj {

void RunExportScores(AppState& state, QWidget* /*parent*/) {
    auto chosen = state.Ui.ChooseFileToSave(
        {"Export Scores", QDir::homePath().toStdString(), "CSV files (*.csv)"});
    if (!chosen) {
        return;
    }
    if (chosen->extension().empty()) {
        *chosen += ".csv";
    }
    Status written = Success();
    {
        const BusyPointer busy;
        written = ReplaceFile(*chosen, ScoresCsv(state.ProgramFolder, state.Clients));
    }
    if (!written) {
        state.Ui.Show({"Export Scores", BoxIcon::Critical, BoxButtons::OK,
                       "The scores could not be exported.\n\n" + written.error().message});
        return;
    }
    state.Ui.Show({"Export Scores", BoxIcon::Information, BoxButtons::OK,
                   "The scores of " + std::to_string(state.Clients.ClientCount) +
                       " clients were written to\n" + chosen->string()});
}

}  // namespace zelj
