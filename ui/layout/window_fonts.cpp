#include "ui/layout/window_fonts.h"

#include <array>

#include <QFontDatabase>
#include <QStringList>

#ifdef QUILLOMAT_TITLE_FONT_SUBSET
// The font lives in this static library; Q_INIT_RESOURCE must be called outside any namespace.
static void loadTitleFontResource()
{
    Q_INIT_RESOURCE(title_font);
}
#endif

namespace quillomat {

namespace {

// The Windows fonts the window names, and the installed fonts that stand in for them elsewhere, best
// first. Carlito has Calibri's metrics, so captions keep their widths. WenQuanYi Micro Hei is a
// Debian package; Noto Sans CJK SC is what many other desktops have.
struct NamedFont {
    const char16_t* windowsName;
    std::array<const char16_t*, 2> standIns;
};

enum FontName { Calibri, SimSun, MicrosoftYaHei, ArialBlack, kFontNameCount };

constexpr std::array<NamedFont, kFontNameCount> kNamedFonts{{
    {u"Calibri", {u"Carlito", nullptr}},
    {u"SimSun", {u"WenQuanYi Micro Hei", u"Noto Sans CJK SC"}},
    {u"Microsoft YaHei", {u"WenQuanYi Micro Hei", u"Noto Sans CJK SC"}},
    {u"Arial Black", {u"DejaVu Sans", nullptr}},
}};

// Each name resolved once to the family that is installed: the Windows font itself where it is,
// else its first installed stand-in. Widgets then ask for a family the font database holds, which
// spares a fontconfig fallback search for every family that is not there.
const std::array<QString, kFontNameCount>& installedFamilies()
{
    static const std::array<QString, kFontNameCount> families = [] {
        // The list as installed; hasFamily would ask fontconfig to resolve each missing name as an alias.
        const QStringList installed = QFontDatabase::families();
        std::array<QString, kFontNameCount> result;
        for (std::size_t index = 0; index < kNamedFonts.size(); ++index) {
            const NamedFont& named = kNamedFonts[index];
            result[index] = QString::fromUtf16(named.windowsName);
            if (installed.contains(result[index])) {
                continue;
            }
            for (const char16_t* standIn : named.standIns) {
                if (standIn != nullptr && installed.contains(QString::fromUtf16(standIn))) {
                    result[index] = QString::fromUtf16(standIn);
                    break;
                }
            }
        }
        return result;
    }();
    return families;
}

// Every property set explicitly, so that no font inherits the bold of the group it sits in.
QFont font(FontName name, qreal pointSize, QFont::Weight weight)
{
    QFont result(installedFamilies()[name]);
    result.setPointSizeF(pointSize);
    result.setWeight(weight);
    result.setItalic(false);
    return result;
}

// The title's own font, built with the program from the installed WenQuanYi Micro Hei: only the
// title's characters, so that drawing it reads a few pages of memory rather than of a 5 MiB file.
// Empty where the program was built without it, and where the title's font is not that stand-in
// (on Windows, Microsoft YaHei itself draws the title).
const QString& titleFamily()
{
    static const QString family = [] {
#ifdef QUILLOMAT_TITLE_FONT_SUBSET
        if (installedFamilies()[MicrosoftYaHei] != QStringLiteral("WenQuanYi Micro Hei")) {
            return QString();
        }
        loadTitleFontResource();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/title.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
#else
        return QString();
#endif
    }();
    return family;
}

} // namespace

void registerFontSubstitutes()
{
    // For anything else that names the Windows fonts, the Chinese names included.
    for (const NamedFont& named : kNamedFonts) {
        QStringList standIns;
        for (const char16_t* standIn : named.standIns) {
            if (standIn != nullptr) {
                standIns << QString::fromUtf16(standIn);
            }
        }
        QFont::insertSubstitutions(QString::fromUtf16(named.windowsName), standIns);
    }
    QFont::insertSubstitutions(QStringLiteral("宋体"), QFont::substitutes(QStringLiteral("SimSun")));
    QFont::insertSubstitutions(
        QStringLiteral("微软雅黑"), QFont::substitutes(QStringLiteral("Microsoft YaHei")));
    installedFamilies();
    titleFamily();
}

QFont windowFont()
{
    return font(Calibri, 9, QFont::Normal);
}

QFont groupCaptionFont()
{
    return font(Calibri, 9, QFont::Bold);
}

QFont fieldFont()
{
    return font(SimSun, 9, QFont::Normal);
}

QFont sideButtonFont()
{
    return font(ArialBlack, 9, QFont::Bold);
}

QFont titleFont()
{
    QFont result = font(MicrosoftYaHei, 14.25, QFont::Bold);
    if (!titleFamily().isEmpty()) {
        // Any character beyond the title's comes from the whole font.
        result.setFamilies({titleFamily(), result.family()});
    }
    return result;
}

} // namespace quillomat
