// Writing a result in the display form.
//
// std::to_chars rounds the exact binary value to 15 significant digits (ties to even) and, unlike
// printf, never takes its decimal point from LC_NUMERIC.
#include <charconv>
#include <cmath>
#include <string>

#include "core/decimal_form.h"
#include "core/number_text.h"

namespace quillomat {

namespace {

constexpr int kSignificantDigits = 15;
// Plain notation from 1E-4 up to 15 integer digits, as %G does with 15 digits.
constexpr int kSmallestPlainExponent = -4;
constexpr int kLargestPlainExponent = kSignificantDigits - 1;

Decimal roundToSignificantDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text is "d.dddddddddddddde+XX"
    const std::size_t e = text.find('e');
    Decimal decimal;
    decimal.digits.reserve(kSignificantDigits);
    decimal.digits += text.front();
    decimal.digits.append(text.substr(2, e - 2));
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    if (negative) {
        decimal.exponent = -decimal.exponent;
    }
    return decimal;
}

} // namespace

std::string formatDisplayNumber(double value)
{
    std::string out(1, value < 0 ? '-' : ' ');
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        out += '0';
        return out;
    }
    if (!std::isfinite(magnitude)) {
        // Never produced by a conversion, whose every step checks for overflow.
        out += std::isnan(magnitude) ? "NaN" : "Infinity";
        return out;
    }
    const Decimal decimal = roundToSignificantDigits(magnitude);
    if (decimal.exponent >= kSmallestPlainExponent && decimal.exponent <= kLargestPlainExponent) {
        appendPlain(out, decimal);
    } else {
        appendExponentForm(out, decimal);
    }
    return out;
}

} // namespace quillomat
