// The window on screens smaller than it. Its content, the fixed-position form, stands in a scroll
// area that fills the window below the menu bar; the form's minimum size is what the window wants
// to show (its start size, grown where the focus went). Where the screen's available area holds
// that, the window shows it whole and no scroll bar appears. Where the area is smaller, the window
// takes no more than the area and the scroll area shows the scroll bars that the rest needs.
// Everything is measured in sizes, in logical pixels, so that it holds where the platform does not
// tell a window its place (Wayland); a place is only changed by move(), which such a platform
// ignores.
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

// The window size that shows content of that size in the scroll area whole, or as much of it as
// the largest size holds, with room for the scroll bar that one direction needs where the other
// has room.
[[nodiscard]] QSize windowSizeShowing(const QMainWindow& window, const QScrollArea& scroll, QSize content);

// Keeps the window inside its screen's available area: when it first shows, when it moves to
// another screen, and when that screen's area changes (a panel added, the scale changed). It only
// ever shrinks the window, and moves it only back inside the area. The watch lives as long as
// window; scroll is the window's central widget.
void keepWindowOnScreen(QMainWindow& window, QScrollArea& scroll);

} // namespace quillomat
