// A run of the program that takes a new client's test by keyboard and stops answering at
// a given item, announcing it on standard output; the resume test kills it there.
//   presentation_child PROGRAM_FOLDER DRIVE STOP_ITEM
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "AdministrationFixture.h"
#include "administration/AdministerOnscreenTest.h"
#include "administration/SelectLanguage.h"
#include "store/ClientFile.h"

int main(int argc, char** argv) {
    using namespace zelj;
    // Exits with 2 on a wrong argument count, before any window opens.
    if (argc != 4) {
        std::cerr << "usage: presentation_child PROGRAM_FOLDER DRIVE STOP_ITEM\n";
        return 2;
    }
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number; no item 0 comes, so the run goes to the end and
    // exits with 1.
    const int stopItem = std::atoi(argv[3]);
    ScriptedUserInterface ui;
    // The one queued OK answers the Onscreen Presentation box.
    ui.Answer(BoxAnswer::OK);  // Onscreen Presentation
    AppState state(argv[1], ui, SystemToday);
    if (!LoadAll(state.Clients, argv[2])) {
        std::cerr << "presentation_child: the drive does not load\n";
        return 1;
    }
    // The new client goes in the slot after the last one loaded.
    state.Clients.CurrentClient = state.Clients.ClientCount + 1;
    state.Clients.Current() = testing::NewClientRecord("GARZA LUCIA");
    testing::TestHost host(state);
    host.show();

    bool announced = false;
    QTimer driver;
    // With an interval of 0 the timer fires on each pass of whatever event loop runs, the modal
    // screens' loops included, and acts on the active modal: the first language, then instruction
    // pages and first answers.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* languages = qobject_cast<SelectLanguage*>(modal)) {
            QTest::keyClick(languages->Choice(0), Qt::Key_Return);
            return;
        }
        auto* screen = qobject_cast<PresentQA*>(modal);
        if (screen == nullptr || announced) {
            return;
        }
        QApplication::setActiveWindow(screen);
        // The number is printed only on the item's question, not on an instructions page; after
        // that the timer does nothing, and the child waits to be killed.
        if (screen->CurrentItem() == stopItem && !screen->InstructionsShowing()) {
            announced = true;
            std::cout << stopItem << std::endl;
            return;
        }
        if (screen->InstructionsShowing()) {
            QTest::keyClick(screen->Instructions(), Qt::Key_Return);
        } else {
            QTest::keyClick(screen->Question(), Qt::Key_Down);
            // Down from the question focuses row 0, so Return on the focused widget gives the
            // first answer.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    });
    driver.start(0);
    AdministerOnscreenTest(state, host);
    // Reaching this line means the stop item never came.
    std::cerr << "presentation_child: the test ended before item " << stopItem << "\n";
    return 1;
}
