// The window's style with the focus ring added: whatever the platform's style draws for a text
// field or a push button, and then, while it has the keyboard's focus, the ring of
// keyboard/focus_ring.h over its edge. Everything else is the platform's style unchanged.
#pragma once

#include <QProxyStyle>

class QWidget;

namespace quillomat {

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh instance of the application's style (Fusion on Linux, windowsvista on Windows).
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

// Gives every text field and push button in window the style above; the style lives as long as
// window. The share picture draws itself, with the same ring.
void showFocusRings(QWidget& window);

} // namespace quillomat
