// Formulas and accuracy lines, from each output's factor and exact value in the conversion table.
#include "core/factor_accuracy.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/unit_definitions.h"

namespace quillomat {

namespace {

// Water's density at 60 F, in t/m3, to which API gravity refers a crude's specific gravity.
constexpr long double kWaterAt60F = 0.999016L;

// The rule of thumb for an average crude, in barrels per ton.
constexpr long double kCommonBarrelsPerTon = 7.33L;

std::string written(double value, std::chars_format format, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return {buffer, result.ptr};
}

// The shortest plain text that reads back as the value: 0.159, 98100000.
std::string plainNumber(double value)
{
    // Fixed notation grows with the size of the number, but the longest factors in the conversion
    // table, such as 98100000, take only eight characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return {buffer, result.ptr};
}

// 12 significant digits, without trailing zeros: 0.158987294928, 0.09290304. From a million on in
// exponent form, 1.01324996583E8, whose digits are easier to count than 101324996.583's.
std::string twelveDigits(double value)
{
    constexpr int kDigits = 12;
    if (std::abs(value) < 1E6) {
        return written(value, std::chars_format::general, kDigits);
    }
    const std::string scientific = written(value, std::chars_format::scientific, kDigits - 1);
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    return mantissa + "E" + std::to_string(std::stoi(scientific.substr(e + 1)));
}

std::string exactText(const ExactFactor& exact, const ConversionOutput& output)
{
    const auto digits = [](long double value) { return twelveDigits(static_cast<double>(value)); };
    const std::string number = exact.denominator == 1
        ? digits(exact.numerator)
        : digits(exact.numerator) + "/" + digits(exact.denominator);
    // A dividing output's exact factor is the multiplier that its division stands for.
    return output.operation == Operation::Divide ? "x " + number : number;
}

// Of the factor as the double it is stored as, in long double: that of 0.0098 atm per kPa lies
// 4E-15 % beyond -0.7015 %, nearer than a double quotient's rounding errors, which would decide
// whether it rounds to -0.701 % or -0.702 %.
long double deviationPercent(const ExactFactor& exact, const ConversionOutput& output)
{
    const long double factor = output.factor;
    const long double multiplier = output.operation == Operation::Divide ? 1 / factor : factor;
    return (multiplier - exact.value()) / exact.value() * 100;
}

// magnitude >= 0 to decimals places, rounded half away from zero: "0.090", "12.500".
std::string fixedDecimals(long double magnitude, int decimals)
{
    std::string digits = std::to_string(std::llround(magnitude * std::pow(10.0L, decimals)));
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    if (places == 0) {
        return digits;
    }
    if (digits.size() <= places) {
        digits = std::string(places + 1 - digits.size(), '0') + digits;
    }
    const std::size_t point = digits.size() - places;
    return digits.substr(0, point) + "." + digits.substr(point);
}

// API gravity in whole degrees of a crude of this density in t/m3: "29 API".
std::string apiGravity(long double tonsPerCubicMetre)
{
    return fixedDecimals(141.5L / (tonsPerCubicMetre / kWaterAt60F) - 131.5L, 0) + " API";
}

// Whether the factor is its exact value's nearest double: 42 gal per bbl, 25.4 mm per in.
bool isExact(const ConversionOutput& output, const ExactFactor& exact)
{
    const long double multiplier = output.operation == Operation::Divide ? 1 / exact.value() : exact.value();
    return static_cast<double>(multiplier) == output.factor;
}

} // namespace

std::string densityNote(double tonsPerBarrel)
{
    const long double tonsPerCubicMetre = tonsPerBarrel / units::kBarrel;
    const long double commonTonsPerCubicMetre = 1 / kCommonBarrelsPerTon / units::kBarrel;
    return "depends on density: " + plainNumber(tonsPerBarrel) + " t/bbl is "
        + fixedDecimals(1 / static_cast<long double>(tonsPerBarrel), 2) + " bbl/t, about "
        + fixedDecimals(tonsPerCubicMetre, 2) + " t/m3 (" + apiGravity(tonsPerCubicMetre) + "); "
        + fixedDecimals(kCommonBarrelsPerTon, 2) + " bbl/t (" + apiGravity(commonTonsPerCubicMetre)
        + ") is a common rule";
}

std::string deviationText(long double percent)
{
    const long double magnitude = std::abs(percent);
    int decimals = 3;
    const long double stated = std::llround(magnitude * 1000) / 1000.0L;
    if (magnitude != 0 && std::abs(stated - magnitude) * 2 >= magnitude) {
        // The first significant digit, wherever the rounding puts it: 9.7E-06 is 0.00001.
        decimals = -static_cast<int>(std::floor(std::log10(magnitude)));
        if (std::llround(magnitude * std::pow(10.0L, decimals)) == 10) {
            --decimals;
        }
    }
    std::string text(percent < 0 ? "-" : "+");
    text += fixedDecimals(magnitude, decimals);
    text += " %";
    return text;
}

// Built from the numbers convertValue uses, so the text follows any change to a row.
std::string outputFormula(const ConversionRow& row, const ConversionOutput& output)
{
    std::string formula(row.inputUnit);
    // The subtraction comes before the factor, hence the brackets: "(F - 32) x 0.5556 = C". A zero
    // offset is left out, so the other temperature row reads "C x 1.8 + 32 = F".
    if (output.inputOffset != 0.0) {
        formula = "(" + formula + " - " + plainNumber(output.inputOffset) + ")";
    }
    // CmdSG is the row that divides: "S.G / 0.119826 = ppg".
    formula += output.operation == Operation::Multiply ? " x " : " / ";
    formula += plainNumber(output.factor);
    if (output.outputOffset != 0.0) {
        formula += " + " + plainNumber(output.outputOffset);
    }
    formula += " = ";
    formula += output.unit;
    return formula;
}

std::string outputDescription(const ConversionRow& row, const ConversionOutput& output)
{
    std::string description = outputFormula(row, output);
    if (!output.exact) {
        return description + "\nThe exact factor " + densityNote(output.factor);
    }
    if (isExact(output, *output.exact)) {
        return description;
    }
    return description + "\nExact factor " + exactText(*output.exact, output) + " (deviation "
        + deviationText(deviationPercent(*output.exact, output)) + ")";
}

} // namespace quillomat
