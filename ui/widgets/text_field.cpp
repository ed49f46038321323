// A text field: the length limit and its refusal, the callout while focused, the drawing at rest,
// copies and the double-click on a number.
#include "ui/widgets/text_field.h"

#include <functional>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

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
    QLineEdit::keyPressEvent(event);
    offerPrimarySelection();
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // QLineEdit's own items in their order and words, built of our own actions (Qt 6.4 names none
    // of its own), so that Copy and Cut give what the keys give.
    struct Item {
        const char* caption;
        QKeySequence::StandardKey keys;
        const char* icon;
        bool edits; // left out of a read-only field
        bool enabled;
        std::function<void()> act;
    };
    const bool selected = hasSelectedText();
    const Item items[] = {
        {"&Undo", QKeySequence::Undo, "edit-undo", true, isUndoAvailable(), [this] { undo(); }},
        {"&Redo", QKeySequence::Redo, "edit-redo", true, isRedoAvailable(), [this] { redo(); }},
        {nullptr, QKeySequence::UnknownKey, nullptr, true, false, {}},
        {"Cu&t", QKeySequence::Cut, "edit-cut", true, selected, [this] { cutSelection(); }},
        {"&Copy", QKeySequence::Copy, "edit-copy", false, selected, [this] { copySelection(); }},
        {"&Paste", QKeySequence::Paste, "edit-paste", true, !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { paste(); }},
        {"Delete", QKeySequence::UnknownKey, "edit-delete", true, selected, [this] { del(); }},
        {nullptr, QKeySequence::UnknownKey, nullptr, false, false, {}},
        {"Select All", QKeySequence::SelectAll, "edit-select-all", false,
            !text().isEmpty() && selectedText().size() != text().size(), [this] { selectAll(); }},
    };
    auto* menu = new QMenu(this);
    for (const Item& item : items) {
        if (item.edits && isReadOnly()) {
            continue;
        }
        if (item.caption == nullptr) {
            menu->addSeparator();
            continue;
        }
        QString caption = QLineEdit::tr(item.caption);
        if (item.keys != QKeySequence::UnknownKey) {
            caption += QLatin1Char('\t') + QKeySequence(item.keys).toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(QIcon::fromTheme(QLatin1String(item.icon)), caption);
        action->setObjectName(QLatin1String(item.icon));
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this, item.act);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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
    QLineEdit::mouseReleaseEvent(event);
    offerPrimarySelection();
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
