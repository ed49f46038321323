#include "ui/accessibility/result_announcer.h"

#include <QAccessible>
#include <QStringList>

#include "ui/qt_text.h"

namespace quillomat {

ResultAnnouncer::ResultAnnouncer(QWidget* window)
    : QWidget(window)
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
}

QString resultAnnouncement(const ConversionRow& row, const FieldStore& fields)
{
    QStringList results;
    for (const ConversionOutput& output : row.outputs()) {
        results.append(
            toQString(fields.read(output.field)).trimmed() + QLatin1Char(' ') + toQString(output.unit));
    }
    return toQString(row.group) + QStringLiteral(": ") + results.join(QStringLiteral(", "));
}

void announceResults(ResultAnnouncer& announcer, const ConversionRow& row, const FieldStore& fields)
{
    announcer.announce(resultAnnouncement(row, fields));
}

} // namespace quillomat
