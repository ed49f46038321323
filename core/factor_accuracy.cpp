// Exact values from the definitions: ft = 0.3048 m, lb = 0.45359237 kg, US gal = 3.785411784 L,
// bbl = 42 US gal, kgf = 9.80665 N, atm = 101325 Pa, darcy = 9.869233E-13 m2.
#include "core/factor_accuracy.h"

#include <array>
#include <charconv>

namespace quillomat {

namespace {

using enum FieldId;

// clang-format off
constexpr std::array<FactorAccuracy, 34> kAccuracy = {{
    {Text3,  "247.105381467",    "-0.002 %"},
    {Text4,  "0.386102158542",   "-0.026 %"},
    {Text6,  "10.7639104167",    "+0.001 %"},
    {Text8,  "0.09290304",       "+0.104 %"},
    {Text10, "0.45359237",       "+0.090 %"},
    {Text12, "2.20462262185",    "+0.017 %"},
    {Text15, "5/9",              "+0.008 %"},
    {Text18, "0.14503773773",    "-0.026 %"},
    {Text21, "0.0101971621298",  "+0.028 %"},
    {Text22, "0.00986923266716", "-0.701 %"},
    {Text20, "6.89475729317",    "+0.004 %"},
    {Text23, "0.0703069579639",  "-0.010 %"},
    {Text24, "0.0689475729317",  "-0.069 %"},
    {Text28, "1.01324996583E8",  "-3.183 %"},
    {Text30, "0.119826427317",   "-0.0004 %"},
    {Text32, "x 8.34540445202",  "+0.0004 %"},
    {Text35, "39.3700787402",    "+0.076 %"},
    {Text33, "3.28083989501",    "+0.005 %"},
    {Text36, "1.09361329834",    "+0.035 %"},
    {Text46, "0.158987294928",   "+0.008 %"},
    {Text43, "3.785411784",      "-0.011 %"},
    {Text41, "16.387064",        "+0.0002 %"},
    {Text45, "0.028316846592",   "-0.059 %"},
    {Text52, "35.3146667215",    "+0.001 %"},
    {Text53, "6.28981077043",    "+0.003 %"},
    {Text54, "28.316846592",     "+0.0005 %"},
    {Text56, "28316.846592",     "+0.0005 %"},
    {Text58, "28.316846592",     "-0.0002 %"},
    {Text60, "28.316846592",     "-0.0002 %"},
    {Text62, "depends on density: 0.14 t/bbl is 7.14 bbl/t, about 0.88 t/m3 (29 API); "
             "7.33 bbl/t (33 API) is a common rule", ""},
    {Text65, "28.316846592",     "+0.011 %"},
    {Text67, "0.028316846592",   "+0.011 %"},
    {Text69, "0.028316846592",   "+0.011 %"},
    {Text71, "28.316846592",     "+0.011 %"},
}};
// clang-format on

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

} // namespace

std::span<const FactorAccuracy> factorAccuracyTable()
{
    return kAccuracy;
}

// Returns a copy, whose views still point at the table's literals.
std::optional<FactorAccuracy> factorAccuracyFor(FieldId output)
{
    // The entries follow the conversion rows, not the field numbers (Text22 stands before Text20),
    // so a binary search would miss some.
    for (const FactorAccuracy& accuracy : kAccuracy) {
        if (accuracy.output == output) {
            return accuracy;
        }
    }
    // The normal result for an exact factor, such as the 100 of Text2, not an error.
    return std::nullopt;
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
    const auto accuracy = factorAccuracyFor(output.field);
    // An unlisted output gets its formula alone, with no second line.
    if (!accuracy) {
        return description;
    }
    // An empty deviation means that exact holds words rather than a number. For Text62 they finish
    // the sentence begun here: "The exact factor depends on density: ...". A new entry of this
    // kind must read on in the same way.
    if (accuracy->deviation.empty()) {
        description += "\nThe exact factor ";
        description += accuracy->exact;
        return description;
    }
    description += "\nExact factor ";
    description += accuracy->exact;
    // The deviation text already carries its sign and per cent mark, so Text22 ends in "(deviation
    // -0.701 %)".
    description += " (deviation ";
    description += accuracy->deviation;
    description += ")";
    return description;
}

} // namespace quillomat
