#pragma once

namespace zelj::testing {

// Whether another X client holds the keyboard now (an active grab): a grab of our own,
// on a connection of its own, is refused. Kept apart, as Xlib's macros clash with Qt's
// names.
bool KeyboardHeldByOther();

}  // namespace zelj::testing
