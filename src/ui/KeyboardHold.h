#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace zelj {

class WaylandShortcutsInhibit;

// How long a Wayland compositor is given to let the program hold the keyboard: GNOME asks
// the user first, in a box with "Allow" and "Deny", and remembers the answer.
inline constexpr std::chrono::seconds kCompositorAnswerWait{15};

// Holds the keyboard for the program while a test taker sits at it, so that the
// desktop's own keys (another workspace, the desktop shown, the window list) reach the
// program instead of the window manager. On X11 this is an active keyboard grab, which
// wins over the window manager's key bindings. The grab follows the program's window in
// front: a message box or the Secret Code box takes it while it shows and the window
// under it gets it back when it closes. It ends with Release() or the destructor, and the
// X server ends it when the program ends in any other way.
//
// No Wayland client may grab the keyboard: there the program asks the compositor to pass
// it every key, its own shortcuts included, for the window in front, following it the
// same way; the compositor may grant that, ask the user first, or refuse. The request
// ends with Release() or the destructor, and with the program's connection however the
// program ends.
//
// On a platform without a real keyboard (offscreen, minimal) there is nothing to hold and
// nothing to tell.
class KeyboardHold : public QObject {
 public:
    KeyboardHold();
    ~KeyboardHold() override;
    KeyboardHold(const KeyboardHold&) = delete;
    KeyboardHold& operator=(const KeyboardHold&) = delete;

    // Why the keyboard cannot be held here, tried on `shown` (a window of the program on
    // screen, released again at once); nullopt when it can, or when there is no keyboard.
    // A Wayland compositor is waited for at most `answerWait`, the program's windows
    // drawn meanwhile but taking no input.
    static std::optional<QString> WhyNotHeld(
        QWidget& shown, std::chrono::milliseconds answerWait = kCompositorAnswerWait);

    // Holds from now on: the program's window in front gets the grab, now and whenever
    // another comes up or goes.
    void Start();
    void Release();
    // The window that holds the grab now; null when none does.
    QWidget* Holder() const { return holder_; }
    // Whether the desktop confirms the hold for Holder(): on X11 the grab itself, on
    // Wayland the compositor's latest word.
    bool Held();

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    void GrabFront();
    bool HoldFor(QWidget& window);
    void LetGo(QWidget& window);

    bool holding_ = false;
    std::unique_ptr<WaylandShortcutsInhibit> wayland_;  // on Wayland, while holding
    QPointer<QWidget> holder_;
    QTimer retry_;
    int triesLeft_ = 0;
};

}  // namespace zelj
