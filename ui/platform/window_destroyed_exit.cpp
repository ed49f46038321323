/*
 * Ends the program with code 0 when the X server reports that the window's native handle is
 * destroyed. A native event filter spots the event; if a modal box is open then, the exit waits
 * until that box hides and the check runs again. Without the xcb header the filter inspects
 * nothing.
 */
#include "ui/platform/window_destroyed_exit.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define QUILLOMAT_HAVE_XCB 1
#endif

namespace quillomat {

namespace {

class DestroyedWindowWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(QWidget& window)
        : QObject(&window)
        , m_window(&window)
    {
        // The application object must exist by now; the filter's base class unregisters it on
        // destruction.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
#ifdef QUILLOMAT_HAVE_XCB
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr unsigned kSentByClient = 0x80;
        // The top bit marks an event sent by another client: 0x91 masks to 0x11, which is
        // XCB_DESTROY_NOTIFY (17).
        if ((event->response_type & ~kSentByClient) == XCB_DESTROY_NOTIFY && m_window != nullptr) {
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            // internalWinId reads the handle as it is, where winId could create a new one.
            if (destroyed->window == m_window->internalWinId()) {
                quitOnceNoBoxIsOpen();
            }
        }
#else
        static_cast<void>(eventType);
        static_cast<void>(message);
#endif
        return false; // Qt handles the event as it would without this filter
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            // Once the box's own event loop has returned; another box may have opened over it.
            QMetaObject::invokeMethod(this, &DestroyedWindowWatch::quitOnceNoBoxIsOpen, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void quitOnceNoBoxIsOpen()
    {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Exiting now would also end the box's own event loop.
            box->installEventFilter(this);
            return;
        }
        QCoreApplication::exit(0);
    }

    QPointer<QWidget> m_window;
};

} // namespace

void quitWhenWindowDestroyed(QWidget& window)
{
    new DestroyedWindowWatch(window); // owned by window
}

} // namespace quillomat
