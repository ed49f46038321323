// A decimal number as its significant digits and the exponent of the first one, and the two ways
// the calculator writes one: plain ("0.00386", "1234.5") and exponent form ("1.5E-07").
#pragma once

#include <string>

namespace quillomat {

struct Decimal {
    std::string digits; // significant digits, no leading or trailing zeros, at least one
    int exponent = 0; // decimal exponent of the first digit
};

// "386" with exponent -3 as "0.00386"; with exponent 5 as "386000".
void appendPlain(std::string& out, const Decimal& decimal);

// "15" with exponent -7 as "1.5E-07": mantissa, "E", sign, at least two digits.
void appendExponentForm(std::string& out, const Decimal& decimal);

} // namespace quillomat
