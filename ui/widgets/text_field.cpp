// A text field: the whole text shown while focused, by growing over the neighbours; the length limit.
#include "ui/widgets/text_field.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QValidator>

namespace quillomat {

namespace {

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
    const int frame = width() - lineArea().width();
    // As QLineEdit decides whether its text needs scrolling (its advance and one pixel), and the
    // cursor's width after the last character.
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const qreal advance = QFontMetricsF(font(), this).horizontalAdvance(whole);
    return std::min(cap, frame + int(std::ceil(advance)) + 1 + cursor);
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

} // namespace quillomat
