// The guard around every command.
#include "ui/commands/command_guard.h"

#include <cstdlib>
#include <exception>

#include <QCoreApplication>

#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"

namespace quillomat {

bool runGuarded(QWidget* window, const FormServices& services, const std::function<void()>& command,
    const ConversionErrorText& conversionErrorText)
{
    try {
        command();
        return true;
    } catch (const ConversionError& error) {
        // Commands of the side buttons, menu items and links pass no text function; calling an
        // empty std::function here would throw std::bad_function_call out of this handler, so the
        // heading stands alone.
        const QString text = conversionErrorText ? conversionErrorText(error) : conversionErrorHead(error);
        services.showMessage(window, messageTitle(), text);
    } catch (const LinkError& error) {
        // LinkError is a std::runtime_error, so its handler has to precede the one for
        // std::exception, or a link that fails to open would end the program.
        services.showMessage(window, messageTitle(), linkErrorText(error));
    } catch (const std::exception& error) {
        reportFatalError(window, services, error.what());
    } catch (...) {
        // The empty text makes fatalErrorText say "an unknown failure".
        reportFatalError(window, services, {});
    }
    return false;
}

void reportFatalError(QWidget* window, const FormServices& services, std::string_view what)
{
    services.showMessage(window, messageTitle(), fatalErrorText(what));
    // Leaves every event loop, the message box's included; main returns this status.
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace quillomat
