#include "ui/accessibility.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QWidget>

#include "core/conversions.h"
#include "core/factor_accuracy.h"
#include "ui/layout_tables.h"
#include "ui/qt_text.h"

namespace quillomat {

namespace {

QWidget& child(QWidget& window, const QString& name)
{
    auto* widget = window.findChild<QWidget*>(name);
    if (widget == nullptr) {
        throw std::logic_error("the window has no " + name.toStdString());
    }
    return *widget;
}

QWidget& child(QWidget& window, std::string_view name)
{
    return child(window, toQString(name));
}

// "Volume, bbl"
QString groupAndUnit(const ConversionRow& row, std::string_view unit)
{
    return toQString(row.group) + QStringLiteral(", ") + toQString(unit);
}

} // namespace

void describeForAssistiveTools(QWidget& window)
{
    // The screen's reading order: left column groups top to bottom, then the right column (the
    // conversion table's own order); in a row the input, its Convert button, then its outputs.
    std::vector<QWidget*> tabOrder;
    for (const ConversionRow& row : conversionTable()) {
        QWidget& input = child(window, fieldName(row.input));
        input.setAccessibleName(groupAndUnit(row, row.inputUnit) + QStringLiteral(", input"));
        tabOrder.push_back(&input);

        QWidget& button = child(window, row.command);
        button.setAccessibleName(groupAndUnit(row, row.inputUnit) + QStringLiteral(", Convert"));
        tabOrder.push_back(&button);

        for (const ConversionOutput& output : row.outputs()) {
            QWidget& field = child(window, fieldName(output.field));
            field.setAccessibleName(groupAndUnit(row, output.unit));
            // Screen readers read the tooltip as the field's description, formula and accuracy included.
            field.setToolTip(toQString(outputDescription(row, output)));
            tabOrder.push_back(&field);
        }
    }
    for (const layout::SideButton& button : layout::sideButtons()) {
        tabOrder.push_back(&child(window, button.name));
    }

    for (std::size_t index = 1; index < tabOrder.size(); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
}

} // namespace quillomat
