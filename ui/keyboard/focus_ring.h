// The ring that shows which control has the keyboard's focus, the same on every kind of control:
// 2 logical pixels wide, drawn just inside the control's own rectangle so that it covers no
// neighbour, in a dark blue that stands out at 3:1 or more from everything beside it on this
// window (the white around the controls, the fields' white and grey, the button face, the share
// picture's light face).
#pragma once

#include <QColor>
#include <QStyle>

class QPainter;
class QRect;

namespace quillomat {

// 7.9:1 against white, 4.8:1 against an output field's grey (202, 202, 202).
inline constexpr QRgb kFocusRingColor = 0xff0050a0; // (0, 80, 160)
inline constexpr int kFocusRingWidth = 2; // logical pixels

// Whether a control in this state shows the ring: while it has the focus, once the focus has moved
// by keyboard in its window (Tab, Backtab or a shortcut; Qt then sets State_KeyboardFocusChange).
// The first field, which takes the focus when the window opens, thus shows no ring until the
// keyboard moves on.
[[nodiscard]] bool showsFocusRing(QStyle::State state);

// Fills the ring along the inside of rect, in logical pixels, crisp at any whole scale.
void drawFocusRing(QPainter& painter, const QRect& rect);

} // namespace quillomat
