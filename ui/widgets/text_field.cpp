// A text field: the length limit and its refusal, the callout while focused, the drawing at rest,
// copies, pastes, the context menu and the double-click on a number.
#include "ui/widgets/text_field.h"

#include <functional>
#include <limits>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "ui/text/character_count.h"
#include "ui/text/number_span.h"
#include "ui/text/qt_text.h"
#include "ui/text/wording.h"
#include "ui/widgets/line_fit.h"
#include "ui/widgets/value_callout.h"

namespace quillomat {

namespace {

// Refuses an edit that would make the text longer than the limit, counted in characters; the line
// edit then undoes it, so that the field keeps its text and cursor.
class LengthLimit final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        // Never more characters than UTF-16 units: most texts need no count.
        return input.size() > TextField::kMaxTextLength && characterCount(input) > TextField::kMaxTextLength
            ? Invalid
            : Acceptable;
    }
};

} // namespace

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // The limit is the validator's, which refuses an edit whole; maxLength would cut a paste.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
    // After the edit is undone, so that the message box never opens inside the line edit's work.
    connect(this, &QLineEdit::inputRejected, this, &TextField::reportRefusedEdit, Qt::QueuedConnection);
    connect(this, &QLineEdit::textChanged, this, &TextField::showCallout);
}

TextField::~TextField()
{
    delete m_callout;
}

ValueCallout* TextField::callout() const
{
    return m_callout;
}

QRect TextField::contentsArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

QRect TextField::lineArea() const
{
    const QRect contents = contentsArea();
    // The same indent on either side, the line centred on the font's height, as QLineEdit lays it.
    // Qt has no call for the line's place: QLineEdit's cursorRect tells it only after its own
    // drawing, which a field at rest does not do.
    const int indent = lineIndent();
    const int height = fontMetrics().height();
    return {contents.x() + indent, contents.y() + (contents.height() - height + 1) / 2,
        contents.width() - 2 * indent, height};
}

bool TextField::fitsWhole() const
{
    return fitsLine(text(), QFontMetricsF(font(), this), lineArea().width());
}

QString TextField::restText() const
{
    return startThatFits(text(), QFontMetricsF(font(), this), lineArea().width());
}

void TextField::selectAllFromStart()
{
    const auto length = static_cast<int>(text().size());
    setSelection(length, -length);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason) {
        // Qt 6.4's QLineEdit selects all before Qt tells assistive tools of the focus. Posted, the
        // selection follows that event and precedes a screen reader's questions, posted after it.
        QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselecting);
        m_selectionPending = true;
        QMetaObject::invokeMethod(this, &TextField::selectOnKeyboardFocus, Qt::QueuedConnection);
    } else {
        QLineEdit::focusInEvent(event);
    }
    watchPlace(true);
    showCallout();
}

void TextField::selectOnKeyboardFocus()
{
    if (!std::exchange(m_selectionPending, false) || !hasFocus()) {
        return;
    }
    // A number reads from its start, which the cursor keeps in sight at the selection's start.
    if (fitsWhole()) {
        selectAll();
    } else {
        selectAllFromStart();
    }
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // Qt 6.4's QLineEdit deselects on focus-out, heard as "Text unselected.": the selection stays, undrawn.
    QFocusEvent keeping(event->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(event->reason() == Qt::PopupFocusReason ? event : &keeping);
    watchPlace(false);
    hideCallout();
    // The context menu's Copy and Select All act on the field as it is.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        update();
    }
}

void TextField::watchPlace(bool watch)
{
    for (QWidget* each = this; each != nullptr; each = each->isWindow() ? nullptr : each->parentWidget()) {
        if (watch) {
            each->installEventFilter(this);
        } else {
            each->removeEventFilter(this);
        }
    }
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The window moved, or the field within it (a resize, a scroll): the callout follows, and
        // comes back once its field is scrolled into sight again.
        showCallout();
        break;
    case QEvent::WindowDeactivate:
        if (watched == window()) {
            hideCallout();
        }
        break;
    default:
        break;
    }
    return QLineEdit::eventFilter(watched, event);
}

