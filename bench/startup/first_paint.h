// Ends a start-up probe as soon as its window's first frame is painted, and tells the harness when.
#pragma once

class QWidget;

namespace quillomat::bench {

// Once the first frame of window has been painted, writes "<steady clock ns> <width> <height>" on
// standard output and ends the process at once: only the start-up is measured, not the teardown.
void exitAfterFirstPaint(QWidget& window);

} // namespace quillomat::bench
