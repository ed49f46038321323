#include "ui/keyboard/menu_bar_mark_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace quillomat {

MenuBarMarkStyle::MenuBarMarkStyle()
    : QProxyStyle(QApplication::style()->name())
    , m_markLook(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

MenuBarMarkStyle::~MenuBarMarkStyle() = default;

void MenuBarMarkStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // QMenuBar marks its current item State_Selected both under the mouse and for the keyboard;
    // only the keyboard gives the bar the focus. Fusion draws a selected item plainly unless it is
    // also sunken, as while pressed, so the keyboard's item is handed on as pressed.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && item->state.testFlag(State_Selected)
        && qobject_cast<const QMenuBar*>(widget) != nullptr && widget->hasFocus() && m_markLook != nullptr) {
        QStyleOptionMenuItem pressed = *item;
        pressed.state |= State_Sunken;
        m_markLook->drawControl(element, &pressed, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void markKeyboardItem(QMenuBar& bar)
{
    // QWidget::setStyle leaves the style to its caller: the bar owns it, as any QObject child.
    auto* style = new MenuBarMarkStyle;
    style->setParent(&bar);
    bar.setStyle(style);
}

} // namespace quillomat
