// The visible stretch of a line far wider than any field, such as a pasted million digits: it lays
// out and draws only the characters around the part that shows, so that painting, clicking and
// dragging cost the same for a million characters as for a few dozen. QLineEdit measures and draws
// its whole line on every paint (a million digits take a tenth of a second each time).
#pragma once

#include <algorithm>

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>

class QPaintDevice;
class QPainter;
class QPalette;

namespace quillomat {

class LongLineView {
public:
    // The characters that may show in a line width wide: none is a quarter of a pixel wide.
    static qsizetype spanFor(int width) { return qsizetype(4) * std::max(width, 1); }

    // Lays out the stretch of text that shows in room pixels with the cursor in sight, starting
    // where the last stretch started unless the cursor has left it, as a line edit scrolls.
    void follow(
        const QString& text, qsizetype cursor, const QFont& font, const QPaintDevice* device, int room);

    // Draws the stretch with its line's top left at topLeft (and its baseline ascent below), the
    // selection [selectionStart, selectionEnd) highlighted, and the cursor when cursorWidth > 0.
    void draw(QPainter& painter, QPointF topLeft, qreal ascent, const QPalette& palette,
        qsizetype selectionStart, qsizetype selectionEnd, qsizetype cursor, int cursorWidth) const;

    // How far from the line's left the cursor before position stands; -1 where it does not show.
    [[nodiscard]] qreal cursorX(qsizetype position) const;

    // The position in the whole text nearest to x pixels from the line's left.
    [[nodiscard]] qsizetype positionAt(qreal x) const;

private:
    qsizetype m_first = 0;
    QTextLayout m_layout;
};

} // namespace quillomat