void TextField::showCallout()
{
    // Not while the field is scrolled out of sight, where the callout would stand by nothing.
    if (!m_editing || !hasFocus() || !window()->isActiveWindow()
        || QApplication::activeModalWidget() != nullptr || visibleRegion().isEmpty() || fitsWhole()) {
        hideCallout();
        return;
    }
    if (m_callout == nullptr) {
        m_callout = new ValueCallout(*this);
    }
    m_callout->showValue(text().trimmed(), m_unit);
}

void TextField::hideCallout()
{
    if (m_callout != nullptr) {
        m_callout->hide();
    }
}

void TextField::paintEvent(QPaintEvent* event)
{
    m_markedEdges = {};
    const QString shown = m_editing ? QString() : restText();
    // At rest a selection kept from the focus is not drawn.
    if (m_editing || (shown == text() && !hasSelectedText())) {
        QLineEdit::paintEvent(event);
        if (m_editing && !fitsWhole()) {
            QPainter painter(this);
            m_markedEdges = drawContinuationMarks(painter);
        }
        return;
    }
    // The frame and background as QLineEdit draws them, then what shows at rest where QLineEdit's
    // text would stand: at the line's left, on the font's baseline.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contentsArea());
    const QRect line = lineArea();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(line.left(), line.top() + QFontMetricsF(font(), this).ascent()), shown);
}

