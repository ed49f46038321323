// The window on screens smaller than it: it takes no more than the screen's available area, and where
// no window there could show the whole form, the scroll area's content is the whole form.
// Measured in sizes alone, since Wayland tells a window nothing of its place.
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
