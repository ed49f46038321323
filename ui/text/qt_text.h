// UTF-8 text from the tables and the core, as Qt text.
#pragma once

#include <string_view>

#include <QString>

namespace quillomat {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quillomat
