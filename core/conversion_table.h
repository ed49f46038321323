// The 30 conversion rows, in the order of the window, as one constexpr table: the core reads it
// through conversionTable(), and the window's layout checks at compile time that it places every
// row and that its captions name the rows' units. Each factor, the calculator's own value stored as
// the nearest double, stands beside its exact value from unit_definitions.h, without which an
// output does not compile; factor_accuracy.cpp says how far a rounded factor is from it.
#pragma once

#include <algorithm>
#include <array>

#include "core/conversions.h"
#include "core/unit_definitions.h"

namespace quillomat {

namespace conversion_rows {

constexpr ConversionOutput times(FieldId field, double factor, std::string_view unit, long double exact)
{
    return {field, Operation::Multiply, factor, unit, ExactFactor{exact}};
}

// exact is the multiplier that the division stands for.
constexpr ConversionOutput dividedBy(FieldId field, double factor, std::string_view unit, long double exact)
{
    return {field, Operation::Divide, factor, unit, ExactFactor{exact}};
}

// A factor with no exact value: it depends on the density of what is converted.
constexpr ConversionOutput timesByDensity(FieldId field, double factor, std::string_view unit)
{
    return {field, Operation::Multiply, factor, unit, std::nullopt};
}

// A temperature reading: (input - inputOffset) x factor + outputOffset.
constexpr ConversionOutput reading(FieldId field, double inputOffset, double factor, double outputOffset,
    std::string_view unit, ExactFactor exact)
{
    return {field, Operation::Multiply, factor, unit, exact, inputOffset, outputOffset};
}

constexpr ConversionRow row(std::string_view command, std::string_view group, FieldId input,
    std::string_view inputUnit, std::initializer_list<ConversionOutput> outputs)
{
    ConversionRow result{command, group, input, inputUnit, {}, outputs.size()};
    std::size_t slot = 0;
    for (const ConversionOutput& output : outputs) {
        result.outputSlots.at(slot++) = output;
    }
    return result;
}

} // namespace conversion_rows

// The groups of rows as the window captions them, each typed once: every row names its group by one
// of these, and the window's layout gives each a frame.
namespace conversion_groups {
inline constexpr std::string_view kArea = "Area";
inline constexpr std::string_view kMass = "Mass";
inline constexpr std::string_view kTemperature = "Temperature";
inline constexpr std::string_view kPressure = "Pressure";
inline constexpr std::string_view kPermeability = "Permeability";
inline constexpr std::string_view kDensity = "Density";
inline constexpr std::string_view kLength = "Length";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kOilAndGasOutput = "Oil and Gas Output";
} // namespace conversion_groups

inline constexpr auto kConversionTable = [] {
    using enum FieldId;
    using namespace conversion_rows;
    using namespace units;
    using namespace conversion_groups;
    // clang-format off
    return std::array{
        row("CmdSQKM",   kArea,            Text1,  "km2",   {times(Text2, 100, "hectare", 100), times(Text3, 247.1, "acre", 1E6 / kAcre), times(Text4, 0.386, "sq.mile", 1E6 / (kMile * kMile))}),
        row("CmdSQM",    kArea,            Text5,  "m2",    {times(Text6, 10.764, "ft2", 1 / kSquareFoot)}),
        row("CmdSQFT",   kArea,            Text7,  "ft2",   {times(Text8, 0.093, "m2", kSquareFoot)}),
        row("CmdLB",     kMass,            Text9,  "lb",    {times(Text10, 0.454, "kg", kPound)}),
        row("CmdKG",     kMass,            Text11, "kg",    {times(Text12, 2.205, "lb (pound)", 1 / kPound)}),
        row("CmdF",      kTemperature,     Text16, "F",     {reading(Text15, 32, 0.5556, 0, "C", {5, 9})}),
        row("CmdC",      kTemperature,     Text14, "C",     {reading(Text13, 0, 1.8, 32, "F", {9, 5})}),
        row("CmdKPA",    kPressure,        Text17, "kPa",   {times(Text18, 0.145, "psi", 1000 / kPsi), times(Text21, 0.0102, "kgf/cm2", 1000 / kKgfPerCm2), times(Text22, 0.0098, "atm", 1000 / kAtmosphere)}),
        row("CmdPSI",    kPressure,        Text19, "psi",   {times(Text20, 6.895, "kPa", kPsi / 1000), times(Text23, 0.0703, "kgf/cm2", kPsi / kKgfPerCm2), times(Text24, 0.0689, "bar", kPsi / 1E5)}),
        row("CmdDARCY",  kPermeability,    Text25, "darcy", {times(Text26, 1000, "mD", 1000)}),
        row("CmdSQCM",   kPermeability,    Text27, "sq.cm", {times(Text28, 9.81E7, "darcy", 1E-4 / kDarcy)}),
        row("CmdPPG",    kDensity,         Text29, "ppg",   {times(Text30, 0.119826, "g/cm3 (S.G.)", kPound / kGallon)}),
        row("CmdSG",     kDensity,         Text31, "S.G",   {dividedBy(Text32, 0.119826, "ppg", kGallon / kPound)}),
        row("CmdM",      kLength,          Text34, "m",     {times(Text35, 39.4, "in", 1 / kInch), times(Text33, 3.281, "ft", 1 / kFoot), times(Text36, 1.094, "yd", 1 / kYard)}),
        row("CmdIN",     kLength,          Text37, "in",    {times(Text38, 25.4, "mm", kInch * 1000)}),
        row("CmdFT",     kLength,          Text39, "ft",    {times(Text40, 304.8, "mm", kFoot * 1000)}),
        row("CmdBBL",    kVolume,          Text47, "bbl",   {times(Text46, 0.159, "cu.m", kBarrel), times(Text48, 42, "gal", kGallonsPerBarrel)}),
        row("CmdGAL",    kVolume,          Text44, "gal",   {times(Text43, 3.785, "L", kGallon)}),
        row("CmdCUIN",   kVolume,          Text42, "cu.in", {times(Text41, 16.3871, "cm3", kInch * kInch * kInch * 1E6)}),
        row("CmdCUFT",   kVolume,          Text49, "cu.ft", {times(Text45, 0.0283, "m3", kCubicFoot)}),
        row("CmdCUM",    kVolume,          Text50, "cu.m",  {times(Text51, 1000, "L", 1000), times(Text52, 35.315, "cu.ft", 1 / kCubicFoot), times(Text53, 6.29, "bbl", 1 / kBarrel)}),
        row("CmdMCF",    kVolume,          Text55, "mcf",   {times(Text54, 28.317, "m3", kCubicFoot * 1E3)}),
        row("CmdMMCF",   kVolume,          Text57, "mmcf",  {times(Text56, 28317, "m3", kCubicFoot * 1E6)}),
        row("CmdBCF",    kVolume,          Text59, "bcf",   {times(Text58, 28.3168, "million m3", kCubicFoot * 1E3)}),
        row("CmdTCF",    kVolume,          Text61, "tcf",   {times(Text60, 28.3168, "billion m3", kCubicFoot * 1E3)}),
        row("CmdBBLTON", kOilAndGasOutput, Text63, "bbl",   {timesByDensity(Text62, 0.14, "ton (crude oil)")}),
        row("CmdMCFD",   kOilAndGasOutput, Text64, "mcfd",  {times(Text65, 28.32, "m3/d", kCubicFoot * 1E3)}),
        row("CmdMMCFD",  kOilAndGasOutput, Text66, "mmcfd", {times(Text67, 0.02832, "million m3/d", kCubicFoot)}),
        row("CmdBCFD",   kOilAndGasOutput, Text68, "bcfd",  {times(Text69, 0.02832, "billion m3/d", kCubicFoot)}),
        row("CmdTCFD",   kOilAndGasOutput, Text70, "tcfd",  {times(Text71, 28.32, "billion m3/d", kCubicFoot * 1E3)}),
    };
    // clang-format on
}();

// The groups in the window's order, each once, as the rows name them.
inline constexpr auto kConversionGroups = [] {
    const auto opensItsGroup = [](std::size_t index) {
        return std::ranges::none_of(kConversionTable.begin(), kConversionTable.begin() + index,
            [index](const ConversionRow& row) { return row.group == kConversionTable.at(index).group; });
    };
    constexpr std::size_t count = [&] {
        std::size_t groups = 0;
        for (std::size_t index = 0; index < kConversionTable.size(); ++index) {
            groups += opensItsGroup(index) ? 1 : 0;
        }
        return groups;
    }();
    std::array<std::string_view, count> groups{};
    std::size_t next = 0;
    for (std::size_t index = 0; index < kConversionTable.size(); ++index) {
        if (opensItsGroup(index)) {
            groups.at(next++) = kConversionTable.at(index).group;
        }
    }
    return groups;
}();

} // namespace quillomat
