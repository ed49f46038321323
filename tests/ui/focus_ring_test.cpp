// The focus ring on each kind of control, measured on the window's own pixels at the scale the
// test runs under (1, or 2 with QT_SCALE_FACTOR=2): at least 2 logical pixels wide on every side,
// at least 3:1 against what lies beside it, outside (the window's white) and inside (the control's
// face), inside the control's own rectangle, and only while the control has the keyboard's focus.
// Screenshots of a focused Convert button and a focused field land beside the test.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QHash>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/quiet_services.h"
#include "tests/ui/window_checks.h"
#include "ui/form1.h"
#include "ui/keyboard/focus_ring.h"

using namespace quillomat;
using test::contrast;
using test::quietServices;
using test::tabInto;

namespace {

// At least this wide in logical pixels, and at least this contrast with either neighbour.
constexpr int kLeastRingWidth = 2;
constexpr double kLeastContrast = 3.0;
// Around the control, in logical pixels: enough to see its neighbours left as they are.
constexpr int kAround = 3;

// One side of the ring, seen from the middle of the control's edge going inwards.
struct Side {
    const char* name;
    QPoint edge; // the control's outermost pixel there, in the grab's device pixels
    QPoint inwards; // one device pixel towards the control's middle
};

} // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

    // The control and kAround logical pixels round it, from the window's own drawing.
    [[nodiscard]] QImage around(const QWidget& control) const
    {
        const QRect place(control.mapTo(m_form.get(), QPoint(0, 0)), control.size());
        return m_form->grab(place.adjusted(-kAround, -kAround, kAround, kAround))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        m_form = std::make_unique<Form1>(quietServices());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    }

    void cleanupTestCase() { m_form.reset(); }

    void ringAroundTheFocusedControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screenshot"); // saved with the focus, beside the test
        QTest::newRow("input field, white") << "Text1"
                                            << "focus-ring-field";
        QTest::newRow("result field, grey") << "Text2"
                                            << "";
        QTest::newRow("Convert button") << "CmdSQKM"
                                        << "focus-ring-convert";
        QTest::newRow("side button") << "CmdRESET"
                                     << "";
        QTest::newRow("share picture") << "Image3"
                                       << "";
    }

    void ringAroundTheFocusedControl()
    {
        QFETCH(QString, name);
        QFETCH(QString, screenshot);
        auto* control = m_form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // Unfocused while the keyboard is in use elsewhere, as when Tab has just left it.
        auto* elsewhere = m_form->findChild<QWidget*>(QStringLiteral("Text7"));
        tabInto(*elsewhere);
        const QImage unfocused = around(*control);

        tabInto(*control);
        const QImage focused = around(*control);
        const qreal ratio = focused.devicePixelRatio();
        const int margin = qRound(kAround * ratio);
        const int least = qRound(kLeastRingWidth * ratio);
        const QRgb ring = focused.pixel(margin, focused.height() / 2);
        const int right = focused.width() - 1 - margin;
        const int bottom = focused.height() - 1 - margin;
        // Around the control: the commonest colour just outside it, the window's white (a caption
        // beside a field may touch it at a few pixels).
        QHash<QRgb, int> band;
        for (int y = margin - 1; y <= bottom + 1; ++y) {
            for (int x = margin - 1; x <= right + 1; ++x) {
                if (x == margin - 1 || y == margin - 1 || x == right + 1 || y == bottom + 1) {
                    ++band[focused.pixel(x, y)];
                }
            }
        }
        const QRgb outside = std::max_element(band.cbegin(), band.cend()).key();
        QVERIFY2(contrast(ring, outside) >= kLeastContrast, qPrintable(QString::number(outside, 16)));
        const Side sides[] = {
            {"left", {margin, focused.height() / 2}, {1, 0}},
            {"right", {right, focused.height() / 2}, {-1, 0}},
            {"top", {focused.width() / 2, margin}, {0, 1}},
            {"bottom", {focused.width() / 2, bottom}, {0, -1}},
        };
        for (const Side& side : sides) {
            int width = 0;
            while (width < 4 * least && focused.pixel(side.edge + width * side.inwards) == ring) {
                ++width;
            }
            const QRgb inside = focused.pixel(side.edge + width * side.inwards);
            qInfo("%s: %s side %d device px, %.2f:1 outside (#%06x), %.2f:1 inside (#%06x)", qPrintable(name),
                side.name, width, contrast(ring, outside), outside & 0xffffff, contrast(ring, inside),
                inside & 0xffffff);
            QVERIFY2(width >= least, side.name);
            QVERIFY2(contrast(ring, inside) >= kLeastContrast, side.name);
        }
        // Nothing outside the control changes: the ring covers no neighbour.
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (x < margin || y < margin || x > right || y > bottom) {
                    QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
                }
            }
        }
        if (!screenshot.isEmpty()) {
            const QString suffix = ratio > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
            QVERIFY(m_form
                        ->grab(QRect(control->parentWidget()->mapTo(m_form.get(), QPoint(0, 0)),
                            control->parentWidget()->size()))
                        .save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/") + screenshot + suffix));
        }

        // Gone with the focus.
        tabInto(*elsewhere);
        QCOMPARE(around(*control), unfocused);
    }

    // Before the keyboard moves the focus, the field that took it as the window opened shows no
    // ring, so that the window at start shows none.
    void noRingBeforeTheKeyboardMovesTheFocus()
    {
        Form1 fresh(quietServices());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first != nullptr);
        QCOMPARE(first->objectName(), QStringLiteral("Text1"));
        const QImage atStart = fresh.grab(QRect(first->mapTo(&fresh, QPoint(0, 0)), first->size())).toImage();
        // Qt's own focus look (the caret, the style's frame) shows; the ring does not.
        const int least = qRound(kLeastRingWidth * atStart.devicePixelRatio());
        for (int x = 0; x < least; ++x) {
            QVERIFY(atStart.pixel(x, atStart.height() / 2) != kFocusRingColor);
        }
    }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
