#include "app/display_check.h"

#include <algorithm>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include "app/command_line.h"

namespace quillomat {

namespace {

// The platforms Qt tries when none is named, from its own choice on this system.
QString defaultPlatforms()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt 6 tries Wayland first in a Wayland session, then X11 (through XWayland where present).
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland") {
        return QStringLiteral("wayland;xcb");
    }
    return QStringLiteral("xcb");
#else
    // Windows and macOS always have their own platform.
    return {};
#endif
}

// Looks where Qt looks for platform plugins: the folder named on the command line, the folders of
// the environment, and Qt's own.
bool waylandPluginInstalled(const QString& pluginPathOption)
{
    QStringList folders{pluginPathOption, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    QStringList pluginPaths
        = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginPaths.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& path : pluginPaths) {
        folders << path + QStringLiteral("/platforms");
    }
    // libqwayland-generic.so, libqwayland-egl.so
    return std::ranges::any_of(folders, [](const QString& folder) {
        return !folder.isEmpty()
            && !QDir(folder).entryList({QStringLiteral("*qwayland-*")}, QDir::Files).isEmpty();
    });
}

} // namespace

std::optional<QString> displayProblem(const DisplayEnvironment& environment)
{
    // As Qt chooses: the command line over the environment over its default.
    const QString& chosen = !environment.platformOption.isEmpty() ? environment.platformOption
        : !environment.platformVariable.isEmpty()                 ? environment.platformVariable
                                                                  : environment.defaultPlatforms;
    const QStringList platforms = chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (platforms.isEmpty()) {
        return std::nullopt;
    }
    bool waylandMissing = false;
    for (const QString& platform : platforms) {
        // "xcb:arguments" names the platform before the colon.
        const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name.startsWith(QLatin1String("wayland"))) {
            if (environment.waylandPlugin) {
                return std::nullopt;
            }
            waylandMissing = true;
        } else if (name == QLatin1String("xcb")) {
            if (environment.xDisplay) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (waylandMissing) {
        return QStringLiteral("quillomat: no display to open the window on: Qt's Wayland plugin is missing "
                              "(install the package qt6-wayland)");
    }
    return QStringLiteral("quillomat: no display to open the window on (DISPLAY is not set)");
}

DisplayEnvironment currentDisplayEnvironment(const CommandLine& commandLine)
{
    DisplayEnvironment environment;
    environment.platformOption = commandLine.platform;
    environment.platformVariable = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.defaultPlatforms = defaultPlatforms();
    environment.xDisplay = commandLine.displayNamed || !qEnvironmentVariableIsEmpty("DISPLAY");
    environment.waylandPlugin = waylandPluginInstalled(commandLine.platformPluginPath);
    return environment;
}

} // namespace quillomat
