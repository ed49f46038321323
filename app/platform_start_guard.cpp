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

// Why the platform failed: the last warning before the fatal message ("could not connect to display
// :5"), which says more than Qt's closing advice to reinstall.
QString reasonFor(const QString& fatalText)
{
    const auto warning = std::find_if(held.rbegin(), held.rend(), [](const HeldMessage& message) {
        return message.type != QtDebugMsg && message.type != QtInfoMsg && !message.text.trimmed().isEmpty();
    });
    if (warning != held.rend()) {
        return warning->text.trimmed();
    }
    return fatalText.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        writeError(QStringLiteral("quillomat: no display to open the window on (%1)").arg(reasonFor(text)));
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

} // namespace quillomat
