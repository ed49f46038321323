// The light palette: on Windows the colours of a light Windows desktop, elsewhere Fusion's on a
// light desktop, so that a light desktop looks exactly as it would without it.
#include "ui/layout/light_palette.h"

namespace quillomat {

namespace {

// Qt's Fusion palette on a light desktop, made as Qt makes it.
[[maybe_unused]] QPalette fusionLightPalette()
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

// The system colours of a light Windows 10 or 11 desktop, in the roles Qt's Windows platform gives
// them: "3D light" (COLOR_3DLIGHT) is Midlight, the button face (COLOR_BTNFACE) Button and Window.
[[maybe_unused]] QPalette windowsLightPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor buttonFace(240, 240, 240);
    const QColor buttonShadow(160, 160, 160);
    const QColor grayText(109, 109, 109);

    // Window text, button and window, light, dark, mid, text, base.
    QPalette palette(black, buttonFace, white, buttonShadow, buttonFace.darker(150), black, white);
    palette.setBrush(QPalette::Window, buttonFace);
    palette.setBrush(QPalette::Midlight, QColor(227, 227, 227));
    palette.setBrush(QPalette::Shadow, QColor(105, 105, 105));
    palette.setBrush(QPalette::Highlight, QColor(0, 120, 215));
    palette.setBrush(QPalette::HighlightedText, white);
    palette.setBrush(QPalette::Disabled, QPalette::Text, grayText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, grayText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, grayText);
    return palette;
}

} // namespace

QPalette lightPalette()
{
#ifdef Q_OS_WIN
    return windowsLightPalette();
#else
    return fusionLightPalette();
#endif
}

QColor lightColor(QPalette::ColorRole role)
{
    static const QPalette palette = lightPalette();
    return palette.color(QPalette::Active, role);
}

QColor earlierResultColor()
{
#ifdef Q_OS_WIN
    return QColor::fromRgb(kEarlierResultOnWindows);
#else
    return QColor::fromRgb(kEarlierResultOnFusion);
#endif
}

} // namespace quillomat
