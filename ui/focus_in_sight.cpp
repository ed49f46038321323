#include "ui/focus_in_sight.h"

#include <algorithm>

#include <QFocusEvent>
#include <QMainWindow>
#include <QScreen>

namespace quillomat {

namespace {

// What the window must show of control: its block's width, its own height, in window coordinates.
QRect rowAround(QWidget& control, QWidget& client, QMainWindow& window)
{
    QWidget* block = &control;
    while (block->parentWidget() != nullptr && block->parentWidget() != &client) {
        block = block->parentWidget();
    }
    const QRect own(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QRect blockRect(block->mapTo(&window, QPoint(0, 0)), block->size());
    return own.united({blockRect.left(), own.top(), blockRect.width(), own.height()});
}

// The start of a window span of length that ends on or before the area's far edge, moved back from
// start only (never forward), and never before the area's near edge.
int startThatFits(int start, int length, int areaStart, int areaLength)
{
    return std::min(start, std::max(areaStart, areaStart + areaLength - length));
}

class FocusInSight final : public QObject {
public:
    FocusInSight(QMainWindow& window, int margin)
        : QObject(&window)
        , m_window(window)
        , m_margin(margin)
    {
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0) {
                control->installEventFilter(this);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the control handles its focus, so that it already sees the window it is shown in.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason) {
                bringIntoSight(*static_cast<QWidget*>(watched));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void bringIntoSight(QWidget& control)
    {
        QWidget* client = m_window.centralWidget();
        // A maximized or full-screen window already shows all the screen allows.
        const Qt::WindowStates fixedSize = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if (client == nullptr || !client->isAncestorOf(&control) || !m_window.isVisible()
            || (m_window.windowState() & fixedSize) != Qt::WindowNoState) {
            return;
        }
        if (m_window.rect().contains(QRect(control.mapTo(&m_window, QPoint(0, 0)), control.size()))) {
            return;
        }
        const QRect wanted = rowAround(control, *client, m_window).adjusted(0, 0, m_margin, m_margin);

        const QRect frame = m_window.frameGeometry();
        const QSize frameExtra = frame.size() - m_window.size();
        const QRect available = m_window.screen()->availableGeometry();
        const QSize largest = available.size() - frameExtra;
        const QSize now = m_window.size();
        const QSize grown(std::max(now.width(), std::min(wanted.right() + 1, largest.width())),
            std::max(now.height(), std::min(wanted.bottom() + 1, largest.height())));
        if (grown == now) {
            return;
        }
        QPoint place = frame.topLeft();
        if (grown.width() > now.width()) {
            place.setX(startThatFits(
                frame.left(), grown.width() + frameExtra.width(), available.left(), available.width()));
        }
        if (grown.height() > now.height()) {
            place.setY(startThatFits(
                frame.top(), grown.height() + frameExtra.height(), available.top(), available.height()));
        }
        if (place != frame.topLeft()) {
            m_window.move(place);
        }
        m_window.resize(grown);
    }

    QMainWindow& m_window;
    int m_margin;
};

} // namespace

void keepFocusInSight(QMainWindow& window, int margin)
{
    new FocusInSight(window, margin);
}

} // namespace quillomat
