// How many characters a text holds, as a person counts them: an emoji or any other character beyond
// the 65,536 of UTF-16's first plane is one, not the two UTF-16 units QString holds it in.
#pragma once

#include <algorithm>

#include <QString>

namespace quillomat {

[[nodiscard]] inline qsizetype characterCount(const QString& text)
{
    return text.size()
        - std::count_if(text.cbegin(), text.cend(), [](QChar unit) { return unit.isLowSurrogate(); });
}

} // namespace quillomat
