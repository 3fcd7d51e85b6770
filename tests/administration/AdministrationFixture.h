#pragma once

#include <QApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "administration/PresentQA.h"
#include "administration/audio/SdlAudioDevice.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempFolder.h"
#include "ui/AppState.h"

class QWidget;

namespace zelj::testing {

// The question bank of the build's program folder: the shipped demonstration items.
std::filesystem::path ShippedBank();

// A bank of 230 items: "Statement n." with answers "True n" / "False n" for items 1-202
// and four answers for 203-230, except that item 5 has a third answer and item 6 a Null
// ANSWER4 before a filled ANSWER5. Tables as named, in that order.
void WriteSmallBank(const std::filesystem::path& file, const std::vector<std::string>& tables);

// Runs `sql` on a bank file, to break it in the way a test needs.
void ChangeBank(const std::filesystem::path& file, const std::string& sql);

// A client's identification and court history as the intake screens leave them.
ClientRecord NewClientRecord(const std::string& name);

// The entry-method screen's stand-in: the host on which the onscreen test shows its
// status texts.
class TestHost : public MenuScreen {
 public:
    explicit TestHost(AppState& state) : MenuScreen(state, nullptr) {}

 protected:
    void CarryOut(int) override {}
};

// A program folder holding a question bank and a data drive holding two clients, with
// a third client's identification and court history in slot 3 as the intake screens
// leave it: CurrentClient 3, ClientCount 2, nothing of it on the disk yet.
struct AdministrationFixture {
    explicit AdministrationFixture(const std::filesystem::path& bank);

    std::string DataFileBytes() const;
    std::filesystem::path Journal() const;

    TempFolder root;
    std::filesystem::path program = root / "program";
    std::filesystem::path drive = root / "drive";
    ScriptedUserInterface ui;
    AppState state;
    ClientRecord newClient;  // slot 3 as the intake screens filled it
};

// The presentation over the fixture's bank, shown modal and active, as the test runs it.
class ShownPresentation {
 public:
    ShownPresentation(AdministrationFixture& fixture, const std::string& language,
                      std::optional<TestJournal> journal = std::nullopt, TestStart start = {});
    ~ShownPresentation();

    PresentQA& operator*() { return *screen_; }
    PresentQA* operator->() { return screen_.get(); }

 private:
    SdlAudioDevice audio_;
    std::unique_ptr<PresentQA> screen_;
};

// Keys as the client types them, to whatever has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Enter through the instructions showing.
void DismissInstructions(PresentQA& screen);
// Chooses answer row `row` of the item showing: Down to the first answer, Down to the
// row, Enter.
void ChooseAnswer(PresentQA& screen, int row);
// Answers with row 0 until the item showing is `item` (or the screen has closed),
// passing the section note and the Section 2 instructions on the way.
void AnswerFirstUntil(PresentQA& screen, ScriptedUserInterface& ui, int item);

}  // namespace zelj::testing
