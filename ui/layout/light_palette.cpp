// The light palette, made as Qt makes Fusion's on a light desktop.
#include "ui/layout/light_palette.h"

namespace quillomat {

QPalette lightPalette()
{
    const QColor windowText(Qt::black);
    const QColor background(239, 239, 239);
    const QColor mid = background.darker(130);
    const QColor dark = background.darker(150);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QColor placeholder(windowText);
    placeholder.setAlpha(128);

    // Window text, button and window, light, dark, mid, text, base.
    QPalette palette(windowText, background, background.lighter(150), dark, mid, windowText, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Shadow, dark.darker(135));
    palette.setBrush(QPalette::HighlightedText, Qt::white);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);

    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, background);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

QColor lightColor(QPalette::ColorRole role)
{
    static const QPalette palette = lightPalette();
    return palette.color(QPalette::Active, role);
}

} // namespace quillomat
