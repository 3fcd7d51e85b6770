/*
 * Opens a separate X connection, tries to grab the keyboard on the root window, releases any grab
 * it won, and answers true only when the reply is AlreadyGrabbed.
 */
#include "KeyboardProbe.h"

#include <X11/Xlib.h>

namespace zelj::testing {

bool KeyboardHeldByOther() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const int status = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) {
        XUngrabKeyboard(display, CurrentTime);
    }
    XCloseDisplay(display);
    return status == AlreadyGrabbed;
}

}  // namespace zelj::testing
