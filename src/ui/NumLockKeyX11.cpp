/*
 * Sets Num Lock through the X keyboard extension on a display connection of its own, opened by
 * OpenX11NumLockKey and closed by the destructor.
 */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "NumLockKey.h"

namespace zelj {
namespace {

class X11NumLockKey : public NumLockKey {
 public:
    X11NumLockKey(Display* display, unsigned int mask) : display_(display), mask_(mask) {}
    X11NumLockKey(const X11NumLockKey&) = delete;
    X11NumLockKey& operator=(const X11NumLockKey&) = delete;
    ~X11NumLockKey() override { XCloseDisplay(display_); }

    void Set(bool on) override {
        // Only the Num Lock bit is affected: locked when on, cleared when off, other locked
        // modifiers left as they are.
        XkbLockModifiers(display_, XkbUseCoreKbd, mask_, on ? mask_ : 0);
        // Sends the request at once, since nothing else flushes this connection.
        XFlush(display_);
    }

 private:
    Display* display_;
    unsigned int mask_;
};

}  // namespace

std::unique_ptr<NumLockKey> OpenX11NumLockKey() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    const unsigned int mask = XkbKeysymToModifiers(display, XK_Num_Lock);
    if (mask == 0) {  // a keyboard map without Num Lock: nothing to keep
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11NumLockKey>(display, mask);
}

}  // namespace zelj
