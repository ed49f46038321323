/*
 * Builds the phrases that name conversion rows, units and typed text in sentences and accessible
 * names. Typed text is quoted with the locale's own signs kept and a check against the installed
 * fonts. quotedTyped makes the quote, spelledInQuotedTyped lists what that quote spells out, and
 * typedInSentence drops the quotes where they add nothing.
 */
#include "ui/text/wording.h"

#include <algorithm>

#include <QLocale>
#include <QStringList>

#include "ui/text/drawn_characters.h"
#include "ui/text/qt_text.h"
#include "ui/text/visible_text.h"

namespace quillomat {

namespace {

// The locale's own signs, which a quote shows as typed: U+061C then "-" under ar_SA.
QStringList keptSigns(const NumberConventions& conventions)
{
    return {toQString(conventions.negativeSign), toQString(conventions.positiveSign)};
}

// "Volume, bbl"
QString groupAndInputUnit(const ConversionRow& row)
{
    return toQString(row.group) + QStringLiteral(", ") + toQString(row.inputUnit);
}

} // namespace

QString inputAccessibleName(const ConversionRow& row)
{
    return groupAndInputUnit(row) + QStringLiteral(", input");
}

QString convertAccessibleName(const ConversionRow& row)
{
    return groupAndInputUnit(row) + QStringLiteral(", ") + QLatin1String(kConvertCaption);
}

QString outputAccessibleName(const ConversionRow& row, const ConversionOutput& output)
{
    return groupAndInputUnit(row) + QStringLiteral(" to ") + toQString(output.unit);
}

QString inputInSentence(const ConversionRow& row)
{
    const auto rows = conversionTable();
    // Rows are told apart by address, so a copy of a table row would count as another row with the
    // same unit and get its group named.
    const bool shared = std::any_of(rows.begin(), rows.end(),
        [&row](const ConversionRow& other) { return &other != &row && other.inputUnit == row.inputUnit; });
    const QString unit = toQString(row.inputUnit);
    return shared ? toQString(row.group) + QLatin1Char(' ') + unit : unit;
}

QString outputInSentence(const ConversionOutput& output)
{
    return toQString(output.unit);
}

QString quotedTyped(const QString& typed, const NumberConventions& conventions)
{
    return quotedForMessage(typed, keptSigns(conventions), windowFontsDraw);
}

std::u32string spelledInQuotedTyped(const QString& typed, const NumberConventions& conventions)
{
    // Takes the same signs and font check as quotedTyped; otherwise the list would not match the
    // quote.
    return spelledInQuote(typed, keptSigns(conventions), windowFontsDraw);
}

QString typedInSentence(const QString& typed, const NumberConventions& conventions)
{
    const QString quote = quotedTyped(typed, conventions);
    // The size test comes first because sliced needs that many units. "12a" quotes to 5 units and
    // returns bare; "1 2" keeps its quotes because of the blank.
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
    // Groups digits the English way whatever the desktop's locale: 1234 gives "1,234 characters".
    return QLocale(QLocale::English).toString(count) + QStringLiteral(" characters");
}

} // namespace quillomat
