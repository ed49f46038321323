// Keeps the keyboard's focus in sight. The window's elements stand at fixed places in a scroll area's
// content, and a window narrower than its content shows only part of them; when Tab, Backtab or a
// shortcut moves the focus to a control that lies wholly or partly outside the view, the content the
// window wants to show grows to the control with its row: all of the block that holds it (a group,
// with the rows' Convert buttons at its right end) and margin beyond. The window grows to the right,
// and down where needed, to show that, as far as the screen's available area allows; where growing in
// place would take it past that area's right or bottom edge it moves left or up just enough, never off
// the area. Where the area stops it, the scroll area scrolls the control into view with its row. It
// never shrinks, and a click, which only reaches what is in sight, moves nothing; a key typed into a
// control scrolled out of sight brings it back into view.
#pragma once

class QMainWindow;
class QScrollArea;

namespace quillomat {

// scroll is the window's central widget; margin in logical pixels; the watch lives as long as window.
void keepFocusInSight(QMainWindow& window, QScrollArea& scroll, int margin);

} // namespace quillomat
