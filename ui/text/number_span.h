// The number around a position in a text, as a spreadsheet selects it on a double-click: the
// digits, the sign, the decimal and group separators and the exponent of the user's conventions
// ("-4.41", "3.48336E-07", "1,234.5" under en_US, "1.234,5" under de_DE).
#pragma once

#include <QString>

#include "core/number_text.h"

namespace quillomat {

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The run of number characters that holds the character at position or the one before it; empty
// where neither is one. Group separators and blanks never begin or end it: the blank in a result's
// sign place stays out.
[[nodiscard]] TextSpan numberAround(
    const QString& text, qsizetype position, const NumberConventions& conventions);

} // namespace quillomat
