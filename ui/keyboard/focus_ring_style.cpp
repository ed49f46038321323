#include "ui/keyboard/focus_ring_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>

#include "ui/keyboard/focus_ring.h"

namespace quillomat {

FocusRingStyle::FocusRingStyle()
    : QProxyStyle(QApplication::style()->name())
{
}

void FocusRingStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A line edit's panel is its background and frame; the text comes after, inside the frame.
    if (element == PE_PanelLineEdit && showsFocusRing(option->state)) {
        drawFocusRing(*painter, option->rect);
    }
}

void FocusRingStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The whole button, bevel, caption and the style's own focus mark, is drawn by now.
    if (element == CE_PushButton && showsFocusRing(option->state)) {
        drawFocusRing(*painter, option->rect);
    }
}

void showFocusRings(QWidget& window, std::span<QWidget* const> controls)
{
    // QWidget::setStyle leaves the style to its caller: the window owns it, as any QObject child.
    auto* style = new FocusRingStyle;
    style->setParent(&window);
    for (QWidget* control : controls) {
        if (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPushButton*>(control) != nullptr) {
            control->setStyle(style);
        }
    }
}

} // namespace quillomat
