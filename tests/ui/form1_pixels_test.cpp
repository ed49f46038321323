// The window at start, pixel by pixel, against reference pictures kept in the tree: the window as
// it first appears (empty fields, none focused) at the start size, and enlarged to show the
// right-hand groups whole, at the scale the test runs under (1, or 2 with QT_SCALE_FACTOR=2).
// Only anti-aliasing may differ.
//
// To take new references after a deliberate change of the window's look:
//   QUILLOMAT_WRITE_REFERENCES=1 ctest --preset release -R form1_pixels
#include <memory>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"

using namespace quillomat;
using test::quietServices;

namespace {

// A channel of an edge pixel may shift this much when glyphs or curves are anti-aliased
// differently; anything more is a different picture.
constexpr int kAntiAliasingTolerance = 64;
// And only so many pixels may differ at all: a few glyph edges, not a moved or missing element.
constexpr double kMostDifferentShare = 0.002;

struct Difference {
    qsizetype differing = 0; // pixels with any channel off
    qsizetype beyondTolerance = 0; // pixels with a channel off by more than anti-aliasing explains
    QImage picture; // the differing pixels in red on the reference, faded
};

Difference compare(const QImage& reference, const QImage& actual)
{
    Difference result;
    result.picture = reference.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb want = reference.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            const int off = std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                std::abs(qBlue(want) - qBlue(got))});
            if (off > 0) {
                ++result.differing;
            }
            if (off > kAntiAliasingTolerance) {
                ++result.beyondTolerance;
            }
            const int grey = 192 + qGray(want) / 4;
            result.picture.setPixel(x, y, off > 0 ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
        }
    }
    return result;
}

QString referencePath(const QString& name)
{
    return QStringLiteral(QUILLOMAT_REFERENCE_DIR "/") + name + QStringLiteral(".png");
}

} // namespace

class Form1PixelsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_window;

    [[nodiscard]] QString scaleSuffix() const
    {
        return m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
    }

    void compareWithReference(const QString& name)
    {
        const QImage actual = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString fullName = name + scaleSuffix();
        const QString outputDirectory = QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/");
        if (qEnvironmentVariableIsSet("QUILLOMAT_WRITE_REFERENCES")) {
            QVERIFY(actual.save(referencePath(fullName)));
            return;
        }
        const QImage reference(referencePath(fullName));
        QVERIFY2(!reference.isNull(), qPrintable(referencePath(fullName) + QStringLiteral(" is missing")));
        QVERIFY(actual.save(outputDirectory + fullName + QStringLiteral("-actual.png")));
        QCOMPARE(actual.size(), reference.size());

        const Difference difference = compare(reference, actual);
        const auto allowed = qsizetype(double(reference.width()) * reference.height() * kMostDifferentShare);
        if (difference.differing > 0) {
            QVERIFY(difference.picture.save(outputDirectory + fullName + QStringLiteral("-difference.png")));
        }
        QVERIFY2(difference.beyondTolerance == 0,
            qPrintable(QStringLiteral("%1 pixels of %2 differ beyond anti-aliasing; see %3-difference.png")
                           .arg(difference.beyondTolerance)
                           .arg(fullName, outputDirectory + fullName)));
        QVERIFY2(difference.differing <= allowed,
            qPrintable(QStringLiteral("%1 pixels of %2 differ, more than %3")
                           .arg(difference.differing)
                           .arg(fullName)
                           .arg(allowed)));
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        m_window = std::make_unique<Form1>(quietServices());
        // As a person first sees it: nothing focused, so no text cursor blinks in a field.
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
    }

    void atStartSize() { compareWithReference(QStringLiteral("form1-start")); }

    // The groups past the start width, which the window builds whether or not they show.
    void enlarged()
    {
        const QSize start = m_window->size();
        m_window->resize(1270, start.height());
        QTRY_COMPARE(m_window->width(), 1270);
        compareWithReference(QStringLiteral("form1-enlarged"));
        m_window->resize(start);
    }
};

QTEST_MAIN(Form1PixelsTest)
#include "form1_pixels_test.moc"
