// Running a conversion row against the fields, and Reset.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/conversions.h"

namespace quillomat {

const ConversionRow& rowForCommand(std::string_view command)
{
    for (const ConversionRow& row : conversionTable()) {
        if (row.command == command) {
            return row;
        }
    }
    // The view is copied into a string because it cannot be added to a literal.
    throw std::out_of_range("no conversion row for command " + std::string(command));
}

// The pointer leads into row itself, so it is valid only as long as that row.
const ConversionOutput* outputForField(const ConversionRow& row, FieldId field)
{
    for (const ConversionOutput& output : row.outputs()) {
        if (output.field == field) {
            return &output;
        }
    }
    return nullptr;
}

double convertValue(const ConversionOutput& output, double input)
{
    return applyFactor(input - output.inputOffset, output.operation, output.factor, output.field)
        + output.outputOffset;
}

const ConversionOutput* overflowingOutput(const ConversionRow& row, double input)
{
    for (const ConversionOutput& output : row.outputs()) {
        // An offset added to a finite product stays finite: only the factor can overflow.
        if (!std::isfinite(factorApplied(input - output.inputOffset, output.operation, output.factor))) {
            return &output;
        }
    }
    return nullptr;
}

double runConversion(const ConversionRow& row, FieldStore& fields, const NumberConventions& conventions)
{
    // Results wait here until all are computed; writing inside the first loop would leave earlier
    // outputs changed when a later one throws.
    std::array<std::string, ConversionRow::kMaxOutputs> texts;
    double input = 0.0;
    const auto outputs = row.outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // The input is read anew for every output, as each output is its own conversion.
        input = readInputNumber(fields.read(row.input), conventions);
        texts.at(i) = formatDisplayNumber(convertValue(outputs[i], input));
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        fields.write(outputs[i].field, texts.at(i));
    }
    return input;
}

void resetFields(FieldStore& fields)
{
    // Field numbers start at 1, so the upper bound is included; fieldFromNumber throws for 0.
    for (int number = 1; number <= kFieldCount; ++number) {
        fields.write(fieldFromNumber(number), "");
    }
}

} // namespace quillomat
