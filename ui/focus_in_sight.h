// Keeps the keyboard's focus in sight. The window's elements stand at fixed places and a window
// narrower than its content shows only part of them; when Tab, Backtab or a shortcut moves the
// focus to a control that lies wholly or partly outside the window, the window grows to the right,
// and down where needed, to show the control with its row: all of the block that holds it (a
// group, with the rows' Convert buttons at its right end) and margin beyond. It grows only as far
// as the screen's available area allows; where growing in place would take it past that area's
// right or bottom edge it moves left or up just enough, never off the area. It never shrinks, and
// a click, which only reaches what is in sight, moves nothing.
#pragma once

class QMainWindow;

namespace quillomat {

// margin in logical pixels; the watch lives as long as window.
void keepFocusInSight(QMainWindow& window, int margin);

} // namespace quillomat
