#include "ui/commands/visible_text.h"

namespace quillomat {

namespace {

constexpr char16_t kControlPictures = 0x2400; // ␀, then ␁ .. ␟ in the order of the controls
constexpr char16_t kDeletePicture = 0x2421;

bool hasNoPicture(char16_t c)
{
    const bool c1 = c >= 0x80 && c <= 0x9F;
    const bool lineOrParagraph = c == 0x2028 || c == 0x2029;
    // Embeddings, overrides and isolates reorder the text around them. The marks (U+200E, U+200F,
    // U+061C) stay: they reorder nothing, and ar_SA writes its minus sign with U+061C.
    const bool bidi = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return c1 || lineOrParagraph || bidi;
}

} // namespace

QString withVisibleControls(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (c < 0x20) {
            shown += QChar(char16_t(kControlPictures + c));
        } else if (c == 0x7F) {
            shown += QChar(kDeletePicture);
        } else if (hasNoPicture(c)) {
            shown += QStringLiteral("<U+%1>").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += character;
        }
    }
    return shown;
}

} // namespace quillomat
