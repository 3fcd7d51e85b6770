/*
 * Binds the Wayland keyboard-shortcuts-inhibit manager on a private event queue, then makes,
 * replaces and drops one inhibitor for a window's surface. Connect creates the queue and gets the
 * registry through a proxy wrapper. As a result, the registry's events, and those of everything
 * bound from it, land on that queue. A round trip then lets OnGlobal bind the manager. Inhibit and
 * Lift keep inhibitor_, surface_ and answer_ consistent with each other. The OnActive and
 * OnInactive listeners write answer_, which Latest reads after dispatching the queue, and
 * AwaitAnswer polls Latest while Qt keeps painting.
 */
#include "WaylandShortcutsInhibit.h"

#include <wayland-client.h>

#include <qpa/qplatformnativeinterface.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstring>

#include "keyboard-shortcuts-inhibit-unstable-v1-client-protocol.h"

namespace zelj {
namespace {

// How often a wait asks the compositor for what it has sent: short enough that an answer
// is taken up at once, long enough to leave the compositor alone while the user decides.
constexpr int kPollMs = 50;

// Asks Qt's platform plugin for a named global object such as the display or the seat; null when
// there is no native interface or no such resource.
void* IntegrationResource(const char* name) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? native->nativeResourceForIntegration(name) : nullptr;
}

// The wl_surface Qt made for the window, or null when Qt has none for it.
wl_surface* SurfaceOf(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr
               ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window))
               : nullptr;
}

}  // namespace

bool OnWaylandPlatform() {
    // Qt's Wayland platform names all begin with "wayland" (for example "wayland-egl"), so a
    // prefix test covers them.
    return QGuiApplication::platformName().startsWith("wayland");
}

WaylandShortcutsInhibit::WaylandShortcutsInhibit(wl_display* display, wl_event_queue* queue)
    : display_(display), queue_(queue) {}

std::unique_ptr<WaylandShortcutsInhibit> WaylandShortcutsInhibit::Connect() {
    if (!OnWaylandPlatform()) {
        return nullptr;
    }
    auto* display = static_cast<wl_display*>(IntegrationResource("wl_display"));
    if (display == nullptr) {
        return nullptr;
    }
    // Events on this queue are dispatched only by the round trips made in this class, never by
    // Qt's own event loop.
    wl_event_queue* queue = wl_display_create_queue(display);
    if (queue == nullptr) {
        return nullptr;
    }
    // Owned from here on, so each early return below frees the queue through the destructor.
    std::unique_ptr<WaylandShortcutsInhibit> inhibit(new WaylandShortcutsInhibit(display, queue));

    // The registry, and so the manager bound through it and every inhibitor it makes,
    // deliver their events to our queue.
    auto* onOurQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (onOurQueue == nullptr) {
        return nullptr;
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onOurQueue), queue);
    inhibit->registry_ = wl_display_get_registry(onOurQueue);
    // Only the wrapper goes; the registry made through it keeps the queue it was given.
    wl_proxy_wrapper_destroy(onOurQueue);
    static constexpr wl_registry_listener kListener{
        .global = &OnGlobal,
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(inhibit->registry_, &kListener, inhibit.get());
    // During this round trip the compositor lists its globals and OnGlobal binds the manager. If
    // the compositor does not offer the interface, manager_ stays null and Connect gives null.
    if (wl_display_roundtrip_queue(display, queue) < 0 || inhibit->manager_ == nullptr) {
        return nullptr;
    }
    return inhibit;
}

WaylandShortcutsInhibit::~WaylandShortcutsInhibit() {
    Lift();
    if (manager_ != nullptr) {
        zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(manager_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    // The destroy requests are flushed to the compositor first; the queue is destroyed last, after
    // every proxy that was assigned to it.
    wl_display_flush(display_);
    wl_event_queue_destroy(queue_);
}

void WaylandShortcutsInhibit::OnGlobal(void* self, wl_registry* registry, uint32_t name,
                                       const char* interface, uint32_t /*version*/) {
    auto& inhibit = *static_cast<WaylandShortcutsInhibit*>(self);
    // Only the first matching global is bound, and at version 1.
    if (inhibit.manager_ == nullptr &&
        std::strcmp(interface, zwp_keyboard_shortcuts_inhibit_manager_v1_interface.name) == 0) {
        inhibit.manager_ = static_cast<zwp_keyboard_shortcuts_inhibit_manager_v1*>(wl_registry_bind(
            registry, name, &zwp_keyboard_shortcuts_inhibit_manager_v1_interface, 1));
    }
}

void WaylandShortcutsInhibit::OnActive(void* self, zwp_keyboard_shortcuts_inhibitor_v1*) {
    static_cast<WaylandShortcutsInhibit*>(self)->answer_ = Answer::Active;
}

void WaylandShortcutsInhibit::OnInactive(void* self, zwp_keyboard_shortcuts_inhibitor_v1*) {
    static_cast<WaylandShortcutsInhibit*>(self)->answer_ = Answer::Inactive;
}

bool WaylandShortcutsInhibit::Inhibit(QWindow& window) {
    wl_surface* surface = SurfaceOf(window);
    auto* seat = static_cast<wl_seat*>(IntegrationResource("wl_seat"));
    if (surface == nullptr || seat == nullptr) {
        return false;
    }
    // A second request for the same surface is an error that ends the connection.
    if (inhibitor_ != nullptr && surface == surface_) {
        return true;
    }
    zwp_keyboard_shortcuts_inhibitor_v1* next =
        zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(manager_, surface, seat);
    if (next == nullptr) {
        return false;
    }
    static constexpr zwp_keyboard_shortcuts_inhibitor_v1_listener kListener{
        .active = &OnActive,
        .inactive = &OnInactive,
    };
    zwp_keyboard_shortcuts_inhibitor_v1_add_listener(next, &kListener, this);
    Lift();  // what the earlier request sent but is not read yet is dropped with it
    inhibitor_ = next;
    surface_ = surface;
    // Sends the request now, so the compositor can start deciding before anyone waits for its
    // answer.
    wl_display_flush(display_);
    return true;
}

void WaylandShortcutsInhibit::Lift() {
    if (inhibitor_ != nullptr) {
        zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor_);
        wl_display_flush(display_);
    }
    inhibitor_ = nullptr;
    surface_ = nullptr;
    // Resetting answer_ stops an answer meant for the dropped inhibitor from counting for the next
    // one.
    answer_ = Answer::None;
}

WaylandShortcutsInhibit::Answer WaylandShortcutsInhibit::Latest() {
    if (inhibitor_ == nullptr) {
        return Answer::None;
    }
    // The round trip blocks until the compositor has handled everything sent before it,
    // dispatching only this queue, so answer_ reflects every event received so far.
    if (wl_display_roundtrip_queue(display_, queue_) < 0) {
        return Answer::Inactive;  // the connection to the compositor is broken
    }
    return answer_;
}

WaylandShortcutsInhibit::Answer WaylandShortcutsInhibit::AwaitAnswer(
    std::chrono::milliseconds limit) {
    QElapsedTimer waited;
    waited.start();
    Answer answer = Latest();
    // The loop ends on any answer, once the inhibitor is lifted, or when the limit runs out; a
    // None result means time ran out or nothing is inhibited. A 1000 ms limit allows about 20
    // polls.
    while (answer == Answer::None && inhibitor_ != nullptr && !waited.hasExpired(limit.count())) {
        QEventLoop pause;
        // This local loop runs Qt's painting and timers for kPollMs while user input is held back,
        // then the queue is read again.
        QTimer::singleShot(kPollMs, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        answer = Latest();
    }
    return answer;
}

}  // namespace zelj
