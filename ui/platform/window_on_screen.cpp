#include "ui/platform/window_on_screen.h"

#include <algorithm>

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace quillomat {

namespace {

// Qt 6.4 has no call that keeps a window inside its screen's available area: this watch does.
class WindowOnScreen final : public QObject {
public:
    WindowOnScreen(QMainWindow& window, QScrollArea& scroll, QSize wholeForm)
        : QObject(&window)
        , m_window(window)
        , m_scroll(scroll)
        , m_wholeForm(wholeForm)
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
            m_shown = m_scroll.widget()->minimumSize();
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

    // A panel added or the scale changed: no test reaches this, as an offscreen screen's area never
    // changes and the real-window tests start no panel.
    void watchScreen(QScreen* screen)
    {
        disconnect(m_areaChanged);
        if (screen != nullptr) {
            m_areaChanged = connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(); });
        }
    }

    // Where no window on this screen shows the whole form, the content is the whole form: the bars
    // and the wheel then reach every control, as the keyboard does.
    void reachEverything()
    {
        QWidget* content = m_scroll.widget();
        if (m_window.screen() == nullptr || content == nullptr) {
            return;
        }
        const QSize largest = largestWindowSize(m_window);
        const QSize whole = m_wholeForm + m_window.size() - m_scroll.size();
        if (whole.width() > largest.width() || whole.height() > largest.height()) {
            content->setMinimumSize(content->minimumSize().expandedTo(m_wholeForm));
        }
    }

    void takeTheSizeShowingTheContent()
    {
        reachEverything();
        if (sizedByItsState(m_window) || m_window.screen() == nullptr) {
            return;
        }
        const QSize showing
            = windowSizeShowing(m_window, m_scroll, m_shown, m_scroll.widget()->minimumSize());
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
        reachEverything();
        if (sizedByItsState(m_window) || m_window.screen() == nullptr) {
            return;
        }
        const QSize largest = largestWindowSize(m_window);
        const QSize now = m_window.size();
        if (now.width() > largest.width() || now.height() > largest.height()) {
            // A direction that fits keeps its size, widened or heightened where the other's
            // scroll bar needs the room; one that does not fit takes what the area allows.
            const QSize content = m_scroll.widget()->minimumSize();
            const QSize showing = windowSizeShowing(m_window, m_scroll, content, content);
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
    }

    QMainWindow& m_window;
    QScrollArea& m_scroll;
    QSize m_wholeForm;
    QSize m_shown;
    QMetaObject::Connection m_areaChanged;
    QSize m_sizeBeforeItsFrame;
    bool m_watching = false;
    bool m_exposed = false;
};

} // namespace

bool sizedByItsState(const QWidget& window)
{
    return window.isMaximized() || window.isFullScreen() || window.isMinimized();
}

QSize largestWindowSize(const QMainWindow& window)
{
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    return window.screen()->availableSize() - frameExtra;
}

QSize windowSizeShowing(const QMainWindow& window, const QScrollArea& scroll, QSize shown, QSize content)
{
    const QSize largest = largestWindowSize(window);
    // The scroll area has no frame: outside it lies only the menu bar.
    const QSize outside = window.size() - scroll.size();
    const int verticalBar = scroll.verticalScrollBar()->sizeHint().width();
    const int horizontalBar = scroll.horizontalScrollBar()->sizeHint().height();
    QSize bars;
    QSize size;
    // Twice: the bar that one direction needs can take the room that the other had.
    for (int pass = 0; pass < 2; ++pass) {
        size = (shown + outside + bars).boundedTo(largest);
        const QSize view = size - outside - bars;
        bars = QSize(view.height() < content.height() ? verticalBar : 0,
            view.width() < content.width() ? horizontalBar : 0)
                   .expandedTo(bars);
    }
    return (shown + outside + bars).boundedTo(largest);
}

int startInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

void keepWindowOnScreen(QMainWindow& window, QScrollArea& scroll, QSize wholeForm)
{
    new WindowOnScreen(window, scroll, wholeForm);
}

} // namespace quillomat
