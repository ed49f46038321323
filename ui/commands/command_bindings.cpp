// The binding table: element name -> command, each run inside the guard.
#include "ui/commands/command_bindings.h"

#include <array>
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

enum class WindowCommand { Reset, Exit };

struct WindowBinding {
    const char* element;
    WindowCommand command;
};

// The Convert buttons come from the conversion table and the links from the link table.
constexpr std::array kWindowBindings{
    WindowBinding{"CmdRESET", WindowCommand::Reset},
    WindowBinding{"CmdExit", WindowCommand::Exit},
    WindowBinding{"Exit", WindowCommand::Exit},
};

// After a failed Convert's box, the row's input takes the focus with its whole text selected, the
// caret at its start so that its start shows: typing replaces it. The input is the field to mend
// even where the message names a result's field (an overflow): that field only holds what a
// Convert writes, and nothing was written; the number that overflowed came from the input.
void selectForCorrection(QWidget& window, FieldId input)
{
    auto* field = window.findChild<TextField*>(toQString(fieldName(input)));
    if (field == nullptr) {
        return;
    }
    // In a window that is not active yet (the box has just closed), the field is where the focus
    // goes once the window is active again.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAllFromStart();
}

void convert(const ConversionRow& row, FieldStore& fields, ConvertedInputs& converted,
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
        selectForCorrection(window, row.input);
    }
}

void runWindowCommand(WindowCommand command, FieldStore& fields, ConvertedInputs& converted,
    ResultAnnouncer& announcer, QWidget& window, const FormServices& services)
{
    runGuarded(&window, services, [&] {
        switch (command) {
        case WindowCommand::Reset:
            // First, so that the emptied inputs mark no result earlier on the way.
            converted.forgetAll();
            resetFields(fields);
            // The focus stays where it was, so nothing else tells a screen reader the fields are empty.
            announcer.announce(resetAnnouncement());
            break;
        case WindowCommand::Exit:
            // Closes the window and leaves the event loop with status 0; nothing asks first.
            QCoreApplication::quit();
            break;
        }
    });
}

// Connects the click of element, a button (the share picture among them) or a menu item; false
// when it is neither.
bool connectClick(QObject* element, QWidget& window, const std::function<void()>& command)
{
    if (auto* button = qobject_cast<QAbstractButton*>(element)) {
        QObject::connect(button, &QAbstractButton::clicked, &window, command);
    } else if (auto* action = qobject_cast<QAction*>(element)) {
        QObject::connect(action, &QAction::triggered, &window, command);
    } else {
        return false;
    }
    return true;
}

} // namespace

void bindCommands(QWidget& window, FieldStore& fields, ConvertedInputs& converted, ResultAnnouncer& announcer,
    const FormServices& services)
{
    const auto bind = [&](std::string_view element, const std::function<void()>& command) {
        const QString name = toQString(element);
        if (!connectClick(window.findChild<QObject*>(name), window, command)) {
            qWarning(QUILLOMAT_PRODUCT_NAME ": no clickable element %s in the window", qPrintable(name));
        }
    };

    for (const ConversionRow& row : conversionTable()) {
        bind(row.command, [&row, &fields, &converted, &announcer, &window, services] {
            convert(row, fields, converted, announcer, window, services);
        });
    }
    for (const WindowBinding& binding : kWindowBindings) {
        bind(
            binding.element, [command = binding.command, &fields, &converted, &announcer, &window, services] {
                runWindowCommand(command, fields, converted, announcer, window, services);
            });
    }
    for (const LinkTarget& target : linkTargets()) {
        bind(target.element, [&target, &window, services] {
            runGuarded(&window, services, [&] { openLink(target, services); });
        });
    }
    // A paste too long for a field is refused by the field itself, which says so through the window.
    for (TextField* field : window.findChildren<TextField*>()) {
        QObject::connect(
            field, &TextField::editRefused, &window, [&window, services](const QString& message) {
                services.showMessage(&window, messageTitle(), message);
            });
    }
}

} // namespace quillomat
