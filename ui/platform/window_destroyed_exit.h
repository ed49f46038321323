// No window, no process. Another program can destroy the window's X window (xdotool windowclose,
// xkill -id): Qt then gets only a DestroyNotify, the widget no close event, and the program would go
// on running with nothing on screen once its last message box is dismissed.
#pragma once

class QWidget;

namespace quillomat {

// Ends the event loop with status 0 once window's own native window has been destroyed from
// outside and no message box is open any more; an open box stays until the user closes it. Watches
// X11 windows; elsewhere no other program can destroy a window, and this does nothing.
void quitWhenWindowDestroyed(QWidget& window);

} // namespace quillomat
