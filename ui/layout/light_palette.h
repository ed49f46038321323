// The colours the window takes from the platform, always light: the window is white, so a dark
// desktop theme would draw its captions and field texts white on white.
#pragma once

#include <QPalette>

namespace quillomat {

// The palette of a light desktop, whatever the desktop's theme: on Windows the colours of a light
// Windows desktop, elsewhere the one Qt's Fusion style gives on a light desktop; white fields with
// black text, light grey button faces, a blue highlight. Neither QStyle::standardPalette() call is
// light everywhere: Fusion's turns dark wherever the platform reports a dark appearance (Windows in
// dark mode), and the Windows styles' is the desktop's own.
QPalette lightPalette();

// One colour of lightPalette(), of its active group: "3D light" is QPalette::Midlight.
QColor lightColor(QPalette::ColorRole role);

} // namespace quillomat
