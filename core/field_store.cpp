#include "core/field_store.h"

#include <stdexcept>

namespace quillomat {

namespace {

std::size_t slotOf(FieldId field)
{
    return static_cast<std::size_t>(fieldNumber(field)) - 1;
}

} // namespace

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
    return m_texts.at(slotOf(field));
}

void MemoryFieldStore::write(FieldId field, std::string_view text)
{
    m_texts.at(slotOf(field)) = text;
}

} // namespace quillomat
