#include "ui/platform/window_on_screen.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace quillomat {

namespace {

// The start of a span of length inside the area's span, as near start as it allows.
int startInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

class WindowOnScreen final : public QObject {
public:
    WindowOnScreen(QMainWindow& window, QScrollArea& scroll)
        : QObject(&window)
        , m_window(window)
        , m_scroll(scroll)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && !m_watching) {
            // Before the window reaches the screen: the size that shows its content, or as much as
            // the area holds, while the window manager is yet to give it a frame and a place (and
            // with room for the scroll bar where the platform has cut it to the screen already, as
            // Qt's Windows plugin does).
            m_watching = true;
            watchPlatformWindow();
            takeTheSizeShowingTheContent();
            m_sizeBeforeItsFrame = m_window.size();
        } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose && !m_exposed
            && m_window.windowHandle()->isExposed()) {
            // Now framed and placed. After the expose has been handled, so that nothing resizes
            // the window in the middle of its first paint.
            m_exposed = true;
            QMetaObject::invokeMethod(
                this, [this] { fitInItsFrame(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchPlatformWindow()
    {
        QWindow* handle = m_window.windowHandle();
        if (handle == nullptr) {
            return;
        }
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watchScreen(screen);
            fit();
        });
        watchScreen(handle->screen());
    }

    void watchScreen(QScreen* screen)
    {
        disconnect(m_areaChanged);
        if (screen != nullptr) {
            m_areaChanged = connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(); });
        }
    }

    void takeTheSizeShowingTheContent()
    {
        if (sizedByItsState(m_window) || m_window.screen() == nullptr) {
            return;
        }
        const QSize showing = windowSizeShowing(m_window, m_scroll, m_scroll.widget()->minimumSize());
        if (showing != m_window.size()) {
            m_window.resize(showing);
        }
    }

    // The size taken before the frame was known is taken again with the frame the platform gave
    // (the X11 frame is only known now, and under Wine the window manager's frame replaces the one
    // Qt on Windows expected), unless something else has sized the window since; then the frame
    // goes inside the area.
    void fitInItsFrame()
    {
        if (m_window.size() == m_sizeBeforeItsFrame) {
            takeTheSizeShowingTheContent();
        }
        fit();
    }

    // Shrinks the window into the area where it is larger, and moves its frame inside.
    void fit()
    {
        if (sizedByItsState(m_window) || m_window.screen() == nullptr) {
            return;
        }
        const QSize largest = largestWindowSize(m_window);
        const QSize now = m_window.size();
        if (now.width() > largest.width() || now.height() > largest.height()) {
            // A direction that fits keeps its size, widened or heightened where the other's
            // scroll bar needs the room; one that does not fit takes what the area allows.
            const QSize showing = windowSizeShowing(m_window, m_scroll, m_scroll.widget()->minimumSize());
            m_window.resize(
                now.width() <= largest.width() ? std::max(now.width(), showing.width()) : showing.width(),
                now.height() <= largest.height() ? std::max(now.height(), showing.height())
                                                 : showing.height());
        }
        const QRect frame = m_window.frameGeometry();
        const QRect area = m_window.screen()->availableGeometry();
        const QPoint inside(startInside(frame.left(), frame.width(), area.left(), area.width()),
            startInside(frame.top(), frame.height(), area.top(), area.height()));
        if (inside != frame.topLeft()) {
            m_window.move(inside);
        }
        // The focus stays in sight in a window that shrank around it.
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && m_scroll.widget()->isAncestorOf(focused)) {
            m_scroll.ensureWidgetVisible(focused);
        }
    }

    QMainWindow& m_window;
    QScrollArea& m_scroll;
    QMetaObject::Connection m_areaChanged;
    QSize m_sizeBeforeItsFrame;
    bool m_watching = false;
    bool m_exposed = false;
};

} // namespace

bool sizedByItsState(const QWidget& window)
{
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        != Qt::WindowNoState;
}

QSize largestWindowSize(const QMainWindow& window)
{
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    return window.screen()->availableSize() - frameExtra;
}

QSize windowSizeShowing(const QMainWindow& window, const QScrollArea& scroll, QSize content)
{
    const QSize largest = largestWindowSize(window);
    // The scroll area has no frame: outside it lies only the menu bar.
    QSize size = content + window.size() - scroll.size();
    const int verticalBar = scroll.verticalScrollBar()->sizeHint().width();
    const bool vertical = size.height() > largest.height();
    if (vertical) {
        size.rwidth() += verticalBar;
    }
    if (size.width() > largest.width()) {
        size.rheight() += scroll.horizontalScrollBar()->sizeHint().height();
        if (!vertical && size.height() > largest.height()) {
            size.rwidth() += verticalBar;
        }
    }
    return size.boundedTo(largest);
}

void keepWindowOnScreen(QMainWindow& window, QScrollArea& scroll)
{
    new WindowOnScreen(window, scroll);
}

} // namespace quillomat
