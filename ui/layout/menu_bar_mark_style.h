// The menu bar's style with the keyboard's mark added: while the keyboard is in the menu bar (F10
// or a lone Alt), its current item is drawn as the platform's style draws a pressed item, in the
// desktop's highlight, as a native menu bar marks it. Everything else, the bar at rest and under
// the mouse included, is the platform's style unchanged.
#pragma once

#include <QProxyStyle>

class QMenuBar;

namespace quillomat {

class MenuBarMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh instance of the application's style (Fusion on Linux, windowsvista on Windows).
    MenuBarMarkStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

// Gives bar the style above; the style lives as long as bar.
void markKeyboardItem(QMenuBar& bar);

} // namespace quillomat
