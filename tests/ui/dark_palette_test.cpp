// The window under a dark desktop theme: the palette is set before the window is built, as a
// desktop's platform theme does, and every caption and field text must still read, at least 4.5:1
// against what it is drawn on (WCAG's contrast, from the colours actually painted). The window's
// central area is then exactly the window of a light desktop; the menu bar may follow the desktop.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/conversions.h"
#include "tests/ui/quiet_services.h"
#include "tests/ui/window_checks.h"
#include "ui/form1.h"
#include "ui/layout/light_palette.h"
#include "ui/layout/window_fonts.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/value_callout.h"

using namespace quillomat;
using test::contrast;
using test::quietServices;

namespace {

constexpr double kLeastContrast = 4.5;
// Wide enough to show every group, and a text that every field shows whole.
constexpr int kEnlargedWidth = 1270;
const QString kFieldText = QStringLiteral("-1234.5");

// The colours of qt6ct's "darker" scheme, as many KDE and GNOME users have them.
QPalette darkerPalette()
{
    QPalette palette(QColor(0xffffff), QColor(0x424245), QColor(0x979797), QColor(0x302f2e), QColor(0x4a4949),
        QColor(0xffffff), QColor(0xffffff), QColor(0x3d3d3d), QColor(0x222020));
    palette.setColor(QPalette::Midlight, QColor(0x5e5c64));
    palette.setColor(QPalette::Shadow, QColor(0xe7e4e0));
    palette.setColor(QPalette::Highlight, QColor(0x12608a));
    palette.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    palette.setColor(QPalette::AlternateBase, QColor(0x5c5b5a));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3f3f36));
    palette.setColor(QPalette::ToolTipText, QColor(0xffffff));
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 128));
    return palette;
}

// The contrast of a painted text: its background is the picture's commonest colour, its ink the
// pixel that stands out most from that (glyph edges are blended, their stems are not). 1 when the
// picture holds no ink at all, as for a text drawn in its background's colour.
double textContrast(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) & RGB_MASK];
        }
    }
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
        return a.second < b.second;
    })->first;
    double most = 1.0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, contrast(colour, background));
    }
    return most;
}

struct Lowest {
    double value = 1e9;
    QString where;
    void take(double contrast, const QString& name)
    {
        if (contrast < value) {
            value = contrast;
            where = name;
        }
    }
};

std::unique_ptr<Form1> showWindow()
{
    auto window = std::make_unique<Form1>(quietServices());
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->resize(kEnlargedWidth, window->height());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    return window;
}

// The inputs' (blue) or the results' texts, each showing the same number, read at 4.5:1 or more.
// The conversion table's input fields, one a row, or its output fields.
int tableFields(bool inputs)
{
    int fields = 0;
    for (const ConversionRow& row : conversionTable()) {
        fields += inputs ? 1 : static_cast<int>(row.outputs().size());
    }
    return fields;
}

