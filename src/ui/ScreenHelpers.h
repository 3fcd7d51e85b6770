#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFocusEvent;
class QWidget;

namespace zelj {

// The two looks of every highlight panel and of the client list frame.
inline const QColor kPanelBlue{0, 0, 255};
inline const QColor kPanelCyan{0, 255, 255};

// Where a window of `window` size stands centred on `screen`; a window larger than the
// screen gets a top or left before the screen's own (it stays centred).
QPoint CentredTopLeft(QSize window, QRect screen);

// Centres the window on the screen it is on (or the primary screen).
void CentreWindow(QWidget& window);

// True for focus that only leaves or returns with the whole window (a message box, a
// menu opening), which is no move between the screen's own controls.
bool WindowFocusOnly(const QFocusEvent& event);

// Pixels of a distance given in twips (1/1440 inch) on the widget's screen.
int TwipsToPixels(const QWidget& widget, int twips);

// Shows the busy pointer for its lifetime, around long work such as reading or writing
// the data drive or printing. Pending events are processed when it starts and when it
// ends, so the pointer change is seen and the screen stays painted; keys and clicks
// are not: what is typed while the work runs waits for the event loop, and never runs
// a choice of a screen in the middle of the work (a second test started while the
// Secret Code after the first is checked).
class BusyPointer {
 public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// True when low <= value <= high.
template <typename T>
constexpr bool InRange(const T& value, const T& low, const T& high) {
    return !(value < low) && !(high < value);
}

}  // namespace zelj
