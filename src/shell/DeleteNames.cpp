#include "DeleteNames.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "store/NameDeletion.h"
#include "ui/Branding.h"
#include "ui/DiskChange.h"
#include "ui/ScreenHelpers.h"

namespace zelj {

std::string DeleteNamesWarning(std::string_view distributorCode) {
    return "You are about to delete the Client Name and ID# from\n"
           "all tests on this diskette. This should not be done\n"
           "until you have printed all reports and are finished\n"
           "with this diskette and ready to return it to\n"
           "\n" +
           CompanyName(distributorCode).toStdString() +
           "\n"
           "\n"
           "Are you SURE you want to do this?";
}

namespace {

// A box takes the active window as its owner and hands the focus back to it when it
// closes. Right after the first box has closed, the window manager may not yet have made
// the screen active again; a box shown then would have no owner, and closing it would
// leave no window with the focus.
void MakeActive(QWidget* screen) {
    if (screen != nullptr && QApplication::activeWindow() != screen) {
        screen->activateWindow();
        QApplication::setActiveWindow(screen);
    }
}

// Drops the keys and clicks that arrive while the names are being deleted. The busy
// pointer lets pending events run, and an Enter typed ahead for the closing box would
// otherwise reach the screen and carry out Delete Names once more.
class DropInput : public QObject {
 public:
    DropInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }
    DropInput(const DropInput&) = delete;
    DropInput& operator=(const DropInput&) = delete;

 protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void RunDeleteClientNames(AppState& state) {
    QWidget* const screen = QApplication::activeWindow();
    // Scrambling cannot be undone, so Enter answers No.
    const auto answer = state.Ui.Show({"WARNING!", BoxIcon::Critical, BoxButtons::YesNo,
                                       DeleteNamesWarning(state.DistributorCode), BoxAnswer::No});
    if (answer != BoxAnswer::Yes) {
        return;
    }
    Outcome<int> scrambled = 0;
    {
        const DropInput dropped;  // outlives the busy pointer, whose end lets events run
        const BusyPointer busy;
        scrambled = DeleteClientNames(state.Clients);
    }
    MakeActive(screen);
    state.NotifyClientsChanged();
    if (!scrambled && scrambled.error().kind == FileErrorKind::ChangedSinceLoaded) {
        ReloadChangedDisk(state);
        return;
    }
    if (!scrambled) {
        // The file is rewritten as a whole, so a failure has changed no name.
        state.Ui.Show({"Delete Names", BoxIcon::Critical, BoxButtons::OK,
                       "The names could not be deleted:\n" + scrambled.error().message +
                           "\n\nNo name has been changed. Check the data disk and choose "
                           "Delete Names again."});
        return;
    }
    state.Ui.Show(
        {"", BoxIcon::None, BoxButtons::OK, "Process complete. Press Enter to continue."});
}

}  // namespace zelj
