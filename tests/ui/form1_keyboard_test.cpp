// The window by keyboard alone: F10 into the menu bar and out again, and the window growing when Tab
// reaches a control beyond its edge, and scrolling to it where the screen stops the window. Runs on an
// offscreen screen of a known size (the test's environment names a screen configuration), so that how far the
// window may grow is known.
#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "tests/expected_texts.h"
#include "tests/ui/element_links.h"
#include "tests/ui/quiet_services.h"
#include "tests/ui/window_checks.h"
#include "ui/commands/web_links.h"
#include "ui/form1.h"

using namespace quillomat;
using test::tabInto;

namespace {

// A status that no command returns: the event loop was still running when the test ended it.
constexpr int kStillRunning = 42;

// The window at its start size: 14970 x 9855 twips of client area below the menu bar.
constexpr int kStartWidth = 998;
// A right-column row ends with its group, 17655 twips from the left (1177 px); the window shows
// 8 px beyond, as much as the left column has before it.
constexpr int kRightColumnShownWidth = 1177 + 8;

// Runs actions inside the application's event loop and returns the status it ended with;
// kStillRunning when nothing ended it.
int statusAfter(const std::function<void()>& actions)
{
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, &start, [&] {
        // Any exit the actions cause overrides this status.
        QCoreApplication::exit(kStillRunning);
        actions();
    });
    start.start(0);
    const int status = QCoreApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return status;
}

void pressKeys(const QList<Qt::Key>& keys)
{
    for (const Qt::Key key : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClick(focused, key);
    }
}

QUrl addressOf(const QString& element)
{
    const LinkTarget* target = test::linkOfElement(element);
    return target == nullptr ? QUrl() : target->address;
}

