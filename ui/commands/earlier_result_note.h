// What an earlier result's tooltip and description say: the input its Convert read, and what the
// input holds now. It advises Convert only where Convert would succeed.
#pragma once

#include <QString>

#include "core/conversions.h"

namespace quillomat {

// What a row's last Convert read from its input: the number, and the text it was read from.
struct ConvertedInput {
    double value = 0.0;
    QString text;
};

// The note of the row's results, computed from read, now that the input holds inputNow; empty
// while inputNow reads as the same number under conventions (10, 10.0 and 1e1 alike). Otherwise:
// "From 10 bbl. The input now reads 250: click Convert to update.", where a Convert would succeed;
// "From 10 bbl. The input now reads abc, which is not a number."; "... 1e309, which is beyond the
// largest number the calculator can hold."; "From 10 km2. The input now reads 1E306, whose result
// in the acre field would be beyond ..."; "From 10 bbl. The input is now empty." where it holds
// only blanks. Long or odd texts are quoted short, with their invisible characters made visible.
QString earlierResultNote(const ConversionRow& row, const ConvertedInput& read, const QString& inputNow,
    const NumberConventions& conventions);

} // namespace quillomat
