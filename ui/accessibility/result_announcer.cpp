#include "ui/accessibility/result_announcer.h"

#include <utility>

#include <QAccessible>
#include <QStringList>

#include "ui/text/qt_text.h"
#include "ui/text/wording.h"

namespace quillomat {

ResultAnnouncer::ResultAnnouncer(QWidget* window, UiaNotifier raiseNotification, QString activityId)
    : QWidget(window)
    , m_raiseNotification(std::move(raiseNotification))
    , m_activityId(std::move(activityId))
{
    setObjectName(QStringLiteral("ResultAnnouncer"));
    // No room, no paint, no clicks, no focus: the window looks and behaves as without it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Hidden until its first announcement, also when made before the window shows.
    hide();
}

void ResultAnnouncer::announce(const QString& text)
{
    m_announcement = text;
    // The name change first, so that a screen reader that keeps names does not speak the last one.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    // Showing it sends the accessibility event ObjectShow, which screen readers speak for a
    // Notification.
    hide();
    show();
    // Qt 6.4's UI Automation bridge passes no event on for the Notification, so Windows readers
    // say this text once, from the notification.
    if (m_raiseNotification) {
        m_raiseNotification({window()->winId(), NotificationKind::ActionCompleted,
            NotificationProcessing::MostRecent, text, m_activityId});
    }
}

QString resultAnnouncement(const ConversionRow& row, const QString& inputText, const FieldStore& fields)
{
    QStringList results;
    for (const ConversionOutput& output : row.outputs()) {
        results.append(withUnit(toQString(fields.read(output.field)).trimmed(), toQString(output.unit)));
    }
    return toQString(row.group) + QStringLiteral(", ")
        + withUnit(inputText.trimmed(), toQString(row.inputUnit)) + QStringLiteral(": ")
        + results.join(QStringLiteral(", "));
}

QString resetAnnouncement()
{
    return QStringLiteral("All fields cleared.");
}

} // namespace quillomat
