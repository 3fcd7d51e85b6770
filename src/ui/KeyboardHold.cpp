#include "KeyboardHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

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

}  // namespace

KeyboardHold::KeyboardHold() {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { GrabFront(); });
}

KeyboardHold::~KeyboardHold() {
    Release();
}

std::optional<QString> KeyboardHold::WhyNotHeld(QWidget& shown) {
    if (!RealKeyboard()) {
        return std::nullopt;
    }
    if (SetGrab(shown, true)) {
        SetGrab(shown, false);
        return std::nullopt;
    }
    if (QGuiApplication::platformName().startsWith("wayland")) {
        return QObject::tr(
            "This is a Wayland session, in which the desktop does not let a program hold the "
            "keyboard.");
    }
    return QObject::tr(
        "The desktop refused to let the program hold the keyboard (another "
        "program may be holding it).");
}

void KeyboardHold::Start() {
    if (holding_ || !RealKeyboard()) {
        return;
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
        SetGrab(*holder_, false);
    }
    holder_ = nullptr;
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
    if (SetGrab(*front, true)) {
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
            holder_ = nullptr;  // X ends the grab of a window that leaves the screen
        }
        // After the event: a window being shown is not on screen yet, one being hidden
        // is still the modal one.
        triesLeft_ = kTries;
        retry_.start();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelj
