// What each output's factor is worth: its formula and, where the factor is rounded, the exact
// value and how far the factor is from it, so that an engineer knows what the digits mean.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/conversions.h"

namespace quillomat {

// An exact factor as a fraction of two numbers, each computed from the unit definitions; the
// denominator is 1 where the quotient itself is shown, and shown with the numerator ("5/9") where
// no decimal would be exact.
struct ExactFactor {
    long double numerator = 0;
    long double denominator = 1;

    [[nodiscard]] constexpr long double value() const { return numerator / denominator; }
};

struct FactorAccuracy {
    FieldId output;
    // The exact factor; of a dividing output, the exact multiplier that its division stands for.
    ExactFactor exact;
    // In place of an exact factor where none exists (crude oil's depends on its density).
    // The initializer lets an aggregate initialization leave it out (-Wmissing-field-initializers).
    std::string_view note = {}; // NOLINT(readability-redundant-member-init)
};

// One line per output whose factor is rounded; outputs not listed use an exact factor.
std::span<const FactorAccuracy> factorAccuracyTable();

std::optional<FactorAccuracy> factorAccuracyFor(FieldId output);

// A deviation in per cent as the description states it: to three decimals, or to its first
// significant digit where three decimals would be off by half of it or more; rounded half away from
// zero, always signed.
// "+0.090 %", "-3.183 %", "+0.0005 %" (0.000542, which three decimals would state as 0.001).
std::string deviationText(long double percent);

// "bbl x 0.159 = cu.m", "(F - 32) x 0.5556 = C"
std::string outputFormula(const ConversionRow& row, const ConversionOutput& output);

// The formula, then for a rounded factor a line such as
// "Exact factor 0.158987294928 (deviation +0.008 %)": the exact factor to 12 significant digits,
// and the deviation factor / exact - 1.
std::string outputDescription(const ConversionRow& row, const ConversionOutput& output);

} // namespace quillomat
