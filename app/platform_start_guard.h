// Around the construction of QApplication: where Qt cannot open any platform it ends the process
// with a fatal message, abort and a core dump. The guard turns that into one line on stderr and
// status 1. Qt's messages meanwhile are held back, so that the line stands alone, and passed on
// once the application stands.
#pragma once

#include <QtGlobal>

namespace quillomat {

constexpr int kNoDisplayStatus = 1;

class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // QApplication stands: Qt's messages go where they went before, the held ones first.
    void started();

private:
    QtMessageHandler m_previous = nullptr;
    bool m_active = false;
};

} // namespace quillomat
