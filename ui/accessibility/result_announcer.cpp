#include "ui/accessibility/result_announcer.h"

#include <utility>

#include <QAccessible>
#include <QStringList>

#include "ui/text/qt_text.h"
#include "ui/text/wording.h"

namespace quillomat {

namespace {

// One activity for every announcement: a newer one replaces what a reader has not yet said of an
// older one, as the newer one is what the window now shows.
const QString kActivityId = QStringLiteral("Quillomat.Announcement");

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget* window, UiaNotifier raiseNotification)
    : QWidget(window)
    , m_raiseNotification(std::move(raiseNotification))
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
            NotificationProcessing::MostRecent, text, kActivityId});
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
