#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct zwp_keyboard_shortcuts_inhibit_manager_v1;
struct zwp_keyboard_shortcuts_inhibitor_v1;

namespace zelj {

// Whether the program runs on Qt's Wayland platform (a Wayland session).
bool OnWaylandPlatform();

// The nearest a Wayland client comes to holding the keyboard: it asks the compositor to
// pass every key to one of its windows, the compositor's own shortcuts included (the
// keyboard-shortcuts-inhibit protocol). The compositor decides: it may allow at once, ask
// the user first, or never allow; what it decided arrives later as an event.
//
// The compositor's answers arrive on an event queue of our own, read only here, so that
// waiting for one never runs Qt's Wayland handlers in between.
class WaylandShortcutsInhibit {
 public:
    enum class Answer {
        None,      // nothing yet: the compositor may still be asking the user
        Active,    // every key goes to the window while it has the keyboard focus
        Inactive,  // the compositor keeps its shortcuts (refused, or taken back)
    };

    // Null when this is no Wayland session or the compositor offers no such inhibition.
    static std::unique_ptr<WaylandShortcutsInhibit> Connect();
    ~WaylandShortcutsInhibit();
    WaylandShortcutsInhibit(const WaylandShortcutsInhibit&) = delete;
    WaylandShortcutsInhibit& operator=(const WaylandShortcutsInhibit&) = delete;

    // Asks for `window`, in place of the window asked for before; the earlier request ends
    // only after the new one is made, so no moment is left without. False when the window
    // has no Wayland surface (not shown) or there is no seat.
    bool Inhibit(QWindow& window);
    // Gives the compositor its shortcuts back.
    void Lift();
    // The compositor's latest answer to the request in force, once everything it has sent
    // so far is read (a round trip).
    Answer Latest();
    // Waits until the compositor answers, at most `limit`; the program's windows go on
    // drawing meanwhile, but take no input.
    Answer AwaitAnswer(std::chrono::milliseconds limit);

 private:
    WaylandShortcutsInhibit(wl_display* display, wl_event_queue* queue);
    static void OnGlobal(void* self, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version);
    static void OnActive(void* self, zwp_keyboard_shortcuts_inhibitor_v1* inhibitor);
    static void OnInactive(void* self, zwp_keyboard_shortcuts_inhibitor_v1* inhibitor);

    wl_display* display_;
    wl_event_queue* queue_;
    wl_registry* registry_ = nullptr;
    zwp_keyboard_shortcuts_inhibit_manager_v1* manager_ = nullptr;
    zwp_keyboard_shortcuts_inhibitor_v1* inhibitor_ = nullptr;
    wl_surface* surface_ = nullptr;  // the surface inhibitor_ was asked for
    Answer answer_ = Answer::None;
};

}  // namespace zelj
