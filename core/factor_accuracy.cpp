// Exact factors, computed from the unit definitions: ft = 0.3048 m, lb = 0.45359237 kg,
// US gal = 3.785411784 L, bbl = 42 US gal, kgf = 9.80665 N, atm = 101325 Pa, darcy = 9.869233E-13 m2.
#include "core/factor_accuracy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quillomat {

namespace {

using enum FieldId;

// The definitions, in metres, kilograms, litres, newtons and pascals.
constexpr long double kFoot = 0.3048L;
constexpr long double kInch = kFoot / 12;
constexpr long double kYard = 3 * kFoot;
constexpr long double kMile = 5280 * kFoot;
constexpr long double kSquareFoot = kFoot * kFoot;
constexpr long double kAcre = 43560 * kSquareFoot;
constexpr long double kCubicFoot = kSquareFoot * kFoot; // m3
constexpr long double kPound = 0.45359237L;
constexpr long double kGallon = 3.785411784L;
constexpr long double kBarrel = 42 * kGallon / 1000; // m3
constexpr long double kKilogramForce = 9.80665L;
constexpr long double kAtmosphere = 101325;
constexpr long double kPsi = kPound * kKilogramForce / (kInch * kInch);
constexpr long double kKgfPerCm2 = kKilogramForce * 1E4L;
constexpr long double kDarcy = 9.869233E-13L;

constexpr ExactFactor exactly(long double value)
{
    return {value};
}

// clang-format off
constexpr std::array<FactorAccuracy, 34> kAccuracy = {{
    {Text3,  exactly(1E6 / kAcre)},              // acre per km2
    {Text4,  exactly(1E6 / (kMile * kMile))},    // sq.mile per km2
    {Text6,  exactly(1 / kSquareFoot)},
    {Text8,  exactly(kSquareFoot)},
    {Text10, exactly(kPound)},
    {Text12, exactly(1 / kPound)},
    {Text15, {5, 9}},                            // C per F
    {Text18, exactly(1000 / kPsi)},              // psi per kPa
    {Text21, exactly(1000 / kKgfPerCm2)},
    {Text22, exactly(1000 / kAtmosphere)},
    {Text20, exactly(kPsi / 1000)},              // kPa per psi
    {Text23, exactly(kPsi / kKgfPerCm2)},
    {Text24, exactly(kPsi / 1E5)},               // bar per psi
    {Text28, exactly(1E-4 / kDarcy)},            // darcy per sq.cm
    {Text30, exactly(kPound / kGallon)},         // g/cm3 per ppg
    {Text32, exactly(kGallon / kPound)},         // ppg per S.G, the multiplier of S.G / 0.119826
    {Text35, exactly(1 / kInch)},
    {Text33, exactly(1 / kFoot)},
    {Text36, exactly(1 / kYard)},
    {Text46, exactly(kBarrel)},
    {Text43, exactly(kGallon)},
    {Text41, exactly(kInch * kInch * kInch * 1E6)}, // cm3 per cu.in
    {Text45, exactly(kCubicFoot)},
    {Text52, exactly(1 / kCubicFoot)},
    {Text53, exactly(1 / kBarrel)},
    {Text54, exactly(kCubicFoot * 1E3)},         // m3 per mcf
    {Text56, exactly(kCubicFoot * 1E6)},         // m3 per mmcf
    {Text58, exactly(kCubicFoot * 1E3)},         // million m3 per bcf
    {Text60, exactly(kCubicFoot * 1E3)},         // billion m3 per tcf
    {Text62, {}, "depends on density: 0.14 t/bbl is 7.14 bbl/t, about 0.88 t/m3 (29 API); "
                 "7.33 bbl/t (33 API) is a common rule"},
    {Text65, exactly(kCubicFoot * 1E3)},         // m3/d per mcfd
    {Text67, exactly(kCubicFoot)},               // million m3/d per mmcfd
    {Text69, exactly(kCubicFoot)},               // billion m3/d per bcfd
    {Text71, exactly(kCubicFoot * 1E3)},         // billion m3/d per tcfd
}};
// clang-format on

std::string written(double value, std::chars_format format, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return {buffer, result.ptr};
}

// The shortest plain text that reads back as the value: 0.159, 98100000.
std::string plainNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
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

} // namespace

std::span<const FactorAccuracy> factorAccuracyTable()
{
    return kAccuracy;
}

std::optional<FactorAccuracy> factorAccuracyFor(FieldId output)
{
    for (const FactorAccuracy& accuracy : kAccuracy) {
        if (accuracy.output == output) {
            return accuracy;
        }
    }
    return std::nullopt;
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

std::string outputFormula(const ConversionRow& row, const ConversionOutput& output)
{
    std::string formula(row.inputUnit);
    if (output.inputOffset != 0.0) {
        formula = "(" + formula + " - " + plainNumber(output.inputOffset) + ")";
    }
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
    const auto accuracy = factorAccuracyFor(output.field);
    if (!accuracy) {
        return description;
    }
    if (!accuracy->note.empty()) {
        description += "\nThe exact factor ";
        description += accuracy->note;
        return description;
    }
    description += "\nExact factor " + exactText(accuracy->exact, output) + " (deviation "
        + deviationText(deviationPercent(accuracy->exact, output)) + ")";
    return description;
}

} // namespace quillomat