Qt::Edges TextField::drawContinuationMarks(QPainter& painter)
{
    // Where QLineEdit has scrolled the text to, as its cursor rectangle tells after its drawing.
    // Only what lies near the cursor is measured: no character of a number is a quarter of a pixel
    // wide, so text further from the cursor than four characters a pixel runs past the edge.
    const QFontMetricsF metrics(font(), this);
    const QString& shown = text();
    const QRect contents = contentsArea();
    const QRect line = lineArea();
    const qsizetype nearby = qsizetype(4) * contents.width();
    const int cursor = cursorPosition();
    const qreal caret = cursorRect().x() - lineProbe().cursorOffset;
    // Where the boundary before the character at position stands, for a position near the cursor.
    const auto boundaryX = [&](int position) {
        return position >= cursor ? caret + metrics.horizontalAdvance(shown.mid(cursor, position - cursor))
                                  : caret - metrics.horizontalAdvance(shown.mid(position, cursor - position));
    };
    const bool cutLeft
        = cursor > nearby || caret - qRound(boundaryX(cursor) - boundaryX(0)) < contents.left();
    const bool cutRight
        = shown.size() - cursor > nearby || boundaryX(int(shown.size())) > contents.right() + 1;

    const QString mark(kEllipsis); // as a text cut at rest ends
    const int markWidth = lineIndent() + qCeil(metrics.horizontalAdvance(mark));
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    painter.setClipRect(contents);
    const auto drawMark = [&](const QRect& box, Qt::Alignment side, int position) {
        // In the selection's colours where the text under the mark is selected.
        const bool selected = hasSelectedText() && position >= selectionStart() && position < selectionEnd();
        painter.fillRect(box, palette().color(selected ? QPalette::Highlight : QPalette::Base));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(box.marginsRemoved(QMargins(lineIndent(), 0, lineIndent(), 0)),
            int(side | Qt::AlignVCenter), mark);
        // The caret of an editable field stays in sight over a mark, never blinking there.
        if (hasFocus() && !isReadOnly() && caret + caretWidth > box.left() && caret < box.right() + 1) {
            painter.fillRect(
                QRectF(caret, line.top(), caretWidth, line.height()), palette().color(QPalette::Text));
        }
    };
    // Each mark reaches to the nearest boundary between characters, so that no sliver of a cut
    // digit shows beside it.
    // The first boundary at or right of x among those near the cursor, found by halves.
    const auto firstBoundaryFrom = [&](qreal x) {
        int low = int(std::max<qsizetype>(cursor - nearby, 0));
        int high = int(std::min<qsizetype>(cursor + nearby, shown.size()));
        while (low < high) {
            const int half = low + (high - low) / 2;
            if (boundaryX(half) < x) {
                low = half + 1;
            } else {
                high = half;
            }
        }
        return low;
    };
    Qt::Edges marked;
    if (cutLeft) {
        marked |= Qt::LeftEdge;
        const int after = firstBoundaryFrom(contents.left() + markWidth);
        const int right = std::max(qCeil(boundaryX(after)), contents.left() + markWidth);
        drawMark(QRect(contents.left(), line.top(), right - contents.left(), line.height()), Qt::AlignLeft,
            std::max(after - 1, 0));
    }
    if (cutRight) {
        marked |= Qt::RightEdge;
        int before = firstBoundaryFrom(contents.right() + 1 - markWidth);
        if (before > 0 && boundaryX(before) > contents.right() + 1 - markWidth) {
            --before;
        }
        const int left = std::min(qFloor(boundaryX(before)), contents.right() + 1 - markWidth);
        drawMark(QRect(left, line.top(), contents.right() + 1 - left, line.height()), Qt::AlignRight, before);
    }
    return marked;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    // A key typed at once after Tab replaces the whole text: the pending selection is made first.
    selectOnKeyboardFocus();
    if (event->matches(QKeySequence::Copy) || (isReadOnly() && event->matches(QKeySequence::Cut))) {
        copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    offerPrimarySelection();
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // QLineEdit's own menu, in Qt's words and the desktop's language, with its Copy, Cut and Paste
    // doing what the keys do. Each is known by its caption, as Qt translates it; Qt connects it to
    // the field (Qt 6.4 by the slot's name), which one disconnect by pointer undoes.
    const std::pair<QString, std::function<void()>> ours[] = {
        {QLineEdit::tr("&Copy"), [this] { copySelection(); }},
        {QLineEdit::tr("Cu&t"), [this] { cutSelection(); }},
        {QLineEdit::tr("&Paste"), [this] { pasteFrom(QClipboard::Clipboard); }},
    };
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        for (const auto& [caption, handler] : ours) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == caption
                && QObject::disconnect(action, &QAction::triggered, this, nullptr)) {
                connect(action, &QAction::triggered, this, handler);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // QLineEdit places the drop; what it drops is the text without the blanks around it.
    QMimeData dropped;
    dropped.setText(toQString(withoutBlanksAround(event->mimeData()->text().toStdString())));
    QDropEvent trimmed(event->position(), event->possibleActions(), &dropped, event->buttons(),
        event->modifiers(), event->type());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QLineEdit selects a word and starts counting towards a triple-click, which selects all.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const TextSpan number
        = numberAround(text(), cursorPositionAt(event->position().toPoint()), m_conventions);
    if (number.length > 0) {
        setSelection(int(number.start), int(number.length));
    }
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    // A click at once after Tab puts the caret where it clicks.
    m_selectionPending = false;
    QLineEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    // The X11 middle-button paste of the primary selection, as QLineEdit makes it.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        insertWithoutBlanksAround(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    offerPrimarySelection();
}

QString TextField::copiedText() const
{
    return toQString(copiedNumber(selectedText().toStdString(), textConventions(), m_conventions));
}

void TextField::pasteFrom(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty() || hasSelectedText()) {
        insertWithoutBlanksAround(pasted);
    }
}

void TextField::insertWithoutBlanksAround(const QString& text)
{
    // Qt has no public call that starts an undo step, as its own paste does: a paste with nothing
    // selected, right after typing, is undone together with that typing.
    insert(toQString(withoutBlanksAround(text.toStdString())));
}

void TextField::copySelection()
{
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(copiedText());
    }
}

void TextField::cutSelection()
{
    if (hasSelectedText()) {
        copySelection();
        del();
    }
}

void TextField::offerPrimarySelection()
{
    // QLineEdit offers its selection as it stands; a copy of it may leave something out.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText() && copiedText() != selectedText()) {
        clipboard->setText(copiedText(), QClipboard::Selection);
    }
}

void TextField::reportRefusedEdit()
{
    const QString name = accessibleName().isEmpty() ? objectName() : accessibleName();
    emit editRefused(QStringLiteral("The %1 field holds at most %2. The paste or edit that would have "
                                    "made it longer was refused; the field keeps what it held.")
                         .arg(name, characterCountText(kMaxTextLength)));
}

} // namespace quillomat
