// Whether Qt will find a display to open the window on, asked before Qt tries: where it cannot,
// Qt aborts with a core dump, and the program says in one line what is missing instead.
#pragma once

#include <optional>

#include <QString>

namespace quillomat {

struct CommandLine;

struct DisplayEnvironment {
    QString platformOption; // -platform
    QString platformVariable; // QT_QPA_PLATFORM
    QString defaultPlatforms; // what Qt tries when neither names one, "wayland;xcb"; empty: nothing to check
    bool xDisplay = false; // DISPLAY is set, or -display names one
    bool waylandPlugin = false; // Qt's Wayland platform plugin (Debian's qt6-wayland) is installed
};

// The line to print where no platform Qt would try can open a window; nothing where one may. A
// platform this does not know (offscreen, vnc, windows) is left to Qt.
std::optional<QString> displayProblem(const DisplayEnvironment& environment);

// This process's environment with the options of its command line.
DisplayEnvironment currentDisplayEnvironment(const CommandLine& commandLine);

} // namespace quillomat
