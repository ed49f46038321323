// The window on screens of several sizes and scales: it opens inside the screen's available area,
// scrolls where the area is smaller than it and only there, Tab reaches every stop in sight, the
// wheel and the mouse reach every row's Convert, a key typed into a field out of sight brings it
// back, and a move to the other screen fits it there. Each run's environment names an
// offscreen configuration of two screens side by side: the window opens on the first, and the
// second is the screen it is moved to. Everything is judged by sizes and by what lies inside what,
// so the same test holds at every scale.
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include "core/conversions.h"
#include "core/field_store.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"

using namespace quillomat;

namespace {

// The central area at the window's start size, in logical pixels: 14970 x 9855 twips.
constexpr QSize kStartContent(998, 657);
// Every group with its Convert buttons: 17655 twips wide, as high as the start.
constexpr QSize kWholeForm(1177, 657);

QRect onScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

class WindowOnScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

    [[nodiscard]] QScrollArea& scroll() const { return *qobject_cast<QScrollArea*>(m_form->centralWidget()); }

    // Where the window at its start size, with its frame and menu bar, fits the screen's area.
    [[nodiscard]] bool holdsTheStartSize(const QScreen& screen) const
    {
        const QSize frameExtra = m_form->frameGeometry().size() - m_form->size();
        const QSize start = kStartContent + QSize(0, m_form->menuBar()->height()) + frameExtra;
        return screen.availableSize().width() >= start.width()
            && screen.availableSize().height() >= start.height();
    }

    // Where a window on the screen, with its frame and menu bar, can show the whole form.
    [[nodiscard]] bool holdsTheWholeForm(const QScreen& screen) const
    {
        const QSize frameExtra = m_form->frameGeometry().size() - m_form->size();
        const QSize whole = kWholeForm + QSize(0, m_form->menuBar()->height()) + frameExtra;
        return screen.availableSize().width() >= whole.width()
            && screen.availableSize().height() >= whole.height();
    }

    [[nodiscard]] bool wholeInView(const QWidget& control) const
    {
        const QWidget& view = *scroll().viewport();
        return view.rect().contains(QRect(control.mapTo(&view, QPoint(0, 0)), control.size()));
    }

