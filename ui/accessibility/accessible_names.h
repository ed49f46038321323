// What assistive tools and the keyboard need beyond the layout: accessible names, the outputs'
// tooltips and the tab order, all from the conversion table.
#pragma once

class QWidget;

namespace quillomat {

// window holds the built layout: the fields Text1 .. Text71, the Convert buttons, the side buttons
// and the picture buttons.
void describeForAssistiveTools(QWidget& window);

} // namespace quillomat
