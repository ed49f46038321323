// The binding of each element's command, each run inside the guard.
#include "ui/commands/command_bindings.h"

#include <functional>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtGlobal>

#include "core/conversions.h"
#include "ui/accessibility/result_announcer.h"
#include "ui/commands/command_guard.h"
#include "ui/commands/converted_inputs.h"
#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"
#include "ui/identity/release_text.h"
#include "ui/text/qt_text.h"
#include "ui/widgets/text_field.h"

namespace quillomat {

namespace {

// After a failed Convert's box, the row's input takes the focus with its whole text selected, the
// caret at its start so that its start shows: typing replaces it. The input is the field to mend
// even where the message names a result's field (an overflow): that field only holds what a
// Convert writes, and nothing was written; the number that overflowed came from the input.
void selectForCorrection(TextField& field)
{
    // In a window that is not active yet (the box has just closed), the field is where the focus
    // goes once the window is active again.
    field.setFocus(Qt::OtherFocusReason);
    field.selectAllFromStart();
}

void convert(const ConversionRow& row, TextField& input, FieldStore& fields, ConvertedInputs& converted,
    ResultAnnouncer& announcer, QWidget& window, const FormServices& services)
{
    std::string inputText;
    const bool done = runGuarded(
        &window, services,
        [&] {
            inputText = fields.read(row.input);
            const double value = runConversion(row, fields, services.conventions);
            // The row is written: its results are current while the input reads as value.
            converted.remember(row, value, toQString(inputText));
            announcer.announce(resultAnnouncement(row, toQString(inputText), fields));
        },
        [&](const ConversionError& error) {
            return conversionErrorText(error, {row, inputText}, services.conventions, services.numberExample);
        });
    if (!done) {
        selectForCorrection(input);
    }
}

void reset(FieldStore& fields, ConvertedInputs& converted, ResultAnnouncer& announcer)
{
    // First, so that the emptied inputs mark no result earlier on the way.
    converted.forgetAll();
    resetFields(fields);
    // The focus stays where it was, so nothing else tells a screen reader the fields are empty.
    announcer.announce(resetAnnouncement());
}

} // namespace

void bindCommands(QWidget& window, const WindowWidgets& widgets, FieldStore& fields,
    ConvertedInputs& converted, ResultAnnouncer& announcer, const FormServices& services)
{
    const auto table = conversionTable();
    for (std::size_t index = 0; index < table.size(); ++index) {
        QObject::connect(widgets.convertButtons.at(index), &QAbstractButton::clicked, &window,
            [&row = table[index], input = widgets.fields.field(table[index].input), &fields, &converted,
                &announcer, &window,
                services] { convert(row, *input, fields, converted, announcer, window, services); });
    }

    // The command of a side button, menu item or the share picture, run inside the guard.
    const auto commandOf = [&](const QObject& element, ClickCommand command) -> std::function<void()> {
        std::function<void()> run;
        switch (command) {
        case ClickCommand::Reset:
            run = [&fields, &converted, &announcer] { reset(fields, converted, announcer); };
            break;
        case ClickCommand::Exit:
            // Closes the window and leaves the event loop with status 0; nothing asks first.
            run = [] { QCoreApplication::quit(); };
            break;
        case ClickCommand::OpenAbout:
        case ClickCommand::OpenContact:
        case ClickCommand::OpenRigzoneConversion:
        case ClickCommand::OpenUpdates:
        case ClickCommand::ReportBug:
        case ClickCommand::Share: {
            const LinkTarget* target = linkTargetOf(command);
            if (target == nullptr) {
                qWarning(QUILLOMAT_PRODUCT_NAME ": no address for %s", qPrintable(element.objectName()));
                return [] {};
            }
            run = [target, services] { openLink(*target, services); };
            break;
        }
        }
        return [run, &window, services] { runGuarded(&window, services, run); };
    };
    for (const auto& [button, command] : widgets.buttons) {
        QObject::connect(button, &QAbstractButton::clicked, &window, commandOf(*button, command));
    }
    for (const auto& [action, command] : widgets.menuItems) {
        QObject::connect(action, &QAction::triggered, &window, commandOf(*action, command));
    }

    // A paste too long for a field is refused by the field itself, which says so through the window.
    for (TextField* field : widgets.fields.all) {
        QObject::connect(
            field, &TextField::editRefused, &window, [&window, services](const QString& message) {
                services.showMessage(&window, messageTitle(), message);
            });
    }
}

} // namespace quillomat
