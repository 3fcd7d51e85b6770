#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedUserInterface.h"
#include "support/TempFolder.h"
#include "ui/AppState.h"

namespace zelj::testing {

// A program folder and a data drive in a scratch folder, the shared state over them and
// the scripted user interface that answers its message boxes.
class DialogFixture {
 public:
    DialogFixture();

    // Writes a client data file of `names` (each client not yet made anonymous) to the
    // drive and loads it into the client table.
    void LoadClients(const std::vector<std::string>& names);
    std::string DataFileBytes() const;

    TempFolder root;
    ScriptedUserInterface ui;
    AppState state;
};

// Acts on the modal screens a test opens, one step per screen as each comes up, from a
// timer running inside their event loops. A step that is left over or a screen without a
// step is the test's to check with Remaining().
class ModalScript : public QObject {
 public:
    using Step = std::function<void(QWidget& modal)>;

    explicit ModalScript(std::vector<Step> steps);

    std::size_t Remaining() const { return steps_.size() - next_; }

 private:
    void Poll();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<QPointer<QWidget>> seen_;
    QTimer timer_;
};

// The titles of the boxes shown so far, oldest first.
std::vector<std::string> Titles(const ScriptedUserInterface& ui);

}  // namespace zelj::testing
