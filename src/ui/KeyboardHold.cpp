#include "KeyboardHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "WaylandShortcutsInhibit.h"

namespace zelj {
namespace {

// A window shown a moment ago may not be on screen yet, and X refuses to grab for a
// window that is not: the grab is tried again for a while.
constexpr int kRetryMs = 25;
constexpr int kTries = 80;

bool RealKeyboard() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// An X server inside a Wayland session (the desktop's X11 compatibility) grants a grab
// among its own windows only: the desktop's keys still reach the desktop.
bool X11InsideWayland() {
    return !OnWaylandPlatform() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool SetGrab(QWidget& window, bool grab) {
    QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->setKeyboardGrabEnabled(grab);
}

// The program's window in front: the top modal window, else the active one.
QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
        return modal;
    }
    return QApplication::activeWindow();
}

bool IsTopLevelWindow(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow()) {
        return false;
    }
    // Pop-ups (a list's drop-down, a menu) take the keyboard themselves while they show.
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

// The compositor is asked for `shown`, and the request ended again whatever it answers.
std::optional<QString> WhyNotInhibited(QWidget& shown, std::chrono::milliseconds answerWait) {
    const auto inhibit = WaylandShortcutsInhibit::Connect();
    QWindow* window = shown.windowHandle();
    if (inhibit == nullptr || window == nullptr || !inhibit->Inhibit(*window)) {
        return QObject::tr("This Wayland desktop does not let a program hold the keyboard.");
    }
    switch (inhibit->AwaitAnswer(answerWait)) {
        case WaylandShortcutsInhibit::Answer::Active:
            return std::nullopt;
        case WaylandShortcutsInhibit::Answer::Inactive:
            return QObject::tr("The desktop refused to let the program hold the keyboard.");
        case WaylandShortcutsInhibit::Answer::None:
            break;
    }
    return QObject::tr(
               "The desktop was asked to let the program hold the keyboard and did not allow "
               "it within %1 seconds (where the desktop asks first, choose \"Allow\").")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(answerWait).count());
}

}  // namespace

KeyboardHold::KeyboardHold() {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { GrabFront(); });
}

KeyboardHold::~KeyboardHold() {
    Release();
}

std::optional<QString> KeyboardHold::WhyNotHeld(QWidget& shown,
                                                std::chrono::milliseconds answerWait) {
    if (!RealKeyboard()) {
        return std::nullopt;
    }
    if (OnWaylandPlatform()) {
        return WhyNotInhibited(shown, answerWait);
    }
    if (X11InsideWayland()) {
        return QObject::tr(
            "This is a Wayland desktop that runs the program through its X11 compatibility, "
            "where the desktop's own keys cannot be held back. With the package qt6-wayland "
            "installed, the program asks the desktop itself.");
    }
    if (SetGrab(shown, true)) {
        SetGrab(shown, false);
        return std::nullopt;
    }
    return QObject::tr(
        "The desktop refused to let the program hold the keyboard (another "
        "program may be holding it).");
}

void KeyboardHold::Start() {
    if (holding_ || !RealKeyboard()) {
        return;
    }
    if (OnWaylandPlatform()) {
        wayland_ = WaylandShortcutsInhibit::Connect();
        if (wayland_ == nullptr) {
            return;  // nothing to ask: the supervisor was told before the test
        }
    }
    holding_ = true;
    qApp->installEventFilter(this);
    triesLeft_ = kTries;
    GrabFront();
}

void KeyboardHold::Release() {
    if (!holding_) {
        return;
    }
    holding_ = false;
    retry_.stop();
    qApp->removeEventFilter(this);
    if (holder_ != nullptr) {
        LetGo(*holder_);
    }
    holder_ = nullptr;
    wayland_.reset();
}

bool KeyboardHold::Held() {
    if (holder_ == nullptr) {
        return false;
    }
    if (wayland_ != nullptr) {
        return wayland_->Latest() == WaylandShortcutsInhibit::Answer::Active;
    }
    return true;  // X grants a grab at once or not at all
}

bool KeyboardHold::HoldFor(QWidget& window) {
    if (wayland_ != nullptr) {
        QWindow* handle = window.windowHandle();
        return handle != nullptr && wayland_->Inhibit(*handle);
    }
    return SetGrab(window, true);
}

void KeyboardHold::LetGo(QWidget& window) {
    if (wayland_ != nullptr) {
        wayland_->Lift();
    } else {
        SetGrab(window, false);
    }
}

void KeyboardHold::GrabFront() {
    QWidget* front = FrontWindow();
    if (!holding_ || front == nullptr || !front->isVisible()) {
        if (holding_ && --triesLeft_ > 0) {
            retry_.start();
        }
        return;
    }
    if (front == holder_) {
        retry_.stop();
        return;
    }
    // Grabbing for another window moves the client's one grab there: the old holder is
    // not released first, which would leave a moment with the keyboard free.
    if (HoldFor(*front)) {
        holder_ = front;
        retry_.stop();
    } else if (--triesLeft_ > 0) {
        retry_.start();
    }
}

bool KeyboardHold::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) &&
        IsTopLevelWindow(watched)) {
        if (type == QEvent::Hide && watched == holder_) {
            // X ends the grab of a window that leaves the screen; on Wayland the window's
            // surface is gone, and a request for it with it.
            if (wayland_ != nullptr) {
                wayland_->Lift();
            }
            holder_ = nullptr;
        }
        // After the event: a window being shown is not on screen yet, one being hidden
        // is still the modal one.
        triesLeft_ = kTries;
        retry_.start();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelj
