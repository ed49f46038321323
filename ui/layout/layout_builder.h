// Turns the layout tables into widgets at their positions (twips / 15), with their fonts and colours.
#pragma once

#include <vector>

#include "ui/widgets/window_widgets.h"

class QMenuBar;
class QRect;
class QWidget;

namespace quillomat {

namespace layout {
struct TwipRect;
}

QRect toPixels(const layout::TwipRect& rect);

// Fills the central area with the groups, rows, side column, credits block and pictures; returns
// the 71 text fields and every button with its command (menuItems is left to buildMenuBar).
WindowWidgets buildLayout(QWidget& central);

// The five menu items, on the bar itself: each acts on click, with no drop-down list.
std::vector<Clickable<QAction>> buildMenuBar(QMenuBar& menuBar);

} // namespace quillomat
