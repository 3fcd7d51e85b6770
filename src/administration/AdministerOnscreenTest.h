#pragma once

#include "OnscreenTest.h"

namespace zelj {

// The onscreen test of a new client, once the intake screens have filled the new slot
// (CurrentClient = ClientCount + 1): the language choice when the question bank holds
// two languages, the "Onscreen Presentation" box, the presentation, and then, when the
// test was finished or abandoned, the secret code asked until it is given. A cancelled
// language choice returns at once.
void AdministerOnscreenTest(AppState& state, MenuScreen& host);

// At start-up: when the program folder holds the journal of a test that a crash or a
// power cut interrupted, offers to resume it behind the secret code, at the item where
// it stopped, with the identification and court history that were entered. A damaged
// journal, or one of another data disk or of a client stored since, is reported and set
// aside, never applied.
void ResumeInterruptedTest(AppState& state, MenuScreen& host);

}  // namespace zelj
