// The share picture as a button: unfocused it paints exactly what the plain picture paints, with the
// keyboard's focus it shows the window's focus ring, and the keys that press it.
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_checks.h"
#include "ui/keyboard/focus_ring.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/picture_label.h"

using namespace quillomat;

namespace {

const QString kShare = QStringLiteral(":/assets/share.png");
const QSize kShareSize(144, 32);

} // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 100);
        m_button = new PictureButton(kShare, m_window.get());
        m_button->setGeometry(QRect(QPoint(20, 20), kShareSize));
        // Something else to hold the focus when the button has none.
        m_other = new QWidget(m_window.get());
        m_other->setFocusPolicy(Qt::StrongFocus);
        m_other->setGeometry(200, 20, 40, 20);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_other->hasFocus());
    }

    void cleanup() { m_window.reset(); }

    void unfocusedItLooksExactlyLikeThePicture()
    {
        PictureLabel picture(kShare, m_window.get());
        picture.setGeometry(QRect(QPoint(20, 60), kShareSize));
        picture.show();
        QVERIFY(!m_button->hasFocus());
        const QImage plain = picture.grab().toImage();
        QVERIFY(test::showsAPicture(plain));
        QCOMPARE(m_button->grab().toImage(), plain);
        // Nor does a press change it.
        m_button->setDown(true);
        QCOMPARE(m_button->grab().toImage(), plain);
    }

    // The ring shows once the keyboard has moved the focus in the window; a focus that came
    // otherwise (a click, the window opening) leaves the picture as it is.
    void withKeyboardFocusItShowsTheRing()
    {
        const QImage unfocused = m_button->grab().toImage();
        m_button->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(m_button->hasFocus());
        QCOMPARE(m_button->grab().toImage(), unfocused);

        QTest::keyClick(m_button, Qt::Key_Tab);
        QTRY_VERIFY(m_other->hasFocus());
        QTest::keyClick(m_other, Qt::Key_Tab);
        QTRY_VERIFY(m_button->hasFocus());
        const QImage focused = m_button->grab().toImage();
        const QColor ring = QColor::fromRgb(kFocusRingColor);
        const int ringWidth = qRound(kFocusRingWidth * focused.devicePixelRatio());
        const int width = focused.width();
        const int height = focused.height();
        // The ring runs round the whole edge, as wide on each side...
        for (int inset = 0; inset < ringWidth; ++inset) {
            for (const QPoint& point : {QPoint(inset, height / 2), QPoint(width - 1 - inset, height / 2),
                     QPoint(width / 2, inset), QPoint(width / 2, height - 1 - inset)}) {
                QCOMPARE(focused.pixelColor(point), ring);
            }
        }
        // ...and leaves the picture inside it as it was.
        for (int y = ringWidth; y < height - ringWidth; ++y) {
            for (int x = ringWidth; x < width - ringWidth; ++x) {
                QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
            }
        }

        m_other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!m_button->hasFocus());
        QCOMPARE(m_button->grab().toImage(), unfocused);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        // clang-format off
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
        // clang-format on
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        m_button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_button->hasFocus());
        QSignalSpy spy(m_button, &PictureButton::clicked);
        QTest::keyClick(m_button, Qt::Key(key), modifiers);
        QCOMPARE(spy.count(), clicks);
    }

    // Enter held down repeats; the page opens once.
    void heldEnterClicksOnce()
    {
        m_button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_button->hasFocus());
        QSignalSpy spy(m_button, &PictureButton::clicked);
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(m_button, &first);
        QCoreApplication::sendEvent(m_button, &repeated);
        QCoreApplication::sendEvent(m_button, &repeated);
        QCOMPARE(spy.count(), 1);
    }

private:
    std::unique_ptr<QWidget> m_window;
    PictureButton* m_button = nullptr;
    QWidget* m_other = nullptr;
};

QTEST_MAIN(PictureButtonTest)
#include "picture_button_test.moc"
