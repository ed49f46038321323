// What each output's factor is worth: its formula and, where the factor is rounded, the exact
// value and how far the factor is from it, so that an engineer knows what the digits mean.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/conversions.h"

namespace quillomat {

struct FactorAccuracy {
    FieldId output;
    std::string_view exact; // the exact factor, from the unit definitions
    std::string_view deviation; // factor / exact - 1, in per cent; empty where none applies
};

// One line per output whose factor is rounded; outputs not listed use an exact factor.
std::span<const FactorAccuracy> factorAccuracyTable();

std::optional<FactorAccuracy> factorAccuracyFor(FieldId output);

// "bbl x 0.159 = cu.m", "(F - 32) x 0.5556 = C"
std::string outputFormula(const ConversionRow& row, const ConversionOutput& output);

// The formula, then for a rounded factor a line such as
// "Exact factor 0.158987294928 (deviation +0.008 %)".
std::string outputDescription(const ConversionRow& row, const ConversionOutput& output);

} // namespace quillomat
