#include "ui/keyboard/focus_ring.h"

#include <algorithm>

#include <QPainter>
#include <QRect>

namespace quillomat {

bool showsFocusRing(QStyle::State state)
{
    return state.testFlag(QStyle::State_HasFocus) && state.testFlag(QStyle::State_KeyboardFocusChange);
}

void drawFocusRing(QPainter& painter, const QRect& rect)
{
    const QColor color = QColor::fromRgb(kFocusRingColor);
    const int width = std::min({kFocusRingWidth, rect.width() / 2, rect.height() / 2});
    // Four strips rather than a stroked rectangle: no half pixel to blend at any scale.
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, color);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, color);
    painter.fillRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width, color);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width, color);
}

} // namespace quillomat
