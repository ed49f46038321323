// Applying a factor, and the errors that the conversion path raises.
#include "core/number_text.h"

#include <cmath>

namespace quillomat {

namespace {

// Any number other than 13 and 6 gets the general wording, so the constructor below accepts every
// int.
std::string describe(int number)
{
    switch (number) {
    case ConversionError::TypeMismatch:
        return "type mismatch";
    case ConversionError::Overflow:
        return "overflow";
    default:
        return "conversion error";
    }
}

} // namespace

// The base class is built before m_description, so describe runs once for each: what() gives
// "Error 6: overflow", description() only "overflow".
ConversionError::ConversionError(int number, std::optional<FieldId> field)
    : std::runtime_error("Error " + std::to_string(number) + ": " + describe(number))
    , m_number(number)
    , m_description(describe(number))
    , m_field(field)
{
}

double factorApplied(double value, Operation operation, double factor)
{
    return operation == Operation::Multiply ? value * factor : value / factor;
}

double applyFactor(double value, Operation operation, double factor, std::optional<FieldId> output)
{
    const double result = factorApplied(value, operation, factor);
    // Catches NaN as well as infinity: 1E308 * 10, 1 / 0 and 0 / 0 all end as error 6.
    if (!std::isfinite(result)) {
        throw ConversionError(ConversionError::Overflow, output);
    }
    return result;
}

} // namespace quillomat
