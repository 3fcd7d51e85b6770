#pragma once

#include <functional>

#include "store/ClientEdit.h"
#include "ui/AppState.h"

class QWidget;

namespace zelj {

// How a client's answers are obtained once identification and court history are in.
using AnswersStep = std::function<void(AppState& state, EditMode mode, QWidget* parent)>;

// The answer-sheet grid, for a new client or the current one.
void KeyAnswerSheet(AppState& state, EditMode mode, QWidget* parent);

// The chain of a client's screens: identification, then court history, then `answers`,
// each only when the screen before was confirmed. True when it reached the answers.
// Run by "Edit Current Client" and by each choice of the entry-method screen.
bool RunClientChain(AppState& state, EditMode mode, QWidget* parent,
                    const AnswersStep& answers = KeyAnswerSheet);

}  // namespace zelj
