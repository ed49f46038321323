/*
 * Both forms append to what out already holds and place the point by the exponent alone. Neither
 * writes a sign; formatDisplayNumber puts that in first.
 */
#include "core/decimal_form.h"

#include <cstdlib>

namespace quillomat {

void appendPlain(std::string& out, const Decimal& decimal)
{
    const std::string& digits = decimal.digits;
    if (decimal.exponent < 0) {
        out += "0.";
        // Exponent -3 needs two zeros before "386"; exponent -1 needs none.
        out.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        out += digits;
        return;
    }
    // Exponent 3 means four integer digits, so "12345" becomes "1234.5".
    const auto integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        // The zeros dropped from the digits come back here: "386" with exponent 5 gets three.
        out.append(integerDigits - digits.size(), '0');
        return;
    }
    out.append(digits, 0, integerDigits);
    out += '.';
    out.append(digits, integerDigits);
}

void appendExponentForm(std::string& out, const Decimal& decimal)
{
    out += decimal.digits.front();
    if (decimal.digits.size() > 1) {
        out += '.';
        out.append(decimal.digits, 1);
    }
    out += 'E';
    out += decimal.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(decimal.exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

} // namespace quillomat
