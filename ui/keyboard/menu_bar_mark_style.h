// The menu bar's style with the keyboard's mark added: while the keyboard is in the menu bar (F10
// or a lone Alt), its current item is drawn as Fusion draws a pressed item, filled with the
// desktop's highlight and captioned in its highlighted text colour. Everything else, the bar at
// rest and under the mouse included, is the platform's style unchanged.
#pragma once

#include <memory>

#include <QProxyStyle>

class QMenuBar;

namespace quillomat {

class MenuBarMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh instance of the application's style (Fusion on Linux, windowsvista on Windows).
    MenuBarMarkStyle();
    ~MenuBarMarkStyle() override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    // Fusion, whatever the platform's style: Windows' theme marks a pressed menu bar item in pale
    // blues or a thin outline, where the highlight's fill stands out at 3:1 or more against the
    // bar with Fusion's and with Windows' own colours.
    std::unique_ptr<QStyle> m_markLook;
};

// Gives bar the style above; the style lives as long as bar.
void markKeyboardItem(QMenuBar& bar);

} // namespace quillomat
