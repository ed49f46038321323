/*
 * Lays out a stretch of at most spanFor(room) characters as one unwrapped line, draws it, and
 * converts between its pixels and positions in the whole text. follow() sets m_first, where the
 * stretch starts, and fills m_layout; draw(), cursorX() and positionAt() read both, so their
 * answers hold for the text and font of the last follow(). Callers count positions from the start
 * of the whole text, so m_first is subtracted on the way into the layout and added on the way out.
 */
#include "ui/widgets/long_line_view.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextOption>

namespace quillomat {

namespace {

// A start that never falls between the halves of a surrogate pair.
qsizetype onCharacter(const QString& text, qsizetype position)
{
    position = std::clamp(position, qsizetype(0), text.size());
    // Stepping forward puts no character before the cursor that follow() has not measured.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()) {
        ++position;
    }
    return position;
}

} // namespace

void LongLineView::follow(
    const QString& text, qsizetype cursor, const QFont& font, const QPaintDevice* device, int room)
{
    const qsizetype span = spanFor(room);
    const QFontMetricsF metrics(font, device);
    const auto width
        = [&](qsizetype from, qsizetype to) { return metrics.horizontalAdvance(text.mid(from, to - from)); };
    qsizetype first = std::min(m_first, text.size());
    cursor = std::clamp(cursor, qsizetype(0), text.size());
    if (cursor < first) {
        first = cursor;
    } else if (cursor - first > span || width(first, cursor) > room) {
        // As many characters before the cursor as fit: halving over their number.
        qsizetype fits = 0;
        // fits characters are known to fit, tooMany are taken not to, and the loop ends once the
        // two are adjacent. With cursor 1000 and room 100, span is 400, tooMany starts at 401 and
        // the first try measures 200 characters.
        qsizetype tooMany = std::min(cursor, span) + 1;
        while (tooMany - fits > 1) {
            const qsizetype middle = (fits + tooMany) / 2;
            (width(cursor - middle, cursor) <= room ? fits : tooMany) = middle;
        }
        first = cursor - fits;
    }
    m_first = onCharacter(text, first);

    m_layout.setText(text.mid(m_first, span));
    m_layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    m_layout.createLine();
    m_layout.endLayout();
}

void LongLineView::draw(QPainter& painter, QPointF topLeft, qreal ascent, const QPalette& palette,
    qsizetype selectionStart, qsizetype selectionEnd, qsizetype cursor, int cursorWidth) const
{
    if (m_layout.lineCount() == 0) {
        return;
    }
    const qsizetype shownEnd = m_first + m_layout.text().size();
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectionStart, m_first);
    const qsizetype to = std::min(selectionEnd, shownEnd);
    // A selection outside the stretch leaves from >= to and adds no range. With m_first 100 and
    // 400 characters laid out, a selection from 50 to 120 becomes start 0, length 20.
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = int(from - m_first);
        selection.length = int(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    // As QLineEdit keeps the baseline: the font's ascent below the line's top.
    const QPointF position(topLeft.x(), topLeft.y() + ascent - m_layout.lineAt(0).ascent());
    painter.setPen(palette.color(QPalette::Text));
    m_layout.draw(&painter, position, selections);
    // shownEnd itself counts, since the cursor may stand after the last character.
    if (cursorWidth > 0 && cursor >= m_first && cursor <= shownEnd) {
        m_layout.drawCursor(&painter, position, int(cursor - m_first), cursorWidth);
    }
}

qreal LongLineView::cursorX(qsizetype position) const
{
    if (m_layout.lineCount() == 0 || position < m_first || position > m_first + m_layout.text().size()) {
        return -1;
    }
    return m_layout.lineAt(0).cursorToX(int(position - m_first));
}

qsizetype LongLineView::positionAt(qreal x) const
{
    if (m_layout.lineCount() == 0) {
        return m_first;
    }
    return m_first + m_layout.lineAt(0).xToCursor(x);
}

} // namespace quillomat
