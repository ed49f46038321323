// Keeps the keyboard's focus in sight: a control reached by the keyboard outside the view grows the
// window to it with its row, as far as the screen allows, or is scrolled into view with its row.
#pragma once

#include <span>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace quillomat {

// scroll is the window's central widget; controls are its Tab stops; margin in logical pixels; the
// watch lives as long as window.
void keepFocusInSight(
    QMainWindow& window, QScrollArea& scroll, std::span<QWidget* const> controls, int margin);

} // namespace quillomat
