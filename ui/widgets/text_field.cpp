#include "ui/widgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

namespace quillomat {

namespace {

// QLineEdit's own margins between its contents rectangle and its line of text.
constexpr int kLineHorizontalMargin = 2;
// No character of a number is a quarter of a pixel wide: a text longer than four characters a
// pixel fills any width, and is never measured.
constexpr int kCharactersPerPixel = 4;

const QChar kEllipsis(0x2026);

// Refuses an edit that would make the text longer than the limit; the line edit then undoes it,
// so that the field keeps what it held.
class LengthLimit final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        return input.size() > TextField::kMaxTextLength ? Invalid : Acceptable;
    }
};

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

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Reading is linear in the text's length: a million characters read in a few milliseconds.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
    // After the edit is undone, so that the message box never opens inside the line edit's work.
    connect(this, &QLineEdit::inputRejected, this, &TextField::reportRefusedEdit, Qt::QueuedConnection);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_editing && hasFocus()) {
            showWholeText();
        }
    });
}

void TextField::focusInEvent(QFocusEvent* event)
{
    if (m_moving) {
        return;
    }
    m_editing = true;
    QLineEdit::focusInEvent(event);
    // A click grows the field once the button is released, so that a drag selects in one place.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        QTimer::singleShot(0, this, [this] {
            if (m_editing && hasFocus()) {
                showWholeText();
            }
        });
    }
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    if (m_moving) {
        return;
    }
    QLineEdit::focusOutEvent(event);
    // The context menu's Copy and Select All act on the field as it is.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        // The sign and first digits, not the tail of a long text.
        setCursorPosition(0);
        returnToRest();
        update();
    }
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_editing && hasFocus() && !isGrown()) {
        showWholeText();
    }
}

bool TextField::focusNextPrevChild(bool next)
{
    // Hiding the field to change its parent would pass the focus on; it stays.
    return m_moving || QLineEdit::focusNextPrevChild(next);
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && isGrown() && watched == parentWidget()) {
        showWholeText();
    }
    return QLineEdit::eventFilter(watched, event);
}

QWidget* TextField::clientArea() const
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window());
    return mainWindow != nullptr ? mainWindow->centralWidget() : nullptr;
}

int TextField::wholeTextWidth(int cap) const
{
    const QString& whole = text();
    if (whole.size() > qsizetype(kCharactersPerPixel) * cap) {
        return cap;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents
        = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const int frame = width() - contents.width() + 2 * kLineHorizontalMargin;
    // As QLineEdit decides whether its text needs scrolling (its advance and one pixel), and the
    // cursor's width after the last character.
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const qreal advance = QFontMetricsF(font(), this).horizontalAdvance(whole);
    return std::min(cap, frame + int(std::ceil(advance)) + 1 + cursor);
}

QRect TextField::lineArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents
        = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    // As QLineEdit centres its line, on the font's height.
    const int lineHeight = fontMetrics().height();
    return {contents.x() + kLineHorizontalMargin, contents.y() + (contents.height() - lineHeight + 1) / 2,
        contents.width() - 2 * kLineHorizontalMargin, lineHeight};
}

bool TextField::isCutAtRest() const
{
    const int lineWidth = lineArea().width();
    const QString& whole = text();
    if (whole.size() > qsizetype(kCharactersPerPixel) * lineWidth) {
        return true;
    }
    return qRound(QFontMetricsF(font(), this).horizontalAdvance(whole)) + 1 > lineWidth;
}

void TextField::paintEvent(QPaintEvent* event)
{
    if (m_editing || !isCutAtRest()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame and background as QLineEdit draws them, the characters that fit whole before the
    // ellipsis where QLineEdit would draw them, and the ellipsis at the right edge of the line.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins()));

    const QRect line = lineArea();
    const QFontMetricsF metrics(font(), this);
    const qreal ellipsisWidth = metrics.horizontalAdvance(kEllipsis);
    const qreal room = line.width() - ellipsisWidth;
    // The longest start that fits: halving over the length, measuring no more than fills the line.
    const QString whole = startOf(text(), qsizetype(kCharactersPerPixel) * line.width());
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

void TextField::showWholeText()
{
    QWidget* client = clientArea();
    if (client == nullptr || m_moving) {
        return;
    }
    QWidget* restParent = isGrown() ? m_rest.parent.data() : parentWidget();
    if (restParent == nullptr) {
        return;
    }
    const QRect rest = restGeometry();
    const QRect restInClient(restParent->mapTo(client, rest.topLeft()), rest.size());
    const int width = wholeTextWidth(client->width());
    if (width <= rest.width()) {
        if (isGrown()) {
            setGeometry(restInClient);
        }
        return;
    }
    // To the right over the neighbours, or to the left where the client area ends.
    QRect grown(restInClient.topLeft(), QSize(width, rest.height()));
    if (grown.right() > client->rect().right()) {
        grown.moveRight(client->rect().right());
    }
    grown.moveLeft(std::max(grown.left(), 0));
    if (isGrown()) {
        setGeometry(grown);
        return;
    }
    m_rest.parent = restParent;
    m_rest.geometry = rest;
    const QObjectList& siblings = restParent->children();
    for (qsizetype index = siblings.indexOf(this) + 1; index < siblings.size(); ++index) {
        if (auto* sibling = qobject_cast<QWidget*>(siblings.at(index)); sibling && !sibling->isWindow()) {
            m_rest.above = sibling;
            break;
        }
    }
    // Out of its group, whose frame would clip it, into the client area, drawn above everything.
    moveTo(client, grown);
    raise();
    client->installEventFilter(this);
}

void TextField::returnToRest()
{
    if (!isGrown()) {
        return;
    }
    if (parentWidget() != nullptr) {
        parentWidget()->removeEventFilter(this);
    }
    const RestPlace rest = std::exchange(m_rest, {});
    if (rest.parent == nullptr) {
        return;
    }
    moveTo(rest.parent, rest.geometry);
    if (rest.above != nullptr && rest.above->parentWidget() == rest.parent) {
        stackUnder(rest.above);
    }
}

void TextField::moveTo(QWidget* parent, const QRect& geometry)
{
    // Within one window the focus chain, and so the tab order, stays as it is.
    const bool focused = hasFocus();
    m_moving = true;
    setParent(parent);
    setGeometry(geometry);
    show();
    if (focused) {
        setFocus(Qt::OtherFocusReason);
    }
    m_moving = false;
}

void TextField::reportRefusedEdit()
{
    const QString name = accessibleName().isEmpty() ? objectName() : accessibleName();
    emit editRefused(QStringLiteral("The %1 field holds at most %2 characters. The paste or edit that "
                                    "would have made it longer was refused; the field keeps what it held.")
                         .arg(name, QLocale(QLocale::English).toString(kMaxTextLength)));
}

} // namespace quillomat
