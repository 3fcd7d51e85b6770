#pragma once

#include <functional>

namespace zelj {

struct AppState;
class MenuScreen;

// The onscreen test of a new client, run by the entry-method screen once the client's
// identification and court history are entered: the language choice, the presentation of
// the items, then the secret code. `host` is the entry-method screen, whose frame is
// already hidden; these steps show their status texts on it.
using OnscreenTest = std::function<void(AppState& state, MenuScreen& host)>;

}  // namespace zelj
