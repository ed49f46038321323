/*
 * Turns field numbers into identifiers and names, and keeps the texts in memory. Numbers are
 * checked before the cast, since a cast alone would accept values outside 1 to 71.
 */
#include "core/field_store.h"

#include <stdexcept>

namespace quillomat {

FieldId fieldFromNumber(int number)
{
    if (number < 1 || number > kFieldCount) {
        throw std::out_of_range("no field Text" + std::to_string(number));
    }
    return static_cast<FieldId>(number);
}

std::string fieldName(FieldId field)
{
    return "Text" + std::to_string(fieldNumber(field));
}

std::string MemoryFieldStore::read(FieldId field) const
{
    // Text47 is in slot 46; at() throws for an index outside the array.
    return m_texts.at(fieldIndex(field));
}

void MemoryFieldStore::write(FieldId field, std::string_view text)
{
    m_texts.at(fieldIndex(field)) = text;
}

} // namespace quillomat
