// Where a line edit draws its line of text, and the one rule for whether a text shows whole on it,
// which the input and result fields share: at rest, to shorten or cut what does not fit, and while
// focused, to show the whole of it in a callout.
#pragma once

#include <QString>

class QFontMetricsF;

namespace quillomat {

// No character of a number is a quarter of a pixel wide: a text of more characters than this many
// times a line's pixels cannot fit it, and is known not to without measuring it.
constexpr qsizetype kMostCharactersPerPixel = 4;

// How far inside its contents rectangle, its frame and text margins removed, QLineEdit begins its
// line of text, and ends it on the other side; in logical pixels.
[[nodiscard]] int lineIndent();

// What QLineEdit's drawing tells of its line: the indent above, and how far right of the cursor's
// place its cursor rectangle (QLineEdit::cursorRect, Qt::ImCursorRectangle) begins.
struct LineProbe {
    int indent = 0;
    int cursorOffset = 0;
};
[[nodiscard]] const LineProbe& lineProbe();

// Whether text shows whole on a line width pixels wide, as QLineEdit decides whether it must
// scroll: its advance, rounded, and one pixel for the cursor; the ink too, where a glyph reaches
// past its advance.
[[nodiscard]] bool fitsLine(const QString& text, const QFontMetricsF& metrics, int width);

// The start of text that fits on the line, ending in "…", as QFontMetrics elides it; text itself
// where it fits.
[[nodiscard]] QString startThatFits(const QString& text, const QFontMetricsF& metrics, int width);

} // namespace quillomat
