// Starts the calculator: the command line, the display, the application's identity, the fonts, the
// window and the event loop.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "app/command_line.h"
#include "app/console_output.h"
#include "app/platform_start_guard.h"
#include "app/version.h"
#include "ui/form1.h"
#include "ui/identity/release_text.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/qt_translations.h"
#include "ui/platform/window_destroyed_exit.h"

int main(int argc, char* argv[])
{
    // Before Qt opens a display: --help and --version need none.
    switch (quillomat::parseCommandLine(quillomat::argumentsOf(argc, argv)).action) {
    case quillomat::CommandLine::Action::Help:
        quillomat::writeOutput(quillomat::helpText());
        return 0;
    case quillomat::CommandLine::Action::Version:
        quillomat::writeOutput(quillomat::versionText());
        return 0;
    case quillomat::CommandLine::Action::Run:
    case quillomat::CommandLine::Action::Error: // perhaps Qt's options: Qt reads them first
        break;
    }

    // Where no display can be opened, the guard ends the program with one line.
    quillomat::PlatformStartGuard guard;
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out of the command line: what is left
    // is refused, before any window shows, in a line that is all the program prints.
    const quillomat::CommandLine rest = quillomat::parseCommandLine(QCoreApplication::arguments());
    if (rest.action == quillomat::CommandLine::Action::Error) {
        guard.ending();
        quillomat::writeError(rest.error);
        return quillomat::kUsageStatus;
    }
    guard.started();

    QApplication::setApplicationName(QStringLiteral(QUILLOMAT_PRODUCT_NAME));
    QApplication::setApplicationVersion(QString::fromLatin1(quillomat::build::kVersionText));
    QApplication::setOrganizationName(QStringLiteral(QUILLOMAT_MAKER_NAME));
    QApplication::setDesktopFileName(QString::fromLatin1(quillomat::build::kAppId));
    // Before any widget exists, so that the window's fonts resolve to the stand-ins, and Qt's
    // words come in the desktop's language.
    quillomat::registerFontSubstitutes();
    const std::unique_ptr<QTranslator> qtWords = quillomat::installQtTranslation(QLocale::system());

    quillomat::Form1 window;
    // Message boxes and the task bar show the window's globe too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    quillomat::quitWhenWindowDestroyed(window);
    const int status = QApplication::exec();
    // Qt 6.4's Wayland platform can wait for ever, as it is torn down, for its event thread, which
    // sits in a read that nothing wakes (seen under weston on a loaded machine): the window is gone
    // and the program never ends. Nothing is left to save, so on Wayland it ends here, and the
    // compositor lets go of what the connection held.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
