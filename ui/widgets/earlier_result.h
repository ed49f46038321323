// How a result field says that its result came from an input that has changed since: the note its
// tooltip and description start with, and the weaker colour its text is drawn in.
#pragma once

#include <QColor>
#include <QString>

namespace quillomat {

// "From 10 bbl. The input now reads 250: click Convert to update." Long or odd input texts are
// quoted short, with their invisible characters made visible.
QString earlierResultNote(const QString& readText, const QString& inputUnit, const QString& inputNow);

// The contrast ratio of two colours, 1 to 21, as the WCAG measure it.
double contrastRatio(const QColor& a, const QColor& b);

// A mix of text into background, as far towards background as keeps a contrast of 4.5:1 against
// it with a little to spare; text itself where that has less.
QColor earlierResultColor(const QColor& text, const QColor& background);

} // namespace quillomat
