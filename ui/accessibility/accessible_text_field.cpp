/*
 * Answers screen readers' questions about a QLineEdit and carries out their edits, keeping no copy
 * of the text: each call reads or changes the field itself. Offsets count UTF-16 units of the
 * stored text, and ranges exclude their end. Reading goes through showsText(), which holds back
 * the characters of a field that masks its input, and then readable(). All edits, whether a new
 * value, a deletion, an insertion or a replacement, meet in replaceRange().
 */
#include "ui/accessibility/accessible_text_field.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

namespace quillomat {

namespace {

// AT-SPI's offset for "where the cursor is".
constexpr int kCursorOffset = -2;

// The accessibility bus ends a text at its first NUL, so a NUL goes as U+2400 SYMBOL FOR NULL,
// which screen readers name: one character for one, so that offsets are the field's.
constexpr QChar kNul = u'\0';
constexpr QChar kSymbolForNull = u'\u2400';

QString readable(QString text)
{
    return text.replace(kNul, kSymbolForNull);
}

} // namespace

AccessibleTextField::AccessibleTextField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QLineEdit* AccessibleTextField::field() const
{
    return static_cast<QLineEdit*>(widget());
}

// Any echo mode but Normal counts as hidden, so NoEcho and PasswordEchoOnEdit are treated like
// Password.
bool AccessibleTextField::showsText() const
{
    return field()->echoMode() == QLineEdit::Normal;
}

int AccessibleTextField::position(int offset) const
{
    return offset == kCursorOffset ? cursorPosition() : offset;
}

void* AccessibleTextField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The caller gets a bare void*, so the cast must pick the matching base here: with several
        // bases, each interface sits at its own address within the object.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextField::text(QAccessible::Text type) const
{
    QString result;
    // A masked field gives its display text, the mask characters, in place of what was typed.
    if (type == QAccessible::Value) {
        // Every character, where the line edit's display text has a blank for each control.
        result = showsText() ? readable(field()->text()) : field()->displayText();
    }
    if (result.isEmpty()) {
        result = QAccessibleWidget::text(type);
    }
    // The placeholder is a last resort, used only when the base class has no description either.
    if (result.isEmpty() && type == QAccessible::Description) {
        result = field()->placeholderText();
    }
    return result;
}

void AccessibleTextField::setText(QAccessible::Text type, const QString& text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    replaceRange(0, characterCount(), text);
}

QAccessible::State AccessibleTextField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = field()->isReadOnly();
    state.passwordEdit = !showsText();
    state.selectableText = true;
    return state;
}

// A line edit has at most one selection, index 0. Any other index, or no selection, gives the
// empty range 0, 0.
void AccessibleTextField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int AccessibleTextField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

// Replaces the current selection, since the field can't hold a second one.
void AccessibleTextField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void AccessibleTextField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleTextField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleTextField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleTextField::text(int startOffset, int endOffset) const
{
    // A reversed range must stop here: 3 to 2 would give mid() a length of -1, which means "up to
    // the end of the text".
    if (startOffset > endOffset || !showsText()) {
        return {};
    }
    return readable(field()->text().mid(startOffset, endOffset - startOffset));
}

QString AccessibleTextField::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Qt's default does the boundary search once the cursor offset is resolved. The call names the
    // base class because a plain call would come back to this override.
    return QAccessibleTextInterface::textBeforeOffset(position(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleTextField::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(position(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleTextField::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(position(offset), boundaryType, startOffset, endOffset);
}

int AccessibleTextField::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect AccessibleTextField::characterRect(int offset) const
{
    if (!showsText()) {
        return {};
    }
    // Measured in the text as drawn, where the line edit draws a blank for each control.
    const QString whole = field()->displayText();
    const QString character = whole.mid(offset, 1);
    const QFontMetrics metrics(field()->font());
    const int width = metrics.horizontalAdvance(character);
    // An offset past the end yields an empty string of width 0, and so an empty rectangle.
    if (width == 0) {
        return {};
    }
    // The line edit keeps to itself how far it has scrolled its text; where the cursor shows, less
    // the width of the text before it, is where the text starts.
    const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at x 50 and 24 pixels of text before it, the text starts at x 26; a
    // character with 8 pixels before it is then at x 34. The start is negative when the text is
    // scrolled far enough left.
    const int start = cursor.x() - metrics.horizontalAdvance(whole.left(field()->cursorPosition()));
    const QPoint topLeft(start + metrics.horizontalAdvance(whole.left(offset)), cursor.y());
    return {field()->mapToGlobal(topLeft), QSize(width, cursor.height())};
}

int AccessibleTextField::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

// The line edit scrolls to keep its cursor in view, so visiting the end and then the start shows
// both if they fit. The start goes last and wins if they don't; the cursor stays there.
void AccessibleTextField::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString AccessibleTextField::attributes(int offset, int* startOffset, int* endOffset) const
{
    static_cast<void>(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleTextField::deleteText(int startOffset, int endOffset)
{
    replaceRange(startOffset, endOffset, QString());
}

void AccessibleTextField::insertText(int offset, const QString& text)
{
    replaceRange(offset, offset, text);
}

void AccessibleTextField::replaceText(int startOffset, int endOffset, const QString& text)
{
    replaceRange(startOffset, endOffset, text);
}

void AccessibleTextField::replaceRange(int startOffset, int endOffset, const QString& text)
{
    // Read-only stops the user's typing but not insert() called from code, so it is checked here.
    if (field()->isReadOnly()) {
        return;
    }
    const int length = characterCount();
    // The start is clamped first because it is the lower bound for the end. In a text of length 5,
    // 3 to 9 becomes 3 to 5, and a reversed 4 to 2 becomes the empty range at 4, a plain
    // insertion. QLineEdit ignores a selection that starts outside the text, and insert() would
    // then overwrite whatever was selected before.
    const int start = std::clamp(startOffset, 0, length);
    const int end = std::clamp(endOffset, start, length);
    // As typing over a selection: the field's undo, validator and length limit apply.
    field()->setSelection(start, end - start);
    field()->insert(text);
}

} // namespace quillomat
