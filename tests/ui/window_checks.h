// What several window tests measure the same way: the contrast of two colours as WCAG 2 defines it,
// whether a picture is drawn, and giving a control the focus as the keyboard does.
#pragma once

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace quillomat::test {

// WCAG 2's relative luminance of a colour, from its sRGB channels.
inline double relativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// WCAG 2's contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether image shows a picture, not a blank: a picture has many colours.
inline bool showsAPicture(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colors.insert(image.pixel(x, y));
        }
    }
    return colors.size() > 20;
}

// Gives control the focus as the keyboard does: from its neighbour in the tab order, by Tab.
inline void tabInto(QWidget& control)
{
    control.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(control.hasFocus());
    QTest::keyClick(&control, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), &control);
}

} // namespace quillomat::test
