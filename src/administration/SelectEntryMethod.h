#pragma once

#include "OnscreenTest.h"
#include "store/ClientEdit.h"
#include "ui/MenuScreen.h"

class QGroupBox;
class QLabel;

namespace zelj {

// frmSelectEntryMethod, "Entry Method": how a new client's answers are obtained, and the
// chain of screens of that method: identification and court history, then the onscreen
// test or the answer-sheet grid. Without an onscreen test the first choice is unavailable.
class SelectEntryMethod : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex {
        AdministerTest = 0,
        EnterFromAnswerSheet = 1,
        ScanAnswerSheet = 2,
        CancelNewClient = 3
    };

    // Opened for the current client (ExistingClient), the screen shows its name.
    SelectEntryMethod(AppState& state, QWidget* parent, OnscreenTest onscreenTest,
                      EditMode mode = EditMode::NewClient);

    QGroupBox* Frame() const { return frame_; }
    QLabel* ClientName() const { return lblClientName_; }

 protected:
    void CarryOut(int choice) override;
    void showEvent(QShowEvent* event) override;

 private:
    OnscreenTest onscreenTest_;
    EditMode mode_;
    QGroupBox* frame_;
    QLabel* lblClientName_;
    bool activated_ = false;
};

// The main menu's "Add New Client": the entry-method screen and the chain it runs. When
// no client was added, the current client is a client that exists (or none).
void RunAddNewClient(AppState& state, QWidget* parent, const OnscreenTest& onscreenTest);

}  // namespace zelj
