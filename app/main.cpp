// Starts the calculator: the application's identity, the fonts, the window and the event loop.
#include <QApplication>

#include "app/version.h"
#include "ui/form1.h"
#include "ui/window_fonts.h"

int main(int argc, char* argv[])
{
    // Qt's own options (-platform, -style) are Qt's; the program takes none of its own.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillomat"));
    QApplication::setApplicationVersion(QString::fromLatin1(quillomat::build::kVersionText));
    QApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QApplication::setDesktopFileName(QString::fromLatin1(quillomat::build::kAppId));
    // Before any widget exists, so that the window's fonts resolve to the stand-ins.
    quillomat::registerFontSubstitutes();

    quillomat::Form1 window;
    // Message boxes and the task bar show the window's globe too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
