// Speaks what a command did without moving the focus: a Convert's results, a Reset's cleared
// fields. Screen readers present the focused object and let text changes elsewhere pass unspoken;
// what Orca speaks unasked is an object of role Notification that is shown. The announcer is that
// object: a widget of the window that takes no room and draws nothing, whose accessible name is the
// announcement, hidden and shown again for each one. Windows screen readers are told the same text
// as a UI Automation notification.
#pragma once

#include <QString>
#include <QWidget>

#include "core/conversions.h"
#include "core/field_store.h"
#include "ui/platform/uia_notifications.h"

namespace quillomat {

class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    // The window's one announcer, hidden until its first announcement; each announcement is also
    // handed to raiseNotification as the one activity activityId, so that a newer announcement
    // replaces what a reader has not yet said of an older one.
    ResultAnnouncer(QWidget* window, UiaNotifier raiseNotification, QString activityId);

    // Shows the announcer anew with text as its accessible name, so that a screen reader speaks it,
    // and raises it as a notification of a completed action on the window.
    void announce(const QString& text);

    [[nodiscard]] QString announcement() const { return m_announcement; }

private:
    UiaNotifier m_raiseNotification;
    QString m_activityId;
    QString m_announcement;
};

// "Volume, 10 bbl: 1.59 cu.m, 420 gal": the row's group, the input as the user typed it (inputText,
// without the blanks around it) with its unit, then each output's text as its field holds it,
// without the sign's blank, with its unit.
QString resultAnnouncement(const ConversionRow& row, const QString& inputText, const FieldStore& fields);

// What Reset says: "All fields cleared."
QString resetAnnouncement();

} // namespace quillomat
