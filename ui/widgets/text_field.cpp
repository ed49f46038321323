// A text field: the length limit and its refusal, the callout while focused, the drawing at rest,
// copies, pastes, the context menu and the double-click on a number.
#include "ui/widgets/text_field.h"

#include <limits>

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

#include "ui/qt_text.h"
#include "ui/text/character_count.h"
#include "ui/text/number_span.h"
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

TextField::~TextField() = default;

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

void TextField::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    QLineEdit::focusInEvent(event);
    window()->installEventFilter(this);
    showCallout();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    window()->removeEventFilter(this);
    hideCallout();
    // The context menu's Copy and Select All act on the field as it is.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        update();
    }
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowDeactivate:
            hideCallout();
            break;
        default:
            break;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void TextField::showCallout()
{
    if (!m_editing || !hasFocus() || !window()->isActiveWindow()
        || QApplication::activeModalWidget() != nullptr || fitsWhole()) {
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
    const QString shown = m_editing ? QString() : restText();
    if (m_editing || shown == text()) {
        QLineEdit::paintEvent(event);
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

void TextField::keyPressEvent(QKeyEvent* event)
{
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

namespace {

// Whether action triggered QLineEdit's own slot, which it no longer does. Qt 6.4 connects its menu's
// actions by the slot's name and names no action otherwise; a later Qt may connect by the slot's
// address, which is tried too.
template <typename Slot> bool takenFrom(QAction* action, QLineEdit* field, const char* slot, Slot method)
{
    return QObject::disconnect(action, SIGNAL(triggered()), field, slot)
        || QObject::disconnect(action, &QAction::triggered, field, method);
}

} // namespace

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // QLineEdit's own menu, in Qt's words and the desktop's language, with its Copy, Cut and Paste
    // doing what the keys do.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (takenFrom(action, this, SLOT(copy()), &QLineEdit::copy)) {
            connect(action, &QAction::triggered, this, &TextField::copySelection);
        } else if (takenFrom(action, this, SLOT(cut()), &QLineEdit::cut)) {
            connect(action, &QAction::triggered, this, &TextField::cutSelection);
        } else if (takenFrom(action, this, SLOT(paste()), &QLineEdit::paste)) {
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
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
