#include "ui/layout/layout_builder.h"

#include <stdexcept>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "core/conversions.h"
#include "ui/layout/layout_tables.h"
#include "ui/layout/light_palette.h"
#include "ui/layout/window_fonts.h"
#include "ui/text/qt_text.h"
#include "ui/text/wording.h"
#include "ui/widgets/group_frame.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/picture_label.h"
#include "ui/widgets/result_field.h"
#include "ui/widgets/rounded_outline.h"
#include "ui/widgets/text_field.h"

namespace quillomat {

namespace {

using namespace layout;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

void setColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// Opaque, on the central area's white, which the label inherits like the groups between them.
QLabel* addLabel(QWidget& parent, const QString& name, std::string_view caption, const QRect& geometry)
{
    auto* label = new QLabel(toQString(caption), &parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    return label;
}

QPushButton* addButton(
    QWidget& parent, std::string_view name, const QString& caption, const QFont& font, const QRect& geometry)
{
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(toQString(name));
    button->setFont(font);
    button->setGeometry(geometry);
    // Enter presses nothing: a conversion runs only when its own button is clicked.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// One row of a group, built in two passes over its placed elements: first the captions of all the
// group's rows, then the fields and buttons, so that the captions lie beneath them (several overlap
// their edges by a few pixels) and come before them in the group's reading order, row by row. The
// fields and the Convert button are the conversion table's row's; the layout's row places them.
class RowBuilder {
public:
    RowBuilder(QWidget& group, const ConversionRow& row, const Row& placed, FieldWidgets& fields,
        QAbstractButton*& convertButton)
        : m_group(group)
        , m_row(row)
        , m_placed(placed)
        , m_top(pixels(placed.top))
        , m_fields(fields)
        , m_convertButton(convertButton)
    {
    }

    // Captions carry no name of their own; they are named after the field they follow:
    // "Text1Operator". A row starts with its input field (layout_tables.cpp checks it).
    void addCaptions() const
    {
        FieldId lastField = m_row.input;
        std::size_t fieldsSeen = 0;
        for (const RowElement& element : m_placed.elements()) {
            switch (element.kind) {
            case ElementKind::Field:
                lastField = fieldAt(fieldsSeen++);
                break;
            case ElementKind::OperatorLabel:
                // In the group's caption font, bold, and blue.
                addCaption(element, lastField, "Operator", groupCaptionFont(), kBlue);
                break;
            case ElementKind::UnitLabel:
                addCaption(element, lastField, "Unit", windowFont(), lightColor(QPalette::WindowText));
                break;
            case ElementKind::Convert:
                break;
            }
        }
    }

    void addFieldsAndButtons()
    {
        std::size_t fieldsSeen = 0;
        for (const RowElement& element : m_placed.elements()) {
            if (element.kind == ElementKind::Field) {
                const std::size_t index = fieldsSeen++;
                addField(element, fieldAt(index))->setUnit(toQString(unitAt(index)));
            } else if (element.kind == ElementKind::Convert) {
                m_convertButton
                    = addButton(m_group, m_row.command, QLatin1String(kConvertCaption), windowFont(),
                        {pixels(element.left), m_top, pixels(kConvertWidth), pixels(kConvertHeight)});
            }
        }
    }

private:
    // The row's fields in the order the layout places them: the input, then the outputs.
    [[nodiscard]] FieldId fieldAt(std::size_t index) const
    {
        return index == 0 ? m_row.input : m_row.outputs()[index - 1].field;
    }

    // What that field holds, as the conversions name it: the row's input unit, or the output's.
    [[nodiscard]] std::string_view unitAt(std::size_t index) const
    {
        return index == 0 ? m_row.inputUnit : m_row.outputs()[index - 1].unit;
    }

    TextField* addField(const RowElement& element, FieldId id)
    {
        const bool isInput = m_lastField == nullptr;
        TextField*& slot = m_fields.all.at(fieldIndex(id));
        if (slot != nullptr) {
            throw std::logic_error("the layout places " + fieldName(id) + " twice");
        }
        // Outputs shorten a result too wide for them; every field keeps what is typed or pasted whole.
        ResultField* result = isInput ? nullptr : new ResultField(&m_group);
        TextField* field = isInput ? new TextField(&m_group) : result;
        field->setObjectName(toQString(fieldName(id)));
        field->setFont(fieldFont());
        field->setGeometry(pixels(element.left), m_top, pixels(element.width), pixels(kFieldHeight));
        if (isInput) {
            setColor(*field, QPalette::Text, kBlue);
        } else {
            setColor(*field, QPalette::Base, lightColor(QPalette::Midlight)); // "3D light"
            result->setEarlierColor(earlierResultColor());
            m_fields.results.at(fieldIndex(id)) = result;
        }
        slot = field;
        m_lastField = field;
        return field;
    }

    // Opaque, on white, or on the button face where the row asks for it.
    void addCaption(const RowElement& element, FieldId lastField, const char* role, const QFont& font,
        const QColor& color) const
    {
        QLabel* label = addLabel(m_group, toQString(fieldName(lastField)) + QLatin1String(role), element.text,
            {pixels(element.left), m_top, pixels(element.width), pixels(kLabelHeight)});
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(font);
        setColor(*label, QPalette::WindowText, color);
        if (element.background == LabelBackground::ButtonFace) {
            setColor(*label, QPalette::Window, lightColor(QPalette::Button));
        }
    }

    QWidget& m_group;
    const ConversionRow& m_row;
    const Row& m_placed;
    int m_top;
    FieldWidgets& m_fields;
    QAbstractButton*& m_convertButton;
    TextField* m_lastField = nullptr;
};

void styleTextLabel(QLabel& label, TextStyle style)
{
    label.setAlignment(Qt::AlignCenter);
    switch (style) {
    case TextStyle::Title:
        label.setFont(titleFont());
        setColor(label, QPalette::WindowText, Qt::black);
        break;
    case TextStyle::Credit:
        label.setFont(windowFont());
        setColor(label, QPalette::WindowText, kGreen);
        break;
    case TextStyle::Slogan:
        label.setFont(groupCaptionFont());
        setColor(label, QPalette::WindowText, lightColor(QPalette::Highlight));
        break;
    }
}

} // namespace

QRect toPixels(const TwipRect& rect)
{
    return {pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height)};
}

WindowWidgets buildLayout(QWidget& central)
{
    WindowWidgets widgets{};
    FieldWidgets& fields = widgets.fields;

    std::vector<QWidget*> groupWidgets; // in the order of groups()
    for (const Group& group : groups()) {
        auto* frame = new GroupFrame(toQString(group.caption), kRed, &central);
        frame->setObjectName(toQString(group.name));
        frame->setFont(groupCaptionFont());
        frame->setGeometry(toPixels(group.rect));
        groupWidgets.push_back(frame);
    }

    // The layout places the table's rows in its order, one for one (layout_tables.cpp checks it).
    const auto table = conversionTable();
    const auto placed = rows();
    const auto builder = [&](std::size_t index) {
        return RowBuilder(*groupWidgets.at(groupOfRow(index)), table[index], placed[index], fields,
            widgets.convertButtons.at(index));
    };
    for (std::size_t index = 0; index < table.size(); ++index) {
        builder(index).addCaptions();
    }
    for (std::size_t index = 0; index < table.size(); ++index) {
        builder(index).addFieldsAndButtons();
    }
    for (std::size_t index = 0; index < fields.all.size(); ++index) {
        if (fields.all[index] == nullptr) {
            throw std::logic_error(
                "the layout has no place for " + fieldName(fieldFromNumber(int(index) + 1)));
        }
    }

    for (const SideButton& button : sideButtons()) {
        widgets.buttons.push_back({addButton(central, button.name, toQString(button.caption),
                                       sideButtonFont(), toPixels(button.rect)),
            button.command});
    }

    for (const TextLabel& text : textLabels()) {
        QLabel* label = addLabel(central, toQString(text.name), text.text, toPixels(text.rect));
        styleTextLabel(*label, text.style);
    }

    for (const Picture& picture : pictures()) {
        QWidget* widget = nullptr;
        if (picture.command) {
            auto* button = new PictureButton(toQString(picture.resource), &central);
            widgets.buttons.push_back({button, *picture.command});
            widget = button;
        } else {
            widget = new PictureLabel(toQString(picture.resource), &central);
        }
        widget->setObjectName(toQString(picture.name));
        widget->setAccessibleName(toQString(picture.accessibleName));
        widget->setGeometry(toPixels(picture.rect));
        widget->setCursor(Qt::ArrowCursor);
    }

    // Last, so that it is drawn above the credits labels, which are wider than the outline's inside.
    auto* outline = new RoundedOutline(kRed, &central);
    outline->setObjectName(toQString(kCreditsOutlineName));
    outline->setGeometry(toPixels(kCreditsOutline));

    return widgets;
}

std::vector<Clickable<QAction>> buildMenuBar(QMenuBar& menuBar)
{
    std::vector<Clickable<QAction>> items;
    for (const MenuItem& item : menuItems()) {
        QAction* action = menuBar.addAction(toQString(item.caption));
        action->setObjectName(toQString(item.name));
        items.push_back({action, item.command});
    }
    return items;
}

} // namespace quillomat
