// The fonts the window names, and the installed fonts that stand in for them off Windows.
#pragma once

#include <QFont>

namespace quillomat {

// Maps the Windows font names to metric-compatible or similar installed fonts, and resolves once
// which family of each is installed. Call once, after the QApplication exists and before the window
// is built; calling again changes nothing.
void registerFontSubstitutes();

// Each names the Windows font where it is installed, else the installed stand-in (Carlito,
// WenQuanYi Micro Hei, DejaVu Sans), so the window looks the same on every desktop.
QFont windowFont(); // every element that names no font of its own: Calibri 9 pt
QFont groupCaptionFont(); // group captions and operator labels: Calibri 9 pt bold
QFont fieldFont(); // the 71 text fields: SimSun 9 pt
QFont sideButtonFont(); // Reset, Report Bugs, Exit: Arial Black 9 pt bold
QFont titleFont(); // the banner title: Microsoft YaHei 14.25 pt bold, drawn from the title's own font

} // namespace quillomat
