#include "ui/layout/layout_builder.h"

#include <map>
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
#include "ui/qt_text.h"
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

// One row of a group, built in two passes over its elements: first the captions of all the group's
// rows, then the fields and buttons, so that the captions lie beneath them (several overlap their
// edges by a few pixels) and come before them in the group's reading order, row by row.
class RowBuilder {
public:
    RowBuilder(QWidget& group, const Row& row, FieldWidgets& fields)
        : m_group(group)
        , m_row(row)
        , m_top(pixels(row.top))
        , m_fields(fields)
    {
    }

    // Captions carry no name of their own; they are named after the field they follow:
    // "Text1Operator".
    void addCaptions() const
    {
        const RowElement* lastField = nullptr;
        for (const RowElement& element : m_row.elements()) {
            switch (element.kind) {
            case ElementKind::Field:
                lastField = &element;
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
        for (const RowElement& element : m_row.elements()) {
            if (element.kind == ElementKind::Field) {
                addField(element)->setUnit(toQString(unitOfField(element.field)));
            } else if (element.kind == ElementKind::Convert) {
                addButton(m_group, element.text, QStringLiteral("Convert"), windowFont(),
                    {pixels(element.left), m_top, pixels(kConvertWidth), pixels(kConvertHeight)});
            }
        }
    }

private:
    // What the field holds, as the conversions name it: a row's input unit, or an output's.
    static std::string_view unitOfField(FieldId field)
    {
        for (const ConversionRow& row : conversionTable()) {
            if (row.input == field) {
                return row.inputUnit;
            }
            if (const ConversionOutput* output = outputForField(row, field)) {
                return output->unit;
            }
        }
        throw std::logic_error("the layout places " + fieldName(field) + ", which no conversion holds");
    }

    TextField* addField(const RowElement& element)
    {
        const bool isInput = m_lastField == nullptr;
        QLineEdit*& slot = m_fields.at(fieldIndex(element.field));
        if (slot != nullptr) {
            throw std::logic_error("the layout places " + fieldName(element.field) + " twice");
        }
        // Outputs shorten a result too wide for them; every field keeps what is typed or pasted whole.
        TextField* field = isInput ? new TextField(&m_group) : new ResultField(&m_group);
        field->setObjectName(toQString(fieldName(element.field)));
        field->setFont(fieldFont());
        field->setGeometry(pixels(element.left), m_top, pixels(element.width), pixels(kFieldHeight));
        if (isInput) {
            setColor(*field, QPalette::Text, kBlue);
        } else {
            setColor(*field, QPalette::Base, lightColor(QPalette::Midlight)); // "3D light"
            qobject_cast<ResultField*>(field)->setEarlierColor(earlierResultColor());
        }
        slot = field;
        m_lastField = field;
        return field;
    }

    // Opaque, on white, or on the button face where the row asks for it.
    void addCaption(const RowElement& element, const RowElement* lastField, const char* role,
        const QFont& font, const QColor& color) const
    {
        if (lastField == nullptr) {
            throw std::logic_error("a row caption stands before the row's input field");
        }
        QLabel* label = addLabel(m_group, toQString(fieldName(lastField->field)) + QLatin1String(role),
            element.text, {pixels(element.left), m_top, pixels(element.width), pixels(kLabelHeight)});
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(font);
        setColor(*label, QPalette::WindowText, color);
        if (element.background == LabelBackground::ButtonFace) {
            setColor(*label, QPalette::Window, lightColor(QPalette::Button));
        }
    }

    QWidget& m_group;
    const Row& m_row;
    int m_top;
    FieldWidgets& m_fields;
    QLineEdit* m_lastField = nullptr;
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

FieldWidgets buildLayout(QWidget& central)
{
    FieldWidgets fields{};

    std::map<std::string_view, QWidget*> groupWidgets;
    for (const Group& group : groups()) {
        auto* frame = new GroupFrame(toQString(group.caption), kRed, &central);
        frame->setObjectName(toQString(group.name));
        frame->setFont(groupCaptionFont());
        frame->setGeometry(toPixels(group.rect));
        groupWidgets.emplace(group.name, frame);
    }

    for (const Row& row : rows()) {
        RowBuilder(*groupWidgets.at(row.group), row, fields).addCaptions();
    }
    for (const Row& row : rows()) {
        RowBuilder(*groupWidgets.at(row.group), row, fields).addFieldsAndButtons();
    }
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index] == nullptr) {
            throw std::logic_error(
                "the layout has no place for " + fieldName(fieldFromNumber(int(index) + 1)));
        }
    }

    for (const SideButton& button : sideButtons()) {
        addButton(central, button.name, toQString(button.caption), sideButtonFont(), toPixels(button.rect));
    }

    for (const TextLabel& text : textLabels()) {
        QLabel* label = addLabel(central, toQString(text.name), text.text, toPixels(text.rect));
        styleTextLabel(*label, text.style);
    }

    for (const Picture& picture : pictures()) {
        QWidget* widget = picture.role == PictureRole::Button
            ? static_cast<QWidget*>(new PictureButton(toQString(picture.resource), &central))
            : new PictureLabel(toQString(picture.resource), &central);
        widget->setObjectName(toQString(picture.name));
        widget->setAccessibleName(toQString(picture.accessibleName));
        widget->setGeometry(toPixels(picture.rect));
        widget->setCursor(Qt::ArrowCursor);
    }

    // Last, so that it is drawn above the credits labels, which are wider than the outline's inside.
    auto* outline = new RoundedOutline(kRed, &central);
    outline->setObjectName(toQString(kCreditsOutlineName));
    outline->setGeometry(toPixels(kCreditsOutline));

    return fields;
}

void buildMenuBar(QMenuBar& menuBar)
{
    for (const MenuItem& item : menuItems()) {
        QAction* action = menuBar.addAction(toQString(item.caption));
        action->setObjectName(toQString(item.name));
    }
}

} // namespace quillomat
