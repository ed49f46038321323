#include "ui/accessibility/accessible_names.h"

#include <vector>

#include <QAbstractButton>

#include "core/conversions.h"
#include "core/factor_accuracy.h"
#include "ui/text/qt_text.h"
#include "ui/text/wording.h"
#include "ui/widgets/text_field.h"

namespace quillomat {

void describeForAssistiveTools(const WindowWidgets& widgets)
{
    // The screen's reading order: left column groups top to bottom, then the right column (the
    // conversion table's own order); in a row the input, its Convert button, then its outputs.
    std::vector<QWidget*> tabOrder;
    const auto table = conversionTable();
    for (std::size_t index = 0; index < table.size(); ++index) {
        const ConversionRow& row = table[index];
        TextField* input = widgets.fields.field(row.input);
        input->setAccessibleName(inputAccessibleName(row));
        tabOrder.push_back(input);

        QAbstractButton* button = widgets.convertButtons.at(index);
        button->setAccessibleName(convertAccessibleName(row));
        tabOrder.push_back(button);

        for (const ConversionOutput& output : row.outputs()) {
            TextField* field = widgets.fields.field(output.field);
            field->setAccessibleName(outputAccessibleName(row, output));
            // Screen readers read the tooltip as the field's description, formula and accuracy included.
            field->setToolTip(toQString(outputDescription(row, output)));
            tabOrder.push_back(field);
        }
    }
    // The side column, then the share picture.
    for (const Clickable<QAbstractButton>& button : widgets.buttons) {
        tabOrder.push_back(button.element);
    }

    for (std::size_t index = 1; index < tabOrder.size(); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
}

} // namespace quillomat
