// What assistive tools and the keyboard need beyond the layout: accessible names, the outputs'
// tooltips and the tab order, all from the conversion table.
#pragma once

#include "ui/widgets/window_widgets.h"

namespace quillomat {

// widgets: the built layout, the fields Text1 .. Text71, the Convert buttons, the side buttons and
// the picture buttons.
void describeForAssistiveTools(const WindowWidgets& widgets);

} // namespace quillomat
