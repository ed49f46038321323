#include "bench/startup/first_paint.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillomat::bench {

namespace {

class FirstPaintReporter final : public QObject {
public:
    explicit FirstPaintReporter(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // A frame is painted and flushed in one go; a zero timer fires once it is complete.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() const
    {
        // steady_clock is CLOCK_MONOTONIC, the clock the harness read before starting us.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %d %d\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
            m_window.width(), m_window.height());
        std::fflush(stdout);
        _exit(0);
    }

    QWidget& m_window;
    bool m_seen = false;
};

} // namespace

void exitAfterFirstPaint(QWidget& window)
{
    QApplication::instance()->installEventFilter(new FirstPaintReporter(window));
}

} // namespace quillomat::bench
