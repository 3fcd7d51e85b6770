#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>

class QWidget;

namespace zelj {

// Holds the keyboard for the program while a test taker sits at it, so that the
// desktop's own keys (another workspace, the desktop shown, the window list) reach the
// program instead of the window manager. On X11 this is an active keyboard grab, which
// wins over the window manager's key bindings. The grab follows the program's window in
// front: a message box or the Secret Code box takes it while it shows and the window
// under it gets it back when it closes. It ends with Release() or the destructor, and the
// X server ends it when the program ends in any other way.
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
    static std::optional<QString> WhyNotHeld(QWidget& shown);

    // Holds from now on: the program's window in front gets the grab, now and whenever
    // another comes up or goes.
    void Start();
    void Release();
    // The window that holds the grab now; null when none does.
    QWidget* Holder() const { return holder_; }

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    void GrabFront();

    bool holding_ = false;
    QPointer<QWidget> holder_;
    QTimer retry_;
    int triesLeft_ = 0;
};

}  // namespace zelj
