/*
 * Runs a client's screens in order (identification, court history, then the answers step),
 * stopping at the first one that is not confirmed.
 */
#include "ClientChain.h"

#include "entry/NewEntry.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"

namespace zelj {

void KeyAnswerSheet(AppState& state, EditMode mode, QWidget* parent) {
    NewEntry entry(state, mode, parent);
    entry.Run();  // saved or cancelled, the chain ends here
}

bool RunClientChain(AppState& state, EditMode mode, QWidget* parent, const AnswersStep& answers) {
    // Court history and answers never run when identification is cancelled.
    if (!ClientInfo(state, mode, parent).Run()) {
        return false;
    }
    if (!CourtHistory(state, mode, parent).Run()) {
        return false;
    }
    answers(state, mode, parent);
    return true;
}

}  // namespace zelj
