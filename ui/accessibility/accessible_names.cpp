#include "ui/accessibility/accessible_names.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QHash>
#include <QWidget>

#include "core/conversions.h"
#include "core/factor_accuracy.h"
#include "ui/layout/layout_tables.h"
#include "ui/text/qt_text.h"
#include "ui/text/wording.h"

namespace quillomat {

namespace {

// The window's named widgets, found in one walk rather than a search of the whole window per name.
class NamedWidgets {
public:
    explicit NamedWidgets(QWidget& window)
    {
        const QList<QWidget*> widgets = window.findChildren<QWidget*>();
        m_byName.reserve(widgets.size());
        for (QWidget* widget : widgets) {
            // Names are unique in the window; were one given twice, the first found would serve.
            if (!widget->objectName().isEmpty() && !m_byName.contains(widget->objectName())) {
                m_byName.insert(widget->objectName(), widget);
            }
        }
    }

    QWidget& operator[](std::string_view name) const
    {
        QWidget* widget = m_byName.value(toQString(name));
        if (widget == nullptr) {
            throw std::logic_error("the window has no " + std::string(name));
        }
        return *widget;
    }

private:
    QHash<QString, QWidget*> m_byName;
};

} // namespace

void describeForAssistiveTools(QWidget& window)
{
    // The screen's reading order: left column groups top to bottom, then the right column (the
    // conversion table's own order); in a row the input, its Convert button, then its outputs.
    const NamedWidgets named(window);
    std::vector<QWidget*> tabOrder;
    for (const ConversionRow& row : conversionTable()) {
        QWidget& input = named[fieldName(row.input)];
        input.setAccessibleName(inputAccessibleName(row));
        tabOrder.push_back(&input);

        QWidget& button = named[row.command];
        button.setAccessibleName(convertAccessibleName(row));
        tabOrder.push_back(&button);

        for (const ConversionOutput& output : row.outputs()) {
            QWidget& field = named[fieldName(output.field)];
            field.setAccessibleName(outputAccessibleName(row, output));
            // Screen readers read the tooltip as the field's description, formula and accuracy included.
            field.setToolTip(toQString(outputDescription(row, output)));
            tabOrder.push_back(&field);
        }
    }
    for (const layout::SideButton& button : layout::sideButtons()) {
        tabOrder.push_back(&named[button.name]);
    }
    for (const layout::Picture& picture : layout::pictures()) {
        if (picture.role == layout::PictureRole::Button) {
            tabOrder.push_back(&named[picture.name]);
        }
    }

    for (std::size_t index = 1; index < tabOrder.size(); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
}

} // namespace quillomat
