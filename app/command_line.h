// The program's command line, read before Qt opens a display: --help and --version are answered
// without one, and anything the program does not know ends it with one line of explanation. Qt's
// own options (-platform, -style, ...) are let through to Qt.
#pragma once

#include <QString>
#include <QStringList>

namespace quillomat {

struct CommandLine {
    enum class Action {
        Run, // open the window
        Help, // print helpText()
        Version, // print versionText()
        Error, // print error and end with kUsageStatus
    };
    Action action = Action::Run;
    QString error; // one line, for stderr
    QString platform; // -platform, when given: the platform Qt will use
    bool displayNamed = false; // -display, which names the X display in place of DISPLAY
    QString platformPluginPath; // -platformpluginpath, where Qt looks for platforms first
};

// The status of a command line the program does not accept, as for every Unix command.
constexpr int kUsageStatus = 2;

// argv as Qt reads it, the program's name first.
QStringList argumentsOf(int argc, const char* const argv[]);

// arguments: the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints, ending with a newline.
QString helpText();
// "quillomat 223.12.0002\n"
QString versionText();

} // namespace quillomat
