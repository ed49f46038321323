// The window's style with the focus ring added: whatever the platform's style draws for a text
// field or a push button, and then, while it has the keyboard's focus, the ring of
// keyboard/focus_ring.h over its edge. Everything else is the platform's style unchanged.
#pragma once

#include <span>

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

// Gives each text field and push button of controls the style above; the style lives as long as
// window. The share picture draws itself, with the same ring.
void showFocusRings(QWidget& window, std::span<QWidget* const> controls);

} // namespace quillomat
