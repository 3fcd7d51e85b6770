/*
 * Asks the supervisor for a CSV file name and adds ".csv" when the name has no extension. It then
 * writes every client's scores from ScoresCsv through SaveOutput while a busy pointer is shown.
 * The outcome is reported in a message box, either the error text or the client count and the
 * path.
 */
#include "ExportScores.h"

#include "SaveOutput.h"
#include "scoring/ScoreExport.h"
#include "ui/ScreenHelpers.h"

namespace zelj {

namespace {

// The file names every client in clear, which the dialog's title says before it is saved.
constexpr const char* kExportDialogTitle = "Export Scores - the file holds client names";

}  // namespace

void RunExportScores(AppState& state, QWidget* /*parent*/) {
    auto chosen =
        state.Ui.ChooseFileToSave({kExportDialogTitle, SaveStartFolder(state), "CSV files (*.csv)",
                                   SuggestedFileName(state, "ZEL-J scores", "csv")});
    if (!chosen) {
        return;
    }
    // A name typed without an extension, such as "scores", is saved as "scores.csv".
    if (chosen->extension().empty()) {
        *chosen += ".csv";
    }
    Status written = Success();
    {
        // The inner block ends the busy pointer before any message box appears.
        const BusyPointer busy;
        written = SaveOutput(state, *chosen, ScoresCsv(state.ProgramFolder, state.Clients));
    }
    if (!written) {
        state.Ui.Show({"Export Scores", BoxIcon::Critical, BoxButtons::OK,
                       "The scores could not be exported.\n\n" + written.error().message});
        return;
    }
    // The count shown is ClientCount, not a count of the rows actually written.
    state.Ui.Show({"Export Scores", BoxIcon::Information, BoxButtons::OK,
                   "The scores of " + std::to_string(state.Clients.ClientCount) +
                       " clients were written to\n" + chosen->string()});
}

}  // namespace zelj
