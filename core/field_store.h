// The 71 text fields of the calculator, addressed by identifier.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillomat {

constexpr int kFieldCount = 71;

// clang-format off
enum class FieldId : int {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20,
    Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30,
    Text31, Text32, Text33, Text34, Text35, Text36, Text37, Text38, Text39, Text40,
    Text41, Text42, Text43, Text44, Text45, Text46, Text47, Text48, Text49, Text50,
    Text51, Text52, Text53, Text54, Text55, Text56, Text57, Text58, Text59, Text60,
    Text61, Text62, Text63, Text64, Text65, Text66, Text67, Text68, Text69, Text70,
    Text71 = kFieldCount
};
// clang-format on

constexpr int fieldNumber(FieldId field)
{
    return static_cast<int>(field);
}

// Text1 is 0: the field's place in an array of the 71 fields.
constexpr std::size_t fieldIndex(FieldId field)
{
    return static_cast<std::size_t>(fieldNumber(field)) - 1;
}

// FieldId for 1..71; throws std::out_of_range otherwise.
FieldId fieldFromNumber(int number);

// "Text47"
std::string fieldName(FieldId field);

class FieldStore {
public:
    virtual ~FieldStore() = default;
    [[nodiscard]] virtual std::string read(FieldId field) const = 0;
    virtual void write(FieldId field, std::string_view text) = 0;
};

// The 71 fields in memory, all empty at first.
class MemoryFieldStore final : public FieldStore {
public:
    [[nodiscard]] std::string read(FieldId field) const override;
    void write(FieldId field, std::string_view text) override;

private:
    std::array<std::string, kFieldCount> m_texts;
};

} // namespace quillomat
