// A text field's edits: a long paste, cut or deletion replaces the text whole, and a refused one says so.
#include "ui/widgets/text_field.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillomat {

namespace {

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

} // namespace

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
    // Copy and Cut as the context menu's items do them.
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
    if (event.matches(QKeySequence::Delete) || event.key() == Qt::Key_Backspace) {
        return replaceLong({});
    }
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint() && replaceLong(typed);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's editing items, as the keyboard's: a copy is the field's own, a long edit replaces
    // the text whole.
    struct EditItem {
        QString caption;
        void (TextField::*edit)();
    };
    const EditItem items[] = {
        {QLineEdit::tr("&Paste"), &TextField::pasteClipboard},
        {QLineEdit::tr("Cu&t"), &TextField::cutSelection},
        {QLineEdit::tr("&Copy"), &TextField::copySelection},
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

void TextField::copySelection()
{
    copy();
}

void TextField::cutSelection()
{
    if (hasSelectedText()) {
        copySelection();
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

void TextField::reportRefusedEdit()
{
    const QString name = accessibleName().isEmpty() ? objectName() : accessibleName();
    emit editRefused(QStringLiteral("The %1 field holds at most %2 characters. The paste or edit that "
                                    "would have made it longer was refused; the field keeps what it held.")
                         .arg(name, QLocale(QLocale::English).toString(kMaxTextLength)));
}

} // namespace quillomat
