// The one place where a command's failure is caught. Qt does not let an exception cross its event
// loop, so every command of the window runs inside runGuarded.
#pragma once

#include <functional>
#include <string_view>

#include <QString>

#include "core/number_text.h"
#include "ui/platform/form_services.h"

class QWidget;

namespace quillomat {

// The message for a failed conversion; the command knows which field held what.
using ConversionErrorText = std::function<QString(const ConversionError& error)>;

// Runs command and says whether it ran through. A ConversionError or a LinkError is shown in a
// message box over window and the program goes on; any other failure goes to reportFatalError.
// False once the box is closed or the failure reported.
bool runGuarded(QWidget* window, const FormServices& services, const std::function<void()>& command,
    const ConversionErrorText& conversionErrorText = {});

// Shows what went wrong (what() of the failure, empty when unknown), then ends the event loop with
// a failure status.
void reportFatalError(QWidget* window, const FormServices& services, std::string_view what);

} // namespace quillomat
