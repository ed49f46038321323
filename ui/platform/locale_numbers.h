// What the window takes from a QLocale to read numbers: the conventions the reader needs, and the
// locale's own writing of an example number for the error message. Derived here and nowhere else.
#pragma once

#include <QLocale>
#include <QString>

#include "core/number_text.h"

namespace quillomat {

// The decimal and group separators, the zero digit, the grouping sizes, the signs and the exponent
// symbol of locale; the sizes measured on a number the locale writes itself.
NumberConventions numberConventions(const QLocale& locale);

// How locale writes 1234.5 ("1,234.5", "1.234,5", "١٬٢٣٤٫٥").
QString numberExample(const QLocale& locale);

} // namespace quillomat
