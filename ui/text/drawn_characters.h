// Whether the fonts installed on this desktop draw a character, asked without drawing it: drawing a
// script that no font has makes Qt try every font and report each ("OpenType support missing").
#pragma once

namespace quillomat {

// Needs a QGuiApplication. A character of a script with its own writing system (Devanagari,
// Arabic, Thai, ...) is drawn when some installed font supports that writing system; any other
// character when the application font or one of its stand-ins has it.
bool windowFontsDraw(char32_t character);

} // namespace quillomat
