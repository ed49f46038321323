// F10 into the menu bar, as on Windows and GNOME: the keyboard enters the window's menu bar with its
// first item highlighted, exactly as a lone Alt enters it; Left and Right move, Enter and Space
// activate, Escape (or F10 again) leaves and gives the focus back to the control that had it.
#pragma once

class QMainWindow;

namespace quillomat {

void enterMenuBarWithF10(QMainWindow& window);

} // namespace quillomat
