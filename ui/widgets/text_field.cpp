#include "ui/widgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillomat {

namespace {

// QLineEdit's own margins between its contents rectangle and its line of text.
constexpr int kLineHorizontalMargin = 2;

const QChar kEllipsis(0x2026);

// A paste, or a deletion of a selection, up to this long can be undone; a longer one replaces the
// text whole and empties the undo history, which would take some 20 bytes a character of it.
constexpr qsizetype kUndoableEditLength = 10'000;

// glibc keeps the pages of a freed long text for the process: 80 MB for a million characters, until
// it is asked to give them back.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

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
    connect(this, &QLineEdit::textChanged, this, &TextField::textHasChanged);
}

void TextField::textHasChanged()
{
    if (m_editing && hasFocus()) {
        showWholeText();
    }
    const bool holdsLongText = text().size() > kUndoableEditLength;
    if (m_heldLongText && !holdsLongText) {
        returnFreedMemory();
    }
    m_heldLongText = holdsLongText;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && replacesLong(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextField::replacesLong(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste)) {
        return replaceLong(QGuiApplication::clipboard()->text());
    }
    if (!hasSelectedText() || selectionLength() <= kUndoableEditLength) {
        return false;
    }
    if (event.matches(QKeySequence::Cut)) {
        copy();
        return replaceLong({});
    }
    if (event.matches(QKeySequence::Delete) || event.key() == Qt::Key_Backspace) {
        return replaceLong({});
    }
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint() && replaceLong(typed);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's editing items, as the keyboard's: a long edit replaces the text whole.
    struct EditItem {
        QString caption;
        void (TextField::*edit)();
    };
    const EditItem items[] = {
        {QLineEdit::tr("&Paste"), &TextField::pasteClipboard},
        {QLineEdit::tr("Cu&t"), &TextField::cutSelection},
        {QLineEdit::tr("Delete"), &TextField::deleteSelection},
    };
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        for (const EditItem& item : items) {
            if (action->text().startsWith(item.caption)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, item.edit);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::pasteClipboard()
{
    if (!replaceLong(QGuiApplication::clipboard()->text())) {
        paste();
    }
}

void TextField::cutSelection()
{
    if (hasSelectedText()) {
        copy();
        deleteSelection();
    }
}

void TextField::deleteSelection()
{
    if (hasSelectedText() && !replaceLong({})) {
        del();
    }
}

bool TextField::replaceLong(const QString& replacement)
{
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype end = hasSelectedText() ? selectionEnd() : start;
    if (replacement.size() <= kUndoableEditLength && end - start <= kUndoableEditLength) {
        return false;
    }
    if (text().size() - (end - start) + replacement.size() > kMaxTextLength) {
        reportRefusedEdit();
        return true;
    }
    QString whole = text();
    whole.replace(start, end - start, replacement);
    setText(whole);
    whole.clear();
    setCursorPosition(int(start + replacement.size()));
    setModified(true);
    emit textEdited(text());
    return true;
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
    m_dragAnchor = -1;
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
    if (whole.size() > LongLineView::spanFor(cap)) {
        return cap;
    }
    const int frame = width() - contentsArea().width() + 2 * kLineHorizontalMargin;
    // As QLineEdit decides whether its text needs scrolling (its advance and one pixel), and the
    // cursor's width after the last character.
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const qreal advance = QFontMetricsF(font(), this).horizontalAdvance(whole);
    return std::min(cap, frame + int(std::ceil(advance)) + 1 + cursor);
}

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
        if (auto* sibling = qobject_cast<QWidget*>(siblings.at(index));
            sibling != nullptr && !sibling->isWindow()) {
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
