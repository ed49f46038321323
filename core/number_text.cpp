// Applying a factor, the errors that the conversion path raises, and every error's heading.
#include "core/number_text.h"

#include <cmath>

namespace quillomat {

namespace {

// The views point at string literals, which outlive every exception, so description() needs no
// stored copy.
std::string_view describe(int number)
{
    switch (number) {
    case ConversionError::TypeMismatch:
        return "type mismatch";
    case ConversionError::Overflow:
        return "overflow";
    // Any other number still gets a heading: 7 gives "Error 7: conversion error."
    default:
        return "conversion error";
    }
}

} // namespace

std::string errorHeading(int number, std::string_view description)
{
    return "Error " + std::to_string(number) + ": " + std::string(description) + ".";
}

// The base class is built before m_number, so the heading has to come from the parameter.
ConversionError::ConversionError(int number, std::optional<FieldId> field)
    : std::runtime_error(errorHeading(number, describe(number)))
    , m_number(number)
    , m_field(field)
{
}

std::string_view ConversionError::description() const noexcept
{
    return describe(m_number);
}

double factorApplied(double value, Operation operation, double factor)
{
    return operation == Operation::Multiply ? value * factor : value / factor;
}

double applyFactor(double value, Operation operation, double factor, std::optional<FieldId> output)
{
    const double result = factorApplied(value, operation, factor);
    // Catches NaN as well as infinity: 1e308 times 10, or 1 divided by 0, raises error 6, while a
    // result that underflows to zero is finite and is returned.
    if (!std::isfinite(result)) {
        throw ConversionError(ConversionError::Overflow, output);
    }
    return result;
}

} // namespace quillomat