void checkFieldTexts(QWidget& central, bool inputs, int expectedFields)
{
    Lowest lowest;
    int fields = 0;
    for (QLineEdit* field : central.findChildren<QLineEdit*>()) {
        if ((field->palette().color(QPalette::Text) == QColor(0, 0, 255)) != inputs) {
            continue;
        }
        field->setText(kFieldText);
        field->setCursorPosition(0);
        // Inside the frame, where the text and its background are.
        const QImage picture = field->grab(field->rect().adjusted(3, 3, -3, -3)).toImage();
        field->clear();
        lowest.take(textContrast(picture), field->objectName());
        ++fields;
    }
    qInfo("%d %s under a dark desktop palette; the lowest contrast %.2f:1, %s", fields,
        inputs ? "inputs" : "results", lowest.value, qPrintable(lowest.where));
    QCOMPARE(fields, expectedFields);
    QVERIFY2(lowest.value >= kLeastContrast,
        qPrintable(QStringLiteral("%1 at %2:1").arg(lowest.where).arg(lowest.value, 0, 'f', 2)));
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        // Qt's own palette on this light, theme-less platform, before the test darkens it.
        m_desktopPalette = QApplication::palette();
        QApplication::setPalette(darkerPalette());
        m_window = showWindow();
        QVERIFY(m_window);
    }

    // On a light desktop the window's colours are the ones Qt gives there, role for role: nothing
    // changes on a light desktop.
    void theLightPaletteIsQtsOwnOnALightDesktop()
    {
        const QPalette light = lightPalette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                if (role == QPalette::NoRole) {
                    continue;
                }
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                QVERIFY2(light.color(group, colorRole) == m_desktopPalette.color(group, colorRole),
                    qPrintable(QStringLiteral("group %1, role %2: %3, Qt gives %4")
                                   .arg(group)
                                   .arg(role)
                                   .arg(light.color(group, colorRole).name(QColor::HexArgb),
                                       m_desktopPalette.color(group, colorRole).name(QColor::HexArgb))));
            }
        }
    }

    void everyCaptionReads()
    {
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(0xffffff));
        Lowest lowest;
        int captions = 0;
        for (QLabel* caption : central().findChildren<QLabel*>()) {
            const QString name = caption->objectName();
            if (!name.endsWith(QLatin1String("Operator")) && !name.endsWith(QLatin1String("Unit"))) {
                continue;
            }
            const double measured = textContrast(caption->grab().toImage());
            lowest.take(measured, name + QStringLiteral(" \"") + caption->text() + QLatin1Char('"'));
            ++captions;
        }
        QVERIFY(captions > 60);
        qInfo("%d captions under a dark desktop palette; the lowest contrast %.2f:1, %s", captions,
            lowest.value, qPrintable(lowest.where));
        QVERIFY2(lowest.value >= kLeastContrast,
            qPrintable(QStringLiteral("%1 at %2:1").arg(lowest.where).arg(lowest.value, 0, 'f', 2)));
    }

    void everyInputTextReads() { checkFieldTexts(central(), true, tableFields(true)); }
    void everyResultTextReads() { checkFieldTexts(central(), false, tableFields(false)); }

    // All of the central area, fields, buttons and credits included, is what a light desktop shows.
    void theCentralAreaIsTheLightDesktopsPicture()
    {
        const QImage dark = central().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(m_window->grab().toImage().save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/dark-palette")
            + scaleSuffix() + QStringLiteral(".png")));

        QApplication::setPalette(m_desktopPalette);
        const std::unique_ptr<Form1> lightWindow = showWindow();
        QVERIFY(lightWindow);
        const QImage light
            = lightWindow->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QApplication::setPalette(darkerPalette());
        QCOMPARE(dark.size(), light.size());
        QVERIFY2(dark == light, "the central area differs from a light desktop's");
    }

    // A long result reads under the dark palette too: shortened at rest, whole in its callout
    // (the desktop's tooltip colours) while it has the focus; the screenshots show both.
    void aLongResultReadsAtRestAndInItsCallout()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* input = m_window->findChild<QLineEdit*>(QStringLiteral("Text50"));
        auto* result = m_window->findChild<TextField*>(QStringLiteral("Text51"));
        QVERIFY(input != nullptr && result != nullptr);
        input->setText(QStringLiteral("1234567.89"));
        m_window->findChild<QPushButton*>(QStringLiteral("CmdCUM"))->click();
        QCOMPARE(result->text(), QStringLiteral(" 1234567890"));

        const double atRest = textContrast(result->grab(result->rect().adjusted(3, 3, -3, -3)).toImage());
        QVERIFY2(atRest >= kLeastContrast, qPrintable(QString::number(atRest)));
        QVERIFY(m_window->grab().save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/dark-palette-long-result")
            + scaleSuffix() + QStringLiteral(".png")));

        result->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(result->callout() != nullptr && result->callout()->isVisible());
        const QPixmap callout = result->callout()->grab();
        const double inCallout = textContrast(callout.toImage());
        qInfo(
            "a long result under the dark palette: %.2f:1 at rest, %.2f:1 in its callout", atRest, inCallout);
        QVERIFY2(inCallout >= kLeastContrast, qPrintable(QString::number(inCallout)));
        QPixmap picture = m_window->grab();
        QPainter(&picture).drawPixmap(
            result->callout()->mapToGlobal(QPoint(0, 0)) - m_window->mapToGlobal(QPoint(0, 0)), callout);
        QVERIFY(picture.save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/dark-palette-callout") + scaleSuffix()
            + QStringLiteral(".png")));
        result->clearFocus();
        QTRY_VERIFY(!result->callout()->isVisible());
    }

private:
    std::unique_ptr<Form1> m_window;
    QPalette m_desktopPalette;

    [[nodiscard]] QString scaleSuffix() const
    {
        return m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
    }

    // The area below the menu bar that the elements stand in, inside the window's scroll area.
    [[nodiscard]] QWidget& central() const
    {
        return *m_window->findChild<QWidget*>(QStringLiteral("Client"));
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
