// What each output's factor is worth: its formula and, where the factor is rounded, the exact
// value and how far the factor is from it, so that an engineer knows what the digits mean.
#pragma once

#include <string>
#include <string_view>

#include "core/conversions.h"

namespace quillomat {

// What crude oil's tons per barrel depend on, and what tonsPerBarrel means: densityNote(0.14) is
// "depends on density: 0.14 t/bbl is 7.14 bbl/t, about 0.88 t/m3 (29 API); 7.33 bbl/t (33 API) is
// a common rule". Barrels per ton and tons per cubic metre to two decimals, API gravity in degrees.
std::string densityNote(double tonsPerBarrel);

// A deviation in per cent as the description states it: to three decimals, or to its first
// significant digit where three decimals would be off by half of it or more; rounded half away from
// zero, always signed.
// "+0.090 %", "-3.183 %", "+0.0005 %" (0.000542, which three decimals would state as 0.001).
std::string deviationText(long double percent);

// "bbl x 0.159 = cu.m", "(F - 32) x 0.5556 = C"
std::string outputFormula(const ConversionRow& row, const ConversionOutput& output);

// The formula, then for a rounded factor a line such as
// "Exact factor 0.158987294928 (deviation +0.008 %)": the exact factor to 12 significant digits,
// and the deviation factor / exact - 1; for a factor with no exact value, "The exact factor " and
// its densityNote. A factor that is its exact value's nearest double gets the formula alone.
std::string outputDescription(const ConversionRow& row, const ConversionOutput& output);

} // namespace quillomat
