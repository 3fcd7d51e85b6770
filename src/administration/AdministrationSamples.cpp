/*
 * Builds the screenshot samples of the onscreen test, each a name, a maker of the screen and, for
 * some, a step that drives it. ShippedBank opens the question bank once for every sample.
 * Presentation makes a silent PresentQA that starts at a chosen item, with every earlier item
 * already answered. Type then presses keys as a test taker would, so a sample can show a later
 * state of the same screen.
 */
#include "AdministrationSamples.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <stdexcept>

#include "PresentQA.h"
#include "SelectLanguage.h"
#include "questionbank/QuestionBank.h"
#include "settings/ProgramFolder.h"

namespace zelj {
namespace {

// The screenshots are silent.
class NoAudio : public AudioDevice {
 public:
    // No device opens and no play reports an error, so the screens come up without sound.
    bool Open() override { return false; }
    std::optional<std::string> Play(const std::filesystem::path&) override { return std::nullopt; }
    void Stop() override {}
    void Close() override {}
};

const QuestionBank& ShippedBank() {
    // A throw here leaves the static unset, so a later call tries to open the bank again.
    static const QuestionBank bank = [] {
        // The shipped bank: beside a build's executable, or in the installed data files.
        const ProgramFolderPlace place = FindDefaultProgramFolder(
            QCoreApplication::applicationDirPath().toStdString(), UserDataHome());
        // The shipped folder, when one was found, is taken before the program folder.
        auto opened = QuestionBank::OpenInFolder(place.shipped.value_or(place.folder));
        if (!opened) {
            throw std::runtime_error("the screenshots of the test need the question bank: " +
                                     opened.error().message);
        }
        return std::move(opened).value();
    }();
    return bank;
}

std::unique_ptr<QWidget> Presentation(AppState& state, const char* language, int startItem) {
    // Static, so the one device outlives every screen that holds a reference to it.
    static NoAudio silence;
    auto cursor = ShippedBank().OpenLanguage(language);
    if (!cursor) {
        throw std::runtime_error(cursor.error().message);
    }
    TestStart start;
    // Answers are indexed by item number; at() throws for an item past the array.
    for (int item = 1; item < startItem; ++item) {
        start.answers.at(static_cast<std::size_t>(item)) = 1;
    }
    // A start past 1 makes the constructor move the cursor up to this item; e.g. 203 leaves items
    // 1 to 202 answered 1.
    start.nextItem = startItem;
    auto screen = std::make_unique<PresentQA>(state, std::move(cursor).value(), language, silence,
                                              std::nullopt, start);
    screen->resize(1024, 720);
    return screen;
}

// Keys as the client types them, each to the control that has the focus.
void Type(QWidget& screen, std::initializer_list<Qt::Key> keys) {
    // The screen is made active first, so focusWidget reports the control focused inside it.
    QApplication::setActiveWindow(&screen);
    for (const auto key : keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &screen;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // Each key is handled before the next is sent, so it reaches whatever control the previous
        // key focused.
        QApplication::processEvents();
    }
}

}  // namespace

std::vector<ScreenSample> AdministrationSamples() {
    std::vector<ScreenSample> samples{
        {"frmSelectLanguage",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             return std::make_unique<SelectLanguage>(
                 state, std::vector<std::string>{"English", "Spanish"});
         },
         [](QWidget& screen) {
             QApplication::setActiveWindow(&screen);
             // The second language button gets the focus.
             static_cast<SelectLanguage&>(screen).Choice(1)->setFocus(Qt::TabFocusReason);
         }},
    };
    for (const char* language : {"English", "Spanish"}) {
        const std::string suffix = std::string("-") + language;
        const auto fromStart = [language](AppState& state) {
            return Presentation(state, language, 1);
        };
        const auto fromSection2 = [language](AppState& state) {
            // Item 203 is where the item file check expects four answers in place of two.
            return Presentation(state, language, 203);
        };
        samples.push_back({"frmPresentQA-instructions" + suffix, fromStart});
        // Return dismisses the general instructions, which brings up the Section 1 text.
        samples.push_back({"frmPresentQA-section1" + suffix, fromStart,
                           [](QWidget& screen) { Type(screen, {Qt::Key_Return}); }});
        samples.push_back({"frmPresentQA-item" + suffix, fromStart, [](QWidget& screen) {
                               // The second Return leaves the Section 1 text and shows item 1;
                               // Down moves from the question to the first answer.
                               Type(screen, {Qt::Key_Return, Qt::Key_Return, Qt::Key_Down});
                           }});
        samples.push_back({"frmPresentQA-section2" + suffix, fromSection2});
        samples.push_back({"frmPresentQA-item203" + suffix, fromSection2, [](QWidget& screen) {
                               Type(screen, {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down});
                           }});
        // Large print on the two screen sizes it must fit without scrolling the answers.
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
            const std::string size = "-" + std::to_string(width) + "x" + std::to_string(height);
            // The loop variables are copied into each maker, since the makers run after the loop
            // ends.
            const auto largeAt = [language, width, height](int item) {
                return [language, item, width, height](AppState& state) {
                    auto screen = Presentation(state, language, item);
                    static_cast<PresentQA&>(*screen).SetLargePrint(true);
                    // The size is set after large print, replacing the 1024 by 720 that
                    // Presentation gave.
                    screen->resize(width, height);
                    return screen;
                };
            };
            samples.push_back(
                {"frmPresentQA-large-item" + size + suffix, largeAt(1), [](QWidget& screen) {
                     Type(screen, {Qt::Key_Return, Qt::Key_Return, Qt::Key_Down});
                 }});
            samples.push_back(
                {"frmPresentQA-large-item203" + size + suffix, largeAt(203), [](QWidget& screen) {
                     Type(screen, {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down});
                 }});
        }
    }
    return samples;
}

}  // namespace zelj
