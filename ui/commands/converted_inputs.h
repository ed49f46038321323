// What each row's last Convert read from its input, kept in this one place: set by Convert, cleared
// by Reset. A row's results are current while its input reads as the number that Convert read (10,
// 10.0 and 1e1 alike, under the conventions Convert reads with); otherwise each of them is marked
// earlier, with a note of what it came from and what the input holds now. A result the user has
// typed over is theirs, and stays unmarked until the row converts again.
#pragma once

#include <optional>
#include <vector>

#include <QObject>

#include "core/conversions.h"
#include "ui/commands/earlier_result_note.h"
#include "ui/widgets/field_widgets.h"

namespace quillomat {

class ConvertedInputs final : public QObject {
public:
    // fields: every field, as the layout builder made them.
    ConvertedInputs(const FieldWidgets& fields, NumberConventions conventions, QObject* parent = nullptr);

    // The row's Convert read text as value and wrote every result of the row.
    void remember(const ConversionRow& row, double value, const QString& text);

    // Reset: no row holds results any more.
    void forgetAll();

private:
    struct RowState {
        const ConversionRow* row = nullptr;
        TextField* input = nullptr;
        std::vector<ResultField*> results;
        std::optional<ConvertedInput> read;
        std::vector<ResultField*> tied; // the results still holding what the Convert wrote
    };

    void showWhetherEarlier(const RowState& state) const;
    static void untie(RowState& state, ResultField* result);

    NumberConventions m_conventions;
    std::vector<RowState> m_rows; // in the order of the conversion table
};

} // namespace quillomat
