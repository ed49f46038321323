// Speaks a Convert's results without moving the focus. Screen readers present the focused object
// and let text changes elsewhere pass unspoken; what Orca speaks unasked is an object of role
// Notification that is shown. The announcer is that object: a widget of the window that takes no
// room and draws nothing, whose accessible name is the announcement, hidden and shown again for
// each one.
#pragma once

#include <QString>
#include <QWidget>

#include "core/conversions.h"
#include "core/field_store.h"

namespace quillomat {

class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    // The window's one announcer, hidden until its first announcement.
    explicit ResultAnnouncer(QWidget* window);

    // Shows the announcer anew with text as its accessible name, so that a screen reader speaks it.
    void announce(const QString& text);

    [[nodiscard]] QString announcement() const { return m_announcement; }

private:
    QString m_announcement;
};

// "Volume: 1.59 cu.m, 420 gal": the row's group, then each output's text as its field holds it,
// without the sign's blank, with its unit.
QString resultAnnouncement(const ConversionRow& row, const FieldStore& fields);

// Announces the results of row that a Convert has just written into fields.
void announceResults(ResultAnnouncer& announcer, const ConversionRow& row, const FieldStore& fields);

} // namespace quillomat
