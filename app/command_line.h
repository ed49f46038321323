// The program's own command line: --help and --version, and nothing else. It is read twice: before
// Qt opens a display, for --help and --version, which need none; and once QApplication has taken
// Qt's own options (-platform, -style, ...) out of it, for anything left over, which is refused.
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
};

// The status of a command line the program does not accept, as for every Unix command.
constexpr int kUsageStatus = 2;

// argv as Qt reads it, the program's name first.
QStringList argumentsOf(int argc, const char* const argv[]);

// arguments: the program's name first. --help or --version anywhere before "--" is the answer, even
// beside options that are not the program's: before Qt has read the command line, those may be Qt's.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints, ending with a newline.
QString helpText();
// "quillomat 223.12.0002\n"
QString versionText();

} // namespace quillomat
