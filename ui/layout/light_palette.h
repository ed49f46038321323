// The colours the window takes from the platform, always light: the window is white, so a dark
// desktop theme would draw its captions and field texts white on white.
#pragma once

#include <QPalette>

namespace quillomat {

// The palette of a light desktop, whatever the desktop's theme: on Windows the colours of a light
// Windows desktop, elsewhere Qt's Fusion style's standard palette; white fields with black text,
// light grey button faces, a blue highlight.
QPalette lightPalette();

// The system colours of a light Windows 10 or 11 desktop. Qt has no function that gives them
// whatever the desktop's theme: the Windows styles' standard palette is the grey of Windows 2000,
// and the platform's palette is the desktop's own, dark in dark mode. lightPalette() on Windows, and
// wherever Fusion's standard palette follows a dark desktop.
QPalette windowsLightPalette();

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
