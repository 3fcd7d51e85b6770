/*
 * Window helpers shared by the screens: centring arithmetic and its use on the screen a widget is
 * on, a test for focus that comes and goes only with window activation or a popup, twip-to-pixel
 * conversion, and the busy pointer that sets and restores the override cursor.
 */
#include "ScreenHelpers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zelj {

QPoint CentredTopLeft(QSize window, QRect screen) {
    // Half the window is taken from the screen's centre: a 400-wide window on a screen at left 0
    // and 1920 wide gets left 960 - 200 = 760.
    return {screen.left() + screen.width() / 2 - window.width() / 2,
            screen.top() + screen.height() / 2 - window.height() / 2};
}

void CentreWindow(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The frame geometry includes the window decorations, and the available geometry leaves out
    // panels, so the whole frame is centred in the usable area.
    window.move(CentredTopLeft(window.frameGeometry().size(), screen->availableGeometry()));
}

bool WindowFocusOnly(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

int TwipsToPixels(const QWidget& widget, int twips) {
    // Multiplying before dividing keeps integer truncation to one step: 720 twips at 96 dpi gives
    // 720 * 96 / 1440 = 48 pixels.
    return twips * widget.logicalDpiY() / 1440;
}

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zelj
