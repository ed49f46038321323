// The window's 71 text fields, held by their own types: every field as the TextField it is, and each
// output also as its ResultField, so that no user of them casts.
#pragma once

#include <array>

#include "core/field_store.h"

namespace quillomat {

class ResultField;
class TextField;

struct FieldWidgets {
    std::array<TextField*, kFieldCount> all{}; // Text1 at index 0
    std::array<ResultField*, kFieldCount> results{}; // the outputs; nullptr where a row's input stands

    [[nodiscard]] TextField* field(FieldId id) const { return all.at(fieldIndex(id)); }
    [[nodiscard]] ResultField* result(FieldId id) const { return results.at(fieldIndex(id)); }
};

} // namespace quillomat