QRect inWindow(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// The menu bar as painted, in device pixels.
QImage barPicture(QMenuBar& bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The place of the item named element in picture, in its device pixels.
QRect itemInPicture(const QMenuBar& bar, const QString& element, const QImage& picture)
{
    const auto* action = bar.findChild<QAction*>(element);
    if (action == nullptr) {
        qWarning("no menu item %s", qPrintable(element));
        return {};
    }
    const QRect item = bar.actionGeometry(const_cast<QAction*>(action));
    const qreal ratio = picture.devicePixelRatio();
    return {(QPointF(item.topLeft()) * ratio).toPoint(), (QSizeF(item.size()) * ratio).toSize()};
}

// The colour that fills most of rect in picture: an item's face, whatever its caption.
QColor mostCommonColour(const QImage& picture, const QRect& rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return {best};
}

bool samePixels(const QImage& a, const QImage& b, const QRect& rect)
{
    return a.copy(rect) == b.copy(rect);
}

} // namespace

class Form1KeyboardTest : public QObject {
    Q_OBJECT

    test::FakeServices m_recorder;
    std::unique_ptr<Form1> m_form;

    template <typename Widget> [[nodiscard]] Widget* only(const QString& name) const
    {
        auto* widget = m_form->findChild<Widget*>(name);
        if (widget == nullptr) {
            qWarning("no %s in the window", qPrintable(name));
        }
        return widget;
    }

private slots:
    void init()
    {
        m_recorder = test::FakeServices{};
        m_form = std::make_unique<Form1>(m_recorder.services());
        m_form->move(0, 0);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QCOMPARE(m_form->width(), kStartWidth);
    }

    void cleanup() { m_form.reset(); }

    void f10EntersTheMenuBarAtItsFirstItem()
    {
        auto* input = only<QLineEdit>(QStringLiteral("Text47"));
        tabInto(*input);
        pressKeys({Qt::Key_F10});
        QMenuBar* bar = m_form->menuBar();
        QCOMPARE(QApplication::focusWidget(), bar);
        QVERIFY(bar->activeAction() != nullptr);
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("About"));
        // As a lone Alt does: the captions stay as they are.
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("About"));
        QCOMPARE(m_recorder.opened, QList<QUrl>{});
    }

    // F10 marks the first item, Right moves the mark to the next, Escape takes it away: each marked
    // item stands out from the bar at 3:1 or more, and every other item keeps its pixels at rest.
    void theKeyboardsItemIsMarked_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("marked"); // empty: the bar as at rest
        QTest::addColumn<QString>("screenshot"); // the bar's picture, where one is kept
        const Qt::Key f10 = Qt::Key_F10;
        const Qt::Key right = Qt::Key_Right;
        QTest::newRow("F10: About") << QList<Qt::Key>{f10} << "About"
                                    << "menu-bar-f10";
        QTest::newRow("a lone Alt, Right: Contact") << QList<Qt::Key>{Qt::Key_Alt, right} << "Contact"
                                                    << "";
        QTest::newRow("F10, Right: Contact") << QList<Qt::Key>{f10, right} << "Contact"
                                             << "menu-bar-f10-right";
        QTest::newRow("F10, Right, Right: Rigzone Conversion")
            << QList<Qt::Key>{f10, right, right} << "RigzoneConversion"
            << "";
        QTest::newRow("F10, Left: Exit") << QList<Qt::Key>{f10, Qt::Key_Left} << "Exit"
                                         << "";
        QTest::newRow("F10, Right, Escape: nothing")
            << QList<Qt::Key>{f10, right, Qt::Key_Escape} << QString() << "menu-bar-escape";
        QTest::newRow("F10, F10: nothing") << QList<Qt::Key>{f10, f10} << QString() << "";
    }

    void theKeyboardsItemIsMarked()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, marked);
        QFETCH(QString, screenshot);
        QMenuBar& bar = *m_form->menuBar();
        tabInto(*only<QLineEdit>(QStringLiteral("Text1")));
        const QImage atRest = barPicture(bar);

        pressKeys(keys);

        const QImage now = barPicture(bar);
        QCOMPARE(now.size(), atRest.size());
        if (!screenshot.isEmpty()) {
            QVERIFY(now.save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/") + screenshot
                + (now.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString()) + QStringLiteral(".png")));
        }
        if (marked.isEmpty()) {
            QVERIFY(now == atRest);
            return;
        }
        for (const QString element : {"About", "Contact", "RigzoneConversion", "Check4updates", "Exit"}) {
            const QRect item = itemInPicture(bar, element, now);
            QVERIFY2(!item.isEmpty(), qPrintable(element));
            if (element != marked) {
                QVERIFY2(samePixels(now, atRest, item), qPrintable(element));
                continue;
            }
            QVERIFY2(!samePixels(now, atRest, item), qPrintable(element));
            const double ratio = test::contrast(mostCommonColour(now, item), mostCommonColour(atRest, item));
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(element).arg(ratio)));
        }
    }

    // Under the mouse an item is current too, as Fusion shows it: plainly, with no keyboard mark.
    void theMouseMarksNothing()
    {
        QMenuBar& bar = *m_form->menuBar();
        const QImage atRest = barPicture(bar);
        auto* contact = m_form->findChild<QAction*>(QStringLiteral("Contact"));
        QVERIFY(contact != nullptr);

        // As the pointer moving in (QTest::mouseMove only moves the cursor, which offscreen tells
        // no widget).
        const QPointF place = bar.actionGeometry(contact).center();
        QMouseEvent move(
            QEvent::MouseMove, place, bar.mapToGlobal(place), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);

        QCOMPARE(bar.activeAction(), contact);
        QVERIFY(barPicture(bar) == atRest);
    }

    void menuKeysActivate_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("opened"); // the element whose address opens; empty for Exit

        const Qt::Key right = Qt::Key_Right;
        QTest::newRow("Right four times, Enter: Exit")
            << QList<Qt::Key>{right, right, right, right, Qt::Key_Return} << QString();
        QTest::newRow("Right four times, Space: Exit")
            << QList<Qt::Key>{right, right, right, right, Qt::Key_Space} << QString();
        QTest::newRow("Left from the first wraps to Exit")
            << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Return} << QString();
        QTest::newRow("Enter: About") << QList<Qt::Key>{Qt::Key_Return} << "About";
        QTest::newRow("Right, Space: Contact") << QList<Qt::Key>{right, Qt::Key_Space} << "Contact";
        QTest::newRow("Right twice, keypad Enter: Rigzone Conversion")
            << QList<Qt::Key>{right, right, Qt::Key_Enter} << "RigzoneConversion";
        QTest::newRow("Right three times, Enter: Updates")
            << QList<Qt::Key>{right, right, right, Qt::Key_Return} << "Check4updates";
    }

    void menuKeysActivate()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, opened);
        auto* input = only<QLineEdit>(QStringLiteral("Text1"));
        tabInto(*input);

        const int status = statusAfter([&] { pressKeys(QList<Qt::Key>{Qt::Key_F10} + keys); });

        if (opened.isEmpty()) {
            QCOMPARE(status, 0);
            QVERIFY(!m_form->isVisible());
            QCOMPARE(m_recorder.opened, QList<QUrl>{});
        } else {
            QCOMPARE(status, kStillRunning);
            QCOMPARE(m_recorder.opened, QList<QUrl>{addressOf(opened)});
            // The item done, the keyboard is back where it was.
            QCOMPARE(QApplication::focusWidget(), input);
        }
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    void leavingTheMenuBarGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("leave");
        QTest::newRow("Escape, from an input") << "Text47" << Qt::Key_Escape;
        QTest::newRow("Escape, from a Convert button") << "CmdSQKM" << Qt::Key_Escape;
        QTest::newRow("F10 again, from a result") << "Text2" << Qt::Key_F10;
    }

    void leavingTheMenuBarGivesTheFocusBack()
    {
        QFETCH(QString, control);
        QFETCH(Qt::Key, leave);
        auto* widget = only<QWidget>(control);
        QVERIFY(widget != nullptr);
        tabInto(*widget);
        pressKeys({Qt::Key_F10, Qt::Key_Right});
        QVERIFY(m_form->menuBar()->activeAction() != nullptr);
        QCOMPARE(m_form->menuBar()->activeAction()->objectName(), QStringLiteral("Contact"));

        pressKeys({leave});

        QCOMPARE(QApplication::focusWidget(), widget);
        QCOMPARE(m_form->menuBar()->activeAction(), nullptr);
        QCOMPARE(m_recorder.opened, QList<QUrl>{});
        // And the keys work there again: Tab moves on from it.
        QTest::keyClick(widget, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != widget);
    }

    // Tab from a control in sight to one beyond the window's edge grows the window to show the
    // target with the rest of its row; Space then still converts.
    void tabBeyondTheEdgeGrowsTheWindow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("bbl input, Tab: its Convert") << "Text47" << Qt::Key_Tab << "CmdBBL";
        QTest::newRow("cu.m result, Backtab: its row's Convert") << "Text46" << Qt::Key_Backtab << "CmdBBL";
        QTest::newRow("ft result, Tab: yd result") << "Text33" << Qt::Key_Tab << "Text36";
        QTest::newRow("cu.ft result, Tab: bbl result") << "Text52" << Qt::Key_Tab << "Text53";
        QTest::newRow("tcfd input, Tab: the lowest Convert") << "Text70" << Qt::Key_Tab << "CmdTCFD";
    }

    void tabBeyondTheEdgeGrowsTheWindow()
    {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        auto* start = only<QWidget>(from);
        auto* target = only<QWidget>(to);
        QVERIFY(start != nullptr && target != nullptr);
        start->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(start->hasFocus());
        QVERIFY(m_form->rect().contains(inWindow(*start)));
        QVERIFY(!m_form->rect().contains(inWindow(*target)));
        const QRect frameBefore = m_form->frameGeometry();
        const int heightBefore = m_form->height();

        QTest::keyClick(start, key);

        QCOMPARE(QApplication::focusWidget(), target);
        const QRect available = m_form->screen()->availableGeometry();
        const int frameWidth = frameBefore.width() - kStartWidth;
        // As wide as the row needs, or the screen allows.
        const int expected = std::min(kRightColumnShownWidth, available.width() - frameWidth);
        QTRY_COMPARE(m_form->width(), expected);
        QVERIFY(available.contains(m_form->frameGeometry()));
        const auto* scroll = qobject_cast<QScrollArea*>(m_form->centralWidget());
        QVERIFY(scroll != nullptr);
        if (expected == kRightColumnShownWidth) {
            // Every row lies within the start height: nothing grows down, and nothing scrolls.
            QCOMPARE(m_form->height(), heightBefore);
            // Not even for a moment.
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
            QVERIFY(m_form->rect().contains(inWindow(*target)));
            QVERIFY(m_form->rect().contains(inWindow(*target->parentWidget())));
            QCOMPARE(m_form->frameGeometry().topLeft(), frameBefore.topLeft());
        } else {
            // The screen stopped the window: the horizontal scroll bar, there from the start on a
            // screen that holds no window of the whole form, has scrolled the target into view, and
            // the window is as high as the content with that bar.
            QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
            QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
            QCOMPARE(m_form->height(), heightBefore);
            QCOMPARE(scroll->viewport()->height(), scroll->widget()->height());
            const QWidget* view = scroll->viewport();
            QVERIFY(view->rect().contains(QRect(target->mapTo(view, QPoint(0, 0)), target->size())));
        }
        // Once grown, no more: back to a control in sight, and on again, nothing changes.
        const QSize grown = m_form->size();
        QTest::keyClick(target, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(m_form->size(), grown);

        if (to == QLatin1String("CmdBBL")) {
            only<QLineEdit>(QStringLiteral("Text47"))->setText(QStringLiteral("10"));
            QTest::keyClick(target, Qt::Key_Space);
            QCOMPARE(
                only<QLineEdit>(QStringLiteral("Text46"))->text(), QString::fromUtf8(expected::kBbl10CuM));
            if (expected == kRightColumnShownWidth) {
                QVERIFY(
                    m_form->grab().save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/form1-grown-for-convert")
                        + (m_form->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString())
                        + QStringLiteral(".png")));
            }
        }
    }

    // Near the screen's right edge the window moves left just enough to grow, and never past the
    // screen's left edge: its frame ends at the screen's right edge either way.
    void nearTheScreensEdgeTheWindowMovesLeftToGrow()
    {
        const QRect available = m_form->screen()->availableGeometry();
        const int frameWidth = m_form->frameGeometry().width() - m_form->width();
        m_form->move(available.right() - m_form->frameGeometry().width() - 10, 0);
        QTRY_COMPARE(m_form->frameGeometry().right(), available.right() - 11);
        auto* input = only<QLineEdit>(QStringLiteral("Text47"));
        input->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(input->hasFocus());

        QTest::keyClick(input, Qt::Key_Tab);

        QTRY_COMPARE(m_form->width(), std::min(kRightColumnShownWidth, available.width() - frameWidth));
        QTRY_COMPARE(m_form->frameGeometry().right(), available.right());
        QVERIFY(available.contains(m_form->frameGeometry()));
    }

    // A click reaches only what is in sight; a control clicked at its visible edge moves nothing.
    void aClickGrowsNothing()
    {
        auto* yard = only<QLineEdit>(QStringLiteral("Text36"));
        const QRect place = inWindow(*yard);
        QVERIFY(place.left() < m_form->width() && place.right() >= m_form->width());
        const QSize before = m_form->size();
        QTest::mouseClick(yard, Qt::LeftButton, {}, QPoint(2, yard->height() / 2));
        QTRY_VERIFY(yard->hasFocus());
        QTest::qWait(20);
        QCOMPARE(m_form->size(), before);
    }
};

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
