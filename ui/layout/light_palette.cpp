// The light palette: on Windows the colours of a light Windows desktop, elsewhere Fusion's, so that
// a light desktop looks exactly as it would without it.
#include "ui/layout/light_palette.h"

#include <memory>

#include <QStyle>
#include <QStyleFactory>

namespace quillomat {

namespace {

// Whether a palette draws dark text on light ground.
bool isLight(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness()
        && palette.color(QPalette::Base).lightness() > palette.color(QPalette::Text).lightness();
}

} // namespace

QPalette windowsLightPalette()
{
    // In the roles Qt's Windows platform gives them: "3D light" (COLOR_3DLIGHT) is Midlight, the
    // button face (COLOR_BTNFACE) Button and Window.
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

QPalette lightPalette()
{
#ifdef Q_OS_WIN
    return windowsLightPalette();
#else
    // Qt 6.4 makes Fusion's palette dark where the platform theme reports a dark appearance, as some
    // desktop integrations do; a dark one would draw white text on the white window.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion != nullptr) {
        QPalette palette = fusion->standardPalette();
        if (isLight(palette)) {
            return palette;
        }
    }
    return windowsLightPalette();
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
