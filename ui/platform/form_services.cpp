// The real services: the desktop's URL handler, a modal message box, UI Automation and the system
// locale.
#include "ui/platform/form_services.h"

#include <QDesktopServices>
#include <QLocale>

#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_box.h"

namespace quillomat {

FormServices FormServices::system()
{
    const QLocale locale = QLocale::system();
    FormServices services;
    services.openUrl = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    services.showMessage = [](QWidget* parent, const QString& title, const QString& text) {
        makeMessageBox(parent, title, text)->exec();
    };
    services.raiseNotification = raiseUiaNotification;
    services.conventions = numberConventions(locale);
    services.numberExample = quillomat::numberExample(locale);
    return services;
}

} // namespace quillomat
