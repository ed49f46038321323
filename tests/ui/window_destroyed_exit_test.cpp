// The program's end when another program destroys its window: the X server's DestroyNotify is
// handed to the application's native event filters as the xcb platform hands it, on the offscreen
// platform, and the event loop must end with status 0, after any open box is closed.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/platform/window_destroyed_exit.h"

using namespace quillomat;

namespace {

constexpr int kStillRunning = 7; // the status of a loop that nothing ended
constexpr int kGiveUpMs = 3000; // for a loop that is to end: only a failure waits this out
// The watch ends the loop while the filter runs, or at the latest on one of the loop's next turns
// once a box is gone: a loop that is to go on is given this long to show that nothing ends it.
constexpr int kNothingEndsMs = 100;

// What the X server sends when a window is destroyed, through the filters as Qt's xcb platform
// passes every event.
void deliverDestroyNotify(xcb_window_t window)
{
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = window;
    event.window = window;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

int runLoopUntilEnded(int giveUpMs = kGiveUpMs)
{
    // A timer of this loop alone, gone with it.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(kStillRunning); });
    giveUp.start(giveUpMs);
    return QApplication::exec();
}

} // namespace

class WindowDestroyedExitTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        quitWhenWindowDestroyed(*m_window);
    }

    void cleanup() { m_window.reset(); }

    void endsAtOnceWithNoBoxOpen()
    {
        QTimer::singleShot(0, this, [this] { deliverDestroyNotify(m_window->internalWinId()); });
        QCOMPARE(runLoopUntilEnded(), 0);
    }

    // The box stays until the user closes it; only then does the program end.
    void endsOnceTheOpenBoxIsClosed()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillomat"), QStringLiteral("Error 13"),
            QMessageBox::Ok, m_window.get());
        box.setWindowModality(Qt::ApplicationModal);
        bool openWhenDestroyed = false;
        bool closedByUser = false;
        // The box is the timers' context: none outlives it.
        QTimer::singleShot(0, &box, [&] { box.show(); });
        QTimer::singleShot(50, &box, [&] {
            deliverDestroyNotify(m_window->internalWinId());
            openWhenDestroyed = box.isVisible();
        });
        QTimer::singleShot(300, &box, [&] {
            QVERIFY(box.isVisible()); // still there, 250 ms on
            closedByUser = true;
            box.accept();
        });
        QCOMPARE(runLoopUntilEnded(), 0);
        QVERIFY(openWhenDestroyed);
        QVERIFY(closedByUser);
    }

    void anotherWindowDestroyedChangesNothing()
    {
        QTimer::singleShot(0, this, [this] { deliverDestroyNotify(m_window->internalWinId() + 1); });
        QCOMPARE(runLoopUntilEnded(kNothingEndsMs), kStillRunning);
    }

private:
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(WindowDestroyedExitTest)
#include "window_destroyed_exit_test.moc"
