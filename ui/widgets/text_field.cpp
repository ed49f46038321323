#include "ui/widgets/text_field.h"

#include <limits>

#include <QFocusEvent>

namespace quillomat {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Reading is linear in the text's length: a million characters read in a few milliseconds.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextField::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    QLineEdit::focusInEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The context menu's Copy and Select All act on the field as it is.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        // The sign and first digits, not the tail of a long text.
        setCursorPosition(0);
        update();
    }
}

} // namespace quillomat
