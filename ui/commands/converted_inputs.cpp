/*
 * Marks a row's results as earlier once its input stops reading as the number they came from. The
 * constructor connects each row's widgets to one RowState; remember starts the tracking after a
 * Convert, input changes recompute the note of the tied results, and a user's edit releases a
 * single result. forgetAll ends the tracking.
 */
#include "ui/commands/converted_inputs.h"

#include <algorithm>
#include <utility>

#include <QLineEdit>

#include "ui/widgets/result_field.h"

namespace quillomat {

ConvertedInputs::ConvertedInputs(const FieldWidgets& fields, NumberConventions conventions, QObject* parent)
    : QObject(parent)
    , m_conventions(std::move(conventions))
{
    const auto table = conversionTable();
    m_rows.reserve(table.size());
    for (const ConversionRow& row : table) {
        RowState& state = m_rows.emplace_back();
        state.row = &row;
        state.input = fields.field(row.input);
        for (const ConversionOutput& output : row.outputs()) {
            state.results.push_back(fields.result(output.field));
        }
    }
    // m_rows is complete: its elements stay where they are.
    for (RowState& state : m_rows) {
        connect(state.input, &QLineEdit::textChanged, this, [this, &state] { showWhetherEarlier(state); });
        // Only the user edits a result: a Convert or Reset writes it.
        for (ResultField* result : state.results) {
            connect(result, &QLineEdit::textEdited, this, [&state, result] { untie(state, result); });
        }
    }
}

void ConvertedInputs::remember(const ConversionRow& row, double value, const QString& text)
{
    // Rows are matched by address, so row has to be an element of conversionTable(); a copy would
    // be ignored.
    const auto state
        = std::find_if(m_rows.begin(), m_rows.end(), [&row](const RowState& s) { return s.row == &row; });
    if (state == m_rows.end()) {
        return;
    }
    state->read = ConvertedInput{value, text};
    // Ties again the results the user had typed over, since the Convert has just overwritten them.
    state->tied = state->results;
    showWhetherEarlier(*state);
}

void ConvertedInputs::forgetAll()
{
    for (RowState& state : m_rows) {
        state.read.reset();
        for (ResultField* result : state.tied) {
            result->setEarlierNote({});
        }
        state.tied.clear();
    }
}

void ConvertedInputs::showWhetherEarlier(const RowState& state) const
{
    if (!state.read) {
        return;
    }
    // With 10 read, an input of 1e1 gives an empty note, which clears the mark; 250 gives a note,
    // and typing 10 again clears it.
    const QString note = earlierResultNote(*state.row, *state.read, state.input->text(), m_conventions);
    for (ResultField* result : state.tied) {
        result->setEarlierNote(note);
    }
}

void ConvertedInputs::untie(RowState& state, ResultField* result)
{
    const auto tied = std::find(state.tied.begin(), state.tied.end(), result);
    if (tied != state.tied.end()) {
        state.tied.erase(tied);
        result->setEarlierNote({});
    }
}

} // namespace quillomat
