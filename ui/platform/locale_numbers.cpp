// Number conventions measured on what QLocale writes.
#include "ui/platform/locale_numbers.h"

#include <QStringList>

namespace quillomat {

namespace {

// Long enough to show three groups under any grouping Qt knows, Indian included (1,23,45,67,890).
constexpr qlonglong kGroupingProbe = 1234567890123LL;

qsizetype codePoints(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace

NumberConventions numberConventions(const QLocale& locale)
{
    NumberConventions conventions;
    conventions.decimalSeparator = locale.decimalPoint().toStdString();
    conventions.groupSeparator = locale.groupSeparator().toStdString();
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    conventions.zeroDigit = zero.size() == 1 ? static_cast<char32_t>(zero.front()) : U'0';
    conventions.negativeSign = locale.negativeSign().toStdString();
    conventions.positiveSign = locale.positiveSign().toStdString();
    conventions.exponentSymbol = locale.exponential().toStdString();

    // The groups from the right: the last is the primary size, the one before it the secondary.
    const QStringList groups = locale.toString(kGroupingProbe).split(locale.groupSeparator());
    if (!locale.groupSeparator().isEmpty() && groups.size() >= 3) {
        conventions.primaryGroupSize = static_cast<int>(codePoints(groups.at(groups.size() - 1)));
        conventions.secondaryGroupSize = static_cast<int>(codePoints(groups.at(groups.size() - 2)));
    }
    return conventions;
}

QString numberExample(const QLocale& locale)
{
    return locale.toString(1234.5, 'f', 1);
}

} // namespace quillomat
