// Starts the calculator: the command line, the display, the application's identity, the fonts, the
// window and the event loop.
#include <QApplication>

#include "app/command_line.h"
#include "app/console_output.h"
#include "app/display_check.h"
#include "app/platform_start_guard.h"
#include "app/version.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/window_destroyed_exit.h"

int main(int argc, char* argv[])
{
    // Before Qt opens a display: --help and --version need none. Qt's own options stay in argv.
    const quillomat::CommandLine commandLine
        = quillomat::parseCommandLine(quillomat::argumentsOf(argc, argv));
    switch (commandLine.action) {
    case quillomat::CommandLine::Action::Help:
        quillomat::writeOutput(quillomat::helpText());
        return 0;
    case quillomat::CommandLine::Action::Version:
        quillomat::writeOutput(quillomat::versionText());
        return 0;
    case quillomat::CommandLine::Action::Error:
        quillomat::writeError(commandLine.error);
        return quillomat::kUsageStatus;
    case quillomat::CommandLine::Action::Run:
        break;
    }
    if (const auto problem = quillomat::displayProblem(quillomat::currentDisplayEnvironment(commandLine))) {
        quillomat::writeError(*problem);
        return quillomat::kNoDisplayStatus;
    }

    quillomat::PlatformStartGuard guard;
    QApplication app(argc, argv);
    guard.started();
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
    quillomat::quitWhenWindowDestroyed(window);
    return QApplication::exec();
}
