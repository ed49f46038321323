// How a text field draws: the start of its text and "…" at rest where cut, and while focused a line too
// long to measure whole, which it also hit-tests itself.
#include "ui/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quillomat {

namespace {

// QLineEdit's own margins between its contents rectangle and its line of text.
constexpr int kLineHorizontalMargin = 2;

const QChar kEllipsis(0x2026);

// The start of text that is at most maxLength long and never ends in half a surrogate pair.
QString startOf(const QString& text, qsizetype maxLength)
{
    qsizetype length = std::min(text.size(), maxLength);
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

} // namespace

QRect TextField::contentsArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

void TextField::drawPanel(QPainter& painter) const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contentsArea());
}

QRect TextField::lineArea() const
{
    const QRect contents = contentsArea();
    // As QLineEdit centres its line, on the font's height.
    const int lineHeight = fontMetrics().height();
    return {contents.x() + kLineHorizontalMargin, contents.y() + (contents.height() - lineHeight + 1) / 2,
        contents.width() - 2 * kLineHorizontalMargin, lineHeight};
}

bool TextField::isCutAtRest() const
{
    const int lineWidth = lineArea().width();
    const QString& whole = text();
    if (whole.size() > LongLineView::spanFor(lineWidth)) {
        return true;
    }
    return qRound(QFontMetricsF(font(), this).horizontalAdvance(whole)) + 1 > lineWidth;
}

bool TextField::showsLongLine() const
{
    return m_editing && text().size() > LongLineView::spanFor(lineArea().width());
}

void TextField::paintEvent(QPaintEvent* event)
{
    if (showsLongLine()) {
        paintLongLine();
    } else if (!m_editing && isCutAtRest()) {
        paintAtRest();
    } else {
        QLineEdit::paintEvent(event);
    }
}

void TextField::paintLongLine()
{
    QPainter painter(this);
    drawPanel(painter);
    const QRect line = lineArea();
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    m_longLine.follow(text(), cursorPosition(), font(), this, line.width() - cursorWidth - 1);
    const qsizetype selected = selectionStart();
    m_longLine.draw(painter, line.topLeft(), QFontMetricsF(font(), this).ascent(), palette(), selected,
        selected < 0 ? selected : selectionEnd(), cursorPosition(), hasFocus() ? cursorWidth : 0);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle && showsLongLine()) {
        const qreal x = m_longLine.cursorX(cursorPosition());
        if (x >= 0) {
            const QRect line = lineArea();
            return QRect(line.left() + qRound(x), line.top(), 1, line.height());
        }
    }
    return QLineEdit::inputMethodQuery(query);
}

qsizetype TextField::positionAt(QPoint point) const
{
    return m_longLine.positionAt(point.x() - lineArea().left());
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    if (!showsLongLine() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const qsizetype position = positionAt(event->position().toPoint());
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        const qsizetype anchor = hasSelectedText()
            ? (cursorPosition() == selectionStart() ? selectionEnd() : selectionStart())
            : cursorPosition();
        m_dragAnchor = anchor;
        setSelection(int(anchor), int(position - anchor));
    } else {
        m_dragAnchor = position;
        setCursorPosition(int(position));
    }
    event->accept();
}

void TextField::mouseMoveEvent(QMouseEvent* event)
{
    if (!showsLongLine() || !event->buttons().testFlag(Qt::LeftButton) || m_dragAnchor < 0) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const qsizetype position = positionAt(event->position().toPoint());
    setSelection(int(m_dragAnchor), int(position - m_dragAnchor));
    event->accept();
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!showsLongLine() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // A number is one word.
    selectAll();
    event->accept();
}

void TextField::paintAtRest()
{
    // The frame and background as QLineEdit draws them, the characters that fit whole before the
    // ellipsis where QLineEdit would draw them, and the ellipsis at the right edge of the line.
    QPainter painter(this);
    drawPanel(painter);

    const QRect line = lineArea();
    const QFontMetricsF metrics(font(), this);
    const qreal ellipsisWidth = metrics.horizontalAdvance(kEllipsis);
    const qreal room = line.width() - ellipsisWidth;
    // The longest start that fits: halving over the length, measuring no more than fills the line.
    const QString whole = startOf(text(), LongLineView::spanFor(line.width()));
    qsizetype fits = 0;
    qsizetype tooLong = whole.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (metrics.horizontalAdvance(startOf(whole, middle)) <= room ? fits : tooLong) = middle;
    }
    const qreal baseline = line.top() + metrics.ascent();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(line.left(), baseline), startOf(whole, fits));
    painter.drawText(QPointF(line.left() + room, baseline), QString(kEllipsis));
}

} // namespace quillomat
