#include "ui/keyboard/focus_in_sight.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/platform/window_on_screen.h"

namespace quillomat {

namespace {

// What the window must show of control: its block's width, its own height, in content coordinates.
QRect rowAround(QWidget& control, QWidget& content)
{
    QWidget* block = &control;
    while (block->parentWidget() != nullptr && block->parentWidget() != &content) {
        block = block->parentWidget();
    }
    const QRect own(control.mapTo(&content, QPoint(0, 0)), control.size());
    const QRect blockRect(block->mapTo(&content, QPoint(0, 0)), block->size());
    return own.united({blockRect.left(), own.top(), blockRect.width(), own.height()});
}

// QScrollArea brings only a line edit's cursor into view on Tab, and never grows its window.
class FocusInSight final : public QObject {
public:
    FocusInSight(QMainWindow& window, QScrollArea& scroll, std::span<QWidget* const> controls, int margin)
        : QObject(&window)
        , m_window(window)
        , m_scroll(scroll)
        , m_viewport(scroll.viewport())
        , m_margin(margin)
    {
        for (QWidget* control : controls) {
            control->installEventFilter(this);
        }
        m_viewport->installEventFilter(this);
        // The bars take their new ranges only after the view has been resized: a window that a
        // window manager or the user made smaller than asked scrolls once they have them.
        for (QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()}) {
            connect(bar, &QScrollBar::rangeChanged, this, [this] { followFocus(); });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The scroll area shows or hides its bars a moment after its content or its size changed,
        // and the view changes size again: the control the keyboard went to stays in it.
        // The view as it was when the watch began: while the scroll area is being destroyed its
        // children still send events, and it is no scroll area any more to ask for its view.
        if (watched == m_viewport) {
            if (event->type() == QEvent::Resize) {
                followFocus();
            }
            return QObject::eventFilter(watched, event);
        }
        // A key typed into a control out of sight (focused by a click, then the window shrank)
        // scrolls it into view before the control takes the key.
        if (event->type() == QEvent::KeyPress) {
            auto& control = *static_cast<QWidget*>(watched);
            if (control.hasFocus() && !inView(control)) {
                scrollTo(control);
            }
        }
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
    // The control the keyboard went to, while it keeps the focus, back into the view.
    void followFocus()
    {
        if (m_followed != nullptr && m_followed->hasFocus()) {
            scrollTo(*m_followed);
        }
    }

    void bringIntoSight(QWidget& control)
    {
        QWidget* content = m_scroll.widget();
        if (content == nullptr || !content->isAncestorOf(&control) || !m_window.isVisible()) {
            return;
        }
        // Followed from here on, in view or not, should the window shrink around it.
        m_followed = &control;
        if (inView(control)) {
            return;
        }
        const QRect row = rowAround(control, *content);
        // The window first, so that where the screen has room no scroll bar shows for a moment. A
        // maximized or full-screen window keeps the size its state gives it: the content grows in it
        // all the same, and scrolls where the window does not hold it.
        const QSize wanted = content->minimumSize().expandedTo(
            QSize(row.right() + 1 + m_margin, row.bottom() + 1 + m_margin));
        if (!sizedByItsState(m_window)) {
            grow(wanted);
        }
        content->setMinimumSize(wanted);
        scrollTo(control);
    }

    [[nodiscard]] bool inView(const QWidget& control) const
    {
        const QWidget* view = m_scroll.viewport();
        return view->rect().contains(QRect(control.mapTo(view, QPoint(0, 0)), control.size()));
    }

    // Where the screen stopped the window: the row, then the control itself, where the row is
    // longer than the view is wide. Whole, which Qt lacks: ensureWidgetVisible keeps only a line
    // edit's cursor in view, and its frame could stay cut at the view's edge.
    void scrollTo(QWidget& control)
    {
        for (const QRect& shown : {rowAround(control, *m_scroll.widget()),
                 QRect(control.mapTo(m_scroll.widget(), QPoint(0, 0)), control.size())}) {
            m_scroll.ensureVisible(
                shown.center().x(), shown.center().y(), shown.width() / 2, shown.height() / 2);
        }
    }

    // To the size that shows content of that size, as far as the screen allows.
    void grow(QSize content)
    {
        const QSize now = m_window.size();
        const QSize grown = now.expandedTo(windowSizeShowing(m_window, m_scroll, content, content));
        if (grown == now) {
            return;
        }
        const QRect frame = m_window.frameGeometry();
        const QSize frameExtra = frame.size() - now;
        const QRect available = m_window.screen()->availableGeometry();
        QPoint place = frame.topLeft();
        if (grown.width() > now.width()) {
            place.setX(startInside(
                frame.left(), grown.width() + frameExtra.width(), available.left(), available.width()));
        }
        if (grown.height() > now.height()) {
            place.setY(startInside(
                frame.top(), grown.height() + frameExtra.height(), available.top(), available.height()));
        }
        if (place != frame.topLeft()) {
            m_window.move(place);
        }
        m_window.resize(grown);
    }

    QMainWindow& m_window;
    QScrollArea& m_scroll;
    QPointer<QWidget> m_viewport;
    int m_margin;
    QPointer<QWidget> m_followed;
};

} // namespace

void keepFocusInSight(
    QMainWindow& window, QScrollArea& scroll, std::span<QWidget* const> controls, int margin)
{
    new FocusInSight(window, scroll, controls, margin);
}

} // namespace quillomat
