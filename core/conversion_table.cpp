/*
 * Lends callers a view of the constexpr table, whose static storage keeps the span valid.
 */
#include "core/conversion_table.h"

namespace quillomat {

std::span<const ConversionRow> conversionTable()
{
    return kConversionTable;
}

} // namespace quillomat
