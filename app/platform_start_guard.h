// Around the construction of QApplication: where Qt cannot open any platform (no DISPLAY, a display
// nobody serves, no Wayland plugin in a Wayland session), it ends the process with a fatal message,
// abort and a core dump. The guard turns that into one line on stderr and status 1. Qt's messages
// meanwhile are held back, so that the line stands alone, and passed on once the application stands.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quillomat {

constexpr int kNoDisplayStatus = 1;

class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
    PlatformStartGuard(PlatformStartGuard&&) = delete;
    PlatformStartGuard& operator=(PlatformStartGuard&&) = delete;

    // QApplication stands: Qt's messages go where they went before, the held ones first.
    void started();
    // The program ends before its window, with a line of its own that stands alone: the held
    // messages go unsaid (such as Qt 6.8's notice that it switched a C locale to C.UTF-8).
    void ending();

private:
    QtMessageHandler m_previous = nullptr;
    bool m_active = false;
};

// The line the guard prints: warnings are Qt's platform warnings before its fatal message, in order, and
// fatal is that message. "quillomat: no display to open the window on (DISPLAY is not set)".
QString noDisplayLine(const QStringList& warnings, const QString& fatal);

} // namespace quillomat
