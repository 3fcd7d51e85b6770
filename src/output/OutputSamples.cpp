/*
 * Lists the screenshot samples of the output screens. Each sample has a name, a function that
 * builds the screen from an AppState, and for two of them a second function that sets focus,
 * selection and scrolling on the built screen. The report viewer sample first copies the shipped
 * data files and gives the current client answers, so that a report can be written.
 */
#include "OutputSamples.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <stdexcept>

#include "BatchProgressDialog.h"
#include "PrintSelected.h"
#include "ViewReport.h"
#include "settings/ProgramFolder.h"

namespace zelj {
namespace {

// The viewer needs the data files the program reads beside itself: those the program
// ships (beside the executable in a build, in share/zelj when installed) go into the
// sample's folder.
void CopyDataFiles(const AppState& state) {
    // The shipped folder, when one is found, takes precedence over the default folder.
    const ProgramFolderPlace place =
        FindDefaultProgramFolder(RunningExecutableFolder(), UserDataHome());
    const std::filesystem::path shipped = place.shipped.value_or(place.folder);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // The comparison is case-sensitive, so only files named with an upper-case ".TXT" are
        // copied, and each copy replaces any file of the same name.
        if (entry.path().extension() == ".TXT") {
            std::filesystem::copy_file(entry.path(), state.ProgramFolder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// Sample clients carry names only; a few answers make the report look like one.
void GiveAnswers(AppState& state) {
    std::string answers;
    // Items 1 to 202 get '1' on every third item and '2' otherwise. Items 203 to 230 cycle through
    // '1' to '4'; for example, item 203 gives '1' + 3 = '4' and item 204 gives '1'.
    for (int item = 1; item <= 230; ++item) {
        answers += item <= 202 ? (item % 3 == 0 ? '1' : '2') : static_cast<char>('1' + item % 4);
    }
    ClientRecord& client = state.Clients.Current();
    client.Set(Field::Responses, answers);
    client.Set(Field::Gender, "1");
    client.Set(Field::Age, "15");
    client.Set(Field::TestDate, "03/15/2024");
}

}  // namespace

std::vector<ScreenSample> OutputSamples() {
    return {
        {"frmViewReport",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             CopyDataFiles(state);
             GiveAnswers(state);
             auto viewer = std::make_unique<ViewReport>(state);
             // A viewer that cannot load its report ends the sample with an exception instead of
             // returning a blank screen.
             if (!viewer->LoadReport()) {
                 throw std::runtime_error("the sample report cannot be written");
             }
             return viewer;
         },
         [](QWidget& screen) {
             auto& viewer = static_cast<ViewReport&>(screen);
             QApplication::setActiveWindow(&viewer);
             viewer.Choice(ViewReport::PrintReport)->setFocus(Qt::TabFocusReason);
             // The first page break in view, drawn as the rule across the text.
             viewer.Text()->find(QString(80, QChar(0x2500)));
             // The find call leaves the rule selected. Clearing the selection keeps the cursor
             // there, and centerCursor then scrolls that line to the middle.
             QTextCursor cursor = viewer.Text()->textCursor();
             cursor.clearSelection();
             viewer.Text()->setTextCursor(cursor);
             viewer.Text()->centerCursor();
         }},
        {"frmPrintSelected",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             return std::make_unique<PrintSelected>(state);
         },
         [](QWidget& screen) {
             auto& selection = static_cast<PrintSelected&>(screen);
             QApplication::setActiveWindow(&selection);
             // These rows are the second and fifth names; row 4 becomes the current row with
             // NoUpdate, so it stays selected without being toggled.
             selection.ClientList()->item(1)->setSelected(true);
             selection.ClientList()->item(4)->setSelected(true);
             selection.ClientList()->setCurrentRow(4, QItemSelectionModel::NoUpdate);
             selection.ClientList()->setFocus(Qt::TabFocusReason);
         }},
        {"frmPrintProgress",
         [](AppState&) -> std::unique_ptr<QWidget> {
             auto progress = std::make_unique<BatchProgressDialog>(
                 QStringLiteral("Print All Reports"), nullptr);
             // Step shows the dialog with its label and bar before the sample is returned.
             progress->Step(QStringLiteral("Writing report 7 of 51"), 6, 102);
             return progress;
         }},
    };
}

}  // namespace zelj
