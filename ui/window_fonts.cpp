#include "ui/window_fonts.h"

#include <QStringList>

namespace quillomat {

namespace {

// Every property set explicitly, so that no font inherits the bold of the group it sits in.
QFont font(const QString& family, qreal pointSize, QFont::Weight weight)
{
    QFont result(family);
    result.setPointSizeF(pointSize);
    result.setWeight(weight);
    result.setItalic(false);
    return result;
}

} // namespace

void registerFontSubstitutes()
{
    // Carlito has Calibri's metrics, so captions keep their widths. WenQuanYi Micro Hei is a
    // Debian package; Noto Sans CJK SC is what many other desktops have.
    const QStringList chinese{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("Calibri"), {QStringLiteral("Carlito")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"), chinese);
    QFont::insertSubstitutions(QStringLiteral("宋体"), chinese);
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), chinese);
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), chinese);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans")});
}

QFont windowFont()
{
    return font(QStringLiteral("Calibri"), 9, QFont::Normal);
}

QFont groupCaptionFont()
{
    return font(QStringLiteral("Calibri"), 9, QFont::Bold);
}

QFont fieldFont()
{
    return font(QStringLiteral("SimSun"), 9, QFont::Normal);
}

QFont sideButtonFont()
{
    return font(QStringLiteral("Arial Black"), 9, QFont::Bold);
}

QFont titleFont()
{
    return font(QStringLiteral("Microsoft YaHei"), 14.25, QFont::Bold);
}

} // namespace quillomat
