#include "app/platform_start_guard.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QString>

#include "app/console_output.h"

namespace quillomat {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;

QStringList heldWarnings()
{
    QStringList warnings;
    for (const HeldMessage& message : held) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
            warnings << message.text;
        }
    }
    return warnings;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        writeError(noDisplayLine(heldWarnings(), text));
        // Nothing of the half-made application is worth cleaning up.
        std::_Exit(kNoDisplayStatus);
    }
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
    : m_previous(qInstallMessageHandler(holdMessage))
    , m_active(true)
{
}

PlatformStartGuard::~PlatformStartGuard()
{
    started();
}

void PlatformStartGuard::started()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    qInstallMessageHandler(m_previous);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogger logger(
            nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(message.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(message.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(message.text));
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", qUtf8Printable(message.text));
            break;
        }
    }
}

QString noDisplayLine(const QStringList& warnings, const QString& fatal)
{
    // Why the platform failed: the last warning before the fatal message ("could not connect to
    // display :5"), which says more than Qt's closing advice to reinstall.
    QString reason;
    for (const QString& warning : warnings) {
        if (!warning.trimmed().isEmpty()) {
            reason = warning.trimmed();
        }
    }
    if (reason.isEmpty()) {
        reason = fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    // Qt tries Wayland first in a Wayland session, then X11; where there is no X display to fall
    // back on, the missing plugin is what to mend.
    const auto waylandMissing = [](const QString& warning) {
        return warning.startsWith(QLatin1String("Could not find the Qt platform plugin \"wayland"));
    };
    const bool displayUnset = reason == QLatin1String("could not connect to display");
    if (std::ranges::any_of(warnings, waylandMissing) && (displayUnset || waylandMissing(reason))) {
        return QStringLiteral("quillomat: no display to open the window on: Qt's Wayland plugin is missing "
                              "(install the package qt6-wayland)");
    }
    return QStringLiteral("quillomat: no display to open the window on (%1)")
        .arg(displayUnset ? QStringLiteral("DISPLAY is not set") : reason);
}

} // namespace quillomat
