#pragma once

// Services for window tests that look at the window only: every link "opens" and no message box
// is shown, so nothing leaves the test.
#include <QString>
#include <QUrl>

#include "ui/form_services.h"

namespace quillomat::test {

inline FormServices quietServices()
{
    FormServices services;
    services.openUrl = [](const QUrl&) { return true; };
    services.showMessage = [](QWidget*, const QString&, const QString&) {};
    return services;
}

} // namespace quillomat::test