    // Turns the wheel over the view, as a mouse's wheel (delta.y) or its tilt (delta.x) does, until
    // control lies wholly in the view; false where that never comes.
    [[nodiscard]] bool wheelIntoView(const QWidget& control) const
    {
        QWidget& view = *scroll().viewport();
        for (int turn = 0; turn < 40 && !wholeInView(control); ++turn) {
            const QRect place(control.mapTo(&view, QPoint(0, 0)), control.size());
            const int x = place.right() >= view.width() ? -120 : place.left() < 0 ? 120 : 0;
            const int y = place.bottom() >= view.height() ? -120 : place.top() < 0 ? 120 : 0;
            const QPoint at = view.rect().center();
            QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(x, y == 0 || x != 0 ? 0 : y),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &wheel);
            // One direction a turn, as a hand does.
            if (x != 0 && y != 0) {
                QWheelEvent down(at, view.mapToGlobal(at), QPoint(), QPoint(0, y), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&view, &down);
            }
        }
        return wholeInView(control);
    }

    [[nodiscard]] bool scrolls() const
    {
        return scroll().horizontalScrollBar()->isVisible() || scroll().verticalScrollBar()->isVisible();
    }

    // The window's frame lies inside its screen's available area.
    void checkInsideTheArea() const
    {
        const QRect area = m_form->screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(m_form->frameGeometry()),
            qPrintable(QStringLiteral("frame %1,%2 %3 x %4 outside the area %5,%6 %7 x %8")
                           .arg(m_form->frameGeometry().x())
                           .arg(m_form->frameGeometry().y())
                           .arg(m_form->frameGeometry().width())
                           .arg(m_form->frameGeometry().height())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height())));
    }

    void checkInSight(const QWidget& control) const
    {
        const QWidget& view = *scroll().viewport();
        QTRY_VERIFY2(view.rect().contains(QRect(control.mapTo(&view, QPoint(0, 0)), control.size())),
            qPrintable(control.objectName() + QStringLiteral(" is out of the view")));
        QVERIFY2(m_form->screen()->availableGeometry().contains(onScreen(control)),
            qPrintable(control.objectName() + QStringLiteral(" is off the screen")));
    }

    // The focus on control as Tab gives it, from the stop before it.
    static void tabInto(QWidget& control)
    {
        control.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&control, Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control);
    }

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>(test::quietServices());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QCOMPARE(m_form->screen(), QGuiApplication::primaryScreen());
    }

    void cleanup() { m_form.reset(); }

    // Inside the area; at its start size with no scroll bar where the area holds the whole form.
    // Elsewhere the content is the whole form, with scroll bars exactly where the view is smaller
    // than it, and the view as wide and high as the start where the area allows.
    void opensInsideTheArea()
    {
        checkInsideTheArea();
        const QSize area = m_form->screen()->availableSize();
        const QSize frameExtra = m_form->frameGeometry().size() - m_form->size();
        if (holdsTheWholeForm(*m_form->screen())) {
            QCOMPARE(m_form->centralWidget()->size(), kStartContent);
            QVERIFY(!scrolls());
            return;
        }
        QCOMPARE(scroll().widget()->size(), kWholeForm);
        QCoreApplication::processEvents();
        const QSize view = scroll().viewport()->size();
        QTRY_COMPARE(scroll().verticalScrollBar()->isVisible(), view.height() < kWholeForm.height());
        QCOMPARE(scroll().horizontalScrollBar()->isVisible(), view.width() < kWholeForm.width());
        const int barWidth = scroll().verticalScrollBar()->sizeHint().width();
        if (kStartContent.width() + barWidth + frameExtra.width() <= area.width()) {
            QCOMPARE(view.width(), kStartContent.width());
        }
    }

    // In a window of its own size and in one whose size the platform decides (a kiosk shell shows
    // a program full screen, a window manager may maximize it at once).
    void tabReachesEveryStopInSight_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("sized by the program") << Qt::WindowNoState;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
        QTest::newRow("maximized") << Qt::WindowMaximized;
    }

    // From the first field to the last stop and round to the first again: every stop is reached,
    // and each, once focused, lies inside the view and on the screen.
    void tabReachesEveryStopInSight()
    {
        QFETCH(Qt::WindowState, state);
        if (state != Qt::WindowNoState) {
            m_form->setWindowState(state);
            // To a pixel: at a fractional scale the frame's size rounds.
            const QSize given = state == Qt::WindowFullScreen ? m_form->screen()->size()
                                                              : m_form->screen()->availableSize();
            QTRY_VERIFY(std::abs(m_form->frameGeometry().width() - given.width()) <= 1
                && std::abs(m_form->frameGeometry().height() - given.height()) <= 1);
        }
        QSet<QWidget*> stops;
        for (QWidget* control : scroll().widget()->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisibleTo(m_form.get())) {
                stops.insert(control);
            }
        }
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first != nullptr);
        QCOMPARE(first->objectName(), QStringLiteral("Text1"));

        QSet<QWidget*> reached{first};
        QWidget* last = first;
        for (qsizetype step = 0; step <= stops.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // As between a user's keys: the scroll area shows or hides its bars once the loop runs.
            QCoreApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            if (focused == first) {
                break;
            }
            checkInSight(*focused);
            if (state == Qt::WindowNoState) {
                // Else the platform decides the frame, rounded at a fractional scale.
                checkInsideTheArea();
            }
            if (QTest::currentTestFailed()) {
                return;
            }
            reached.insert(focused);
            last = focused;
        }
        QCOMPARE(reached, stops);

        QTest::keyClick(first, Qt::Key_Backtab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), last);
        checkInSight(*last);
        QVERIFY(m_form->grab().save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/last-tab-stop-on-%1%2.png")
                                        .arg(m_form->screen()->name(),
                                            state == Qt::WindowNoState ? QString()
                                                                       : QLatin1Char('-')
                                                    + QString::fromLatin1(QTest::currentDataTag())
                                                          .replace(QLatin1Char(' '), QLatin1Char('-')))));
    }

    // A window manager or the user makes the window smaller than the program asked for, in one
    // step and then again: the control the keyboard went to stays in the view the window has.
    void shrunkFromOutsideKeepsTheFocusInSight()
    {
        auto* far = m_form->findChild<QWidget*>(QStringLiteral("CmdM"));
        QVERIFY(far != nullptr);
        tabInto(*far);
        QCoreApplication::processEvents();
        checkInSight(*far);
        for (const int width : {800, 600}) {
            m_form->resize(width, m_form->height());
            QCoreApplication::processEvents();
            checkInSight(*far);
        }
    }

    // The wheel over a field scrolls the view where it scrolls; where nothing scrolls, it moves
    // nothing.
    void theWheelScrolls()
    {
        auto* field = m_form->findChild<QWidget*>(QStringLiteral("Text1"));
        QVERIFY(field != nullptr);
        const QPoint placeBefore = field->mapTo(m_form.get(), QPoint(0, 0));
        // Qt Test sends no wheel, and Qt hands a wheel that a widget ignores on to its parents only
        // for the platform's own events: the test hands it on as Qt would, from the field up.
        QPoint at = field->rect().center();
        for (QWidget* receiver = field; receiver != nullptr; receiver = receiver->parentWidget()) {
            QWheelEvent down(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(receiver, &down);
            if (down.isAccepted()) {
                break;
            }
            at = receiver->mapToParent(at);
        }
        const QScrollBar& bar = *scroll().verticalScrollBar();
        if (bar.isVisible()) {
            QTRY_VERIFY(bar.value() > 0);
            QVERIFY(field->mapTo(m_form.get(), QPoint(0, 0)).y() < placeBefore.y());
        } else {
            QCOMPARE(field->mapTo(m_form.get(), QPoint(0, 0)), placeBefore);
        }
    }

    void theMouseReachesEveryConvert_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("sized by the program") << Qt::WindowNoState;
        QTest::newRow("maximized") << Qt::WindowMaximized;
    }

    // With the wheel and clicks alone, every row converts: its input wheeled into view, clicked and
    // typed into, then its Convert wheeled into view and clicked while wholly in the view.
    void theMouseReachesEveryConvert()
    {
        QFETCH(Qt::WindowState, state);
        m_form->setWindowState(state);
        if (state == Qt::WindowNoState && holdsTheWholeForm(*m_form->screen())) {
            // Where the screen has the room, the user first drags the window's edge out.
            m_form->resize(
                m_form->screen()->availableSize() - (m_form->frameGeometry().size() - m_form->size()));
        }
        QCoreApplication::processEvents();
        QWidget& content = *scroll().widget();
        for (const ConversionRow& row : conversionTable()) {
            const QString command = QString::fromLatin1(row.command.data(), qsizetype(row.command.size()));
            auto* input = content.findChild<QLineEdit*>(QString::fromStdString(fieldName(row.input)));
            auto* convert = content.findChild<QWidget*>(command);
            auto* output
                = content.findChild<QLineEdit*>(QString::fromStdString(fieldName(row.outputs()[0].field)));
            QVERIFY(input != nullptr && convert != nullptr && output != nullptr);
            QVERIFY2(
                wheelIntoView(*input), qPrintable(command + QStringLiteral(": the input is out of reach")));
            QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
            QTest::keyClicks(input, QStringLiteral("2"));
            QVERIFY2(wheelIntoView(*convert), qPrintable(command + QStringLiteral(" is out of reach")));
            QVERIFY(m_form->screen()->geometry().contains(onScreen(*convert)));
            QTest::mouseClick(convert, Qt::LeftButton, {}, convert->rect().center());
            QVERIFY2(!output->text().trimmed().isEmpty(),
                qPrintable(command + QStringLiteral(": nothing converted")));
        }
        QVERIFY(m_form->grab().save(
            QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/every-convert-on-%1%2.png")
                .arg(m_form->screen()->name(),
                    state == Qt::WindowNoState ? QString() : QStringLiteral("-maximized"))));
    }

    // A field focused by a click, then scrolled out of sight as the window shrinks: a key typed
    // brings it back into the view, and it holds what was typed.
    void typingBringsTheFieldIntoView()
    {
        // The bbl input, in the right column, within the start size.
        auto* bbl = scroll().widget()->findChild<QLineEdit*>(QStringLiteral("Text47"));
        QVERIFY(bbl != nullptr);
        QVERIFY(wheelIntoView(*bbl));
        QTest::mouseClick(bbl, Qt::LeftButton, {}, bbl->rect().center());
        QTRY_VERIFY(bbl->hasFocus());
        scroll().horizontalScrollBar()->setValue(0);
        m_form->resize(500, m_form->height());
        QCoreApplication::processEvents();
        QVERIFY(!wholeInView(*bbl));

        QTest::keyClicks(bbl, QStringLiteral("5"));

        QVERIFY(wholeInView(*bbl));
        QCOMPARE(bbl->text(), QStringLiteral("5"));
    }

    // Moved onto the other screen, the window lies inside that screen's area; where that area
    // cannot hold the window, the window shrinks to it and scrolls, else it keeps its size.
    void movedToTheOtherScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QScreen& other = *screens.at(1);
        const QSize before = m_form->size();
        const bool scrolledBefore = scrolls();

        m_form->move(other.availableGeometry().topLeft() + QPoint(10, 10));

        QTRY_COMPARE(m_form->screen(), &other);
        checkInsideTheArea();
        if (holdsTheStartSize(other)) {
            QCOMPARE(m_form->size(), before);
            QTRY_COMPARE(scrolls(), scrolledBefore);
        } else {
            QTRY_VERIFY(scrolls());
        }
        // And the keyboard still finds its way in sight there.
        auto* lowest = m_form->findChild<QWidget*>(QStringLiteral("CmdTCFD"));
        QVERIFY(lowest != nullptr);
        tabInto(*lowest);
        checkInSight(*lowest);
    }
};

QTEST_MAIN(WindowOnScreenTest)
#include "window_on_screen_test.moc"
