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

// The text of an earlier result (one whose input now reads as another number, or as none), on the
// result fields' background, lightPalette()'s "3D light": a mid grey, clearly lighter than the
// black of a current result, and 4.5:1 against that background with a little to spare, so that it
// keeps 4.5:1 through the blending of its strokes' edges. One for each light palette.
inline constexpr QRgb kEarlierResultOnFusion = 0xff545454; // on Fusion's #cacaca, 4.62:1
inline constexpr QRgb kEarlierResultOnWindows = 0xff646464; // on Windows' #e3e3e3, 4.61:1

// The grey above of lightPalette().
QColor earlierResultColor();

} // namespace quillomat
