// The 30 conversion rows and the two commands that act on the fields: the rows are in
// conversion_table.h, the commands (and finding a row, converting one value) in field_commands.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "core/field_store.h"
#include "core/number_text.h"

namespace quillomat {

// An exact factor as a fraction of two numbers, each computed from the unit definitions; the
// denominator is 1 where the quotient itself is shown, and shown with the numerator ("5/9") where
// no decimal would be exact.
struct ExactFactor {
    long double numerator = 0;
    long double denominator = 1;

    [[nodiscard]] constexpr long double value() const { return numerator / denominator; }
};

// One output of a row: output = (input - inputOffset) op factor + outputOffset.
// The offsets are zero but for the two temperature rows, which convert readings.
struct ConversionOutput {
    FieldId field;
    Operation operation;
    double factor;
    std::string_view unit; // as the window captions it: "cu.m"
    // What the factor stands for; of a dividing output, the exact multiplier that its division
    // stands for. The factor is rounded where it is not this value's nearest double. None where the
    // factor depends on the substance: crude oil's tons per barrel, on its density.
    std::optional<ExactFactor> exact;
    double inputOffset = 0.0;
    double outputOffset = 0.0;
};

struct ConversionRow {
    static constexpr std::size_t kMaxOutputs = 3;

    std::string_view command; // the Convert button: "CmdBBL"
    std::string_view group; // the group caption: "Volume"
    FieldId input;
    std::string_view inputUnit; // "bbl"
    std::array<ConversionOutput, kMaxOutputs> outputSlots;
    std::size_t outputCount;

    [[nodiscard]] constexpr std::span<const ConversionOutput> outputs() const
    {
        return {outputSlots.data(), outputCount};
    }
};

// The 30 rows, in the order of the window: left column groups top to bottom, then the right column.
std::span<const ConversionRow> conversionTable();

// The row whose Convert button is named command; throws std::out_of_range for any other name.
const ConversionRow& rowForCommand(std::string_view command);

// The row's output that writes into field; nullptr where field is none of the row's outputs.
const ConversionOutput* outputForField(const ConversionRow& row, FieldId field);

// One output's value for an input value, its factor applied by applyFactor; throws
// ConversionError 6, carrying output.field, when it is not finite.
double convertValue(const ConversionOutput& output, double input);

// The first of the row's outputs whose value for input is beyond a double; nullptr where none is.
// Raises nothing: for what only asks whether a Convert would succeed.
const ConversionOutput* overflowingOutput(const ConversionRow& row, double input);

// Reads the row's input, computes every output, then writes them all, and returns the number read:
// on a ConversionError nothing is written, so a row never shows new results beside stale ones.
// An overflow in an output carries that output's field; one in reading the input carries none.
double runConversion(const ConversionRow& row, FieldStore& fields, const NumberConventions& conventions);

// Writes "" into Text1 .. Text71, in that order.
void resetFields(FieldStore& fields);

} // namespace quillomat
