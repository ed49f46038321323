// The conversion groups as a sentence lists them, in the window's order and in lower case ("area,
// mass, ..., volume, and oil and gas output"): the program's help and the package's texts say it so.
#pragma once

#include <string>

#include "core/conversion_table.h"

namespace quillomat {

inline std::string groupList()
{
    std::string list;
    for (std::size_t index = 0; index < kConversionGroups.size(); ++index) {
        if (index > 0) {
            list += index + 1 == kConversionGroups.size() ? ", and " : ", ";
        }
        for (const char letter : kConversionGroups.at(index)) {
            list += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    return list;
}

} // namespace quillomat
