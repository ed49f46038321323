// The window on screens smaller than it. Its content, the fixed-position form, stands in a scroll
// area that fills the window below the menu bar; the form's minimum size at the start is what the
// window shows. Where no window on the screen could show the whole form, the content is the whole
// form, so that the scroll bars and the wheel reach every control. Where the screen's available area
// holds what the window shows, no scroll bar appears; where it is smaller, the window takes no more
// than the area and the scroll area shows the bars that the rest needs. Everything is measured in
// sizes, in logical pixels, so that it holds where the platform does not tell a window its place
// (Wayland); a place is only changed by move(), which such a platform ignores.
#pragma once

#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace quillomat {

// A maximized, full-screen or minimized window has the size its state gives it (a kiosk shell shows
// every window full screen), whatever size the program asks for.
[[nodiscard]] bool sizedByItsState(const QWidget& window);

// The largest size the window may take and keep its frame inside its screen's available area.
[[nodiscard]] QSize largestWindowSize(const QMainWindow& window);

// The window size whose scroll area shows shown of content whole, or as much of it as the largest
// size holds, with room for the scroll bars that the rest of content needs (Qt's own size hint of a
// scroll area stops at 36 x 24 lines and counts only bars that are always on).
[[nodiscard]] QSize windowSizeShowing(
    const QMainWindow& window, const QScrollArea& scroll, QSize shown, QSize content);

// The start of a span of length inside the area's span, as near start as that allows.
[[nodiscard]] int startInside(int start, int length, int areaStart, int areaLength);

// Keeps the window inside its screen's available area: when it first shows, when it moves to
// another screen, and when that screen's area changes (a panel added, the scale changed). It only
// ever shrinks the window, and moves it only back inside the area. Where the area cannot hold a
// window showing wholeForm, the content's minimum grows to it. The watch lives as long as window;
// scroll is the window's central widget.
void keepWindowOnScreen(QMainWindow& window, QScrollArea& scroll, QSize wholeForm);

} // namespace quillomat
