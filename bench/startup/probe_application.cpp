#include "bench/startup/probe_application.h"

#include <QApplication>

#include "ui/window_fonts.h"

namespace quillomat::bench {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quillomat"));
    QApplication::setOrganizationName(QStringLiteral("Tavrin"));
    quillomat::registerFontSubstitutes();
}

} // namespace quillomat::bench
