#include "ui/text/wording.h"

#include <algorithm>

#include <QLocale>
#include <QStringList>

#include "ui/text/drawn_characters.h"
#include "ui/text/visible_text.h"

namespace quillomat {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The locale's own signs, which a quote shows as typed: U+061C then "-" under ar_SA.
QStringList keptSigns(const NumberConventions& conventions)
{
    return {fromUtf8(conventions.negativeSign), fromUtf8(conventions.positiveSign)};
}

} // namespace

QString quotedTyped(const QString& typed, const NumberConventions& conventions)
{
    return quotedForMessage(typed, keptSigns(conventions), windowFontsDraw);
}

std::u32string spelledInQuotedTyped(const QString& typed, const NumberConventions& conventions)
{
    return spelledInQuote(typed, keptSigns(conventions), windowFontsDraw);
}

QString typedInSentence(const QString& typed, const NumberConventions& conventions)
{
    const QString quote = quotedTyped(typed, conventions);
    const bool plain = quote.size() == typed.size() + 2 && quote.sliced(1, typed.size()) == typed
        && std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isSpace() || c == u'"'; });
    return plain ? typed : quote;
}

QString withUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

QString characterCountText(qsizetype count)
{
    return QLocale(QLocale::English).toString(count) + QStringLiteral(" characters");
}

} // namespace quillomat
