#include "ui/text/drawn_characters.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

namespace quillomat {

namespace {

// Script -> whether an installed font supports one of its writing systems. Qt names a writing
// system's script only through its sample text, so the sample's first letter of its own script
// says which script it is.
QHash<int, bool> scriptsWithFonts()
{
    QHash<int, bool> drawn;
    for (int system = QFontDatabase::Latin; system < QFontDatabase::WritingSystemsCount; ++system) {
        const auto writingSystem = static_cast<QFontDatabase::WritingSystem>(system);
        for (const QChar letter : QFontDatabase::writingSystemSample(writingSystem)) {
            const QChar::Script script = letter.script();
            if (script != QChar::Script_Common && script != QChar::Script_Inherited) {
                drawn[script] = drawn.value(script) || !QFontDatabase::families(writingSystem).isEmpty();
                break;
            }
        }
    }
    return drawn;
}

} // namespace

bool windowFontsDraw(char32_t character)
{
    static const QHash<int, bool> drawnScripts = scriptsWithFonts();
    const auto found = drawnScripts.constFind(QChar::script(character));
    if (found != drawnScripts.constEnd()) {
        return found.value();
    }
    // Punctuation, symbols and scripts of no writing system need no shaping, so asking the font
    // and its stand-ins reports nothing.
    return QFontMetrics(QGuiApplication::font()).inFontUcs4(character);
}

} // namespace quillomat
