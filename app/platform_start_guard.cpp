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

// The platform's own warnings (categories qt.qpa.*): they say why no display opened. Qt's others,
// such as Qt 6.8's notice that it switched a C locale to C.UTF-8, say nothing about that.
QStringList heldWarnings()
{
    QStringList warnings;
    for (const HeldMessage& message : held) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg
            && message.category.startsWith("qt.qpa")) {
            warnings << message.text;
        }
    }
    return warnings;
}

// Qt 6.5 and later add this advice whenever the xcb plugin fails, whatever the reason: Qt looks for
// the library under its development name (libxcb-cursor.so) only, so it comes where the library is
// installed too. The warning before it says why.
bool isXcbCursorAdvice(const QString& warning)
{
    return warning.startsWith(QLatin1String("From 6.5.0, xcb-cursor0"));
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

// Qt's messages go to the handler from before the guard again; returns those held meanwhile.
std::vector<HeldMessage> stopHolding(QtMessageHandler previous)
{
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> messages;
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
    return messages;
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

void PlatformStartGuard::ending()
{
    if (m_active) {
        m_active = false;
        stopHolding(m_previous);
    }
}

void PlatformStartGuard::started()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    const std::vector<HeldMessage> messages = stopHolding(m_previous);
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
    QString advice;
    for (const QString& warning : warnings) {
        if (isXcbCursorAdvice(warning)) {
            advice = warning.trimmed();
        } else if (!warning.trimmed().isEmpty()) {
            reason = warning.trimmed();
        }
    }
    if (reason.isEmpty()) {
        reason = advice.isEmpty() ? fatal.section(QLatin1Char('\n'), 0, 0).trimmed() : advice;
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
