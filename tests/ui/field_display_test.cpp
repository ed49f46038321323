// What the fields show and keep: results too wide for their field shortened and marked at rest,
// whole on focus and in copy; inputs showing their start at rest; pastes kept whole and read as
// typed. Runs at scale 1 and 2.
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "core/conversions.h"
#include "core/shortened_number.h"
#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/text/qt_text.h"
#include "ui/widgets/result_field.h"
#include "ui/widgets/text_field.h"

using namespace quillomat;

namespace {

const QString kMark = toQString(kShortenedMark);

QString nameOf(FieldId field)
{
    return QString::fromStdString(fieldName(field));
}

// As a long double: the shortened form of the largest double, "≈1.8E+308", lies beyond a double.
long double readBack(const QString& text)
{
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const long double mantissa = readInputNumber(text.left(e < 0 ? text.size() : e).toStdString(), {".", ""});
    return e < 0 ? mantissa : mantissa * std::pow(10.0L, text.mid(e + 1).toInt());
}

// The unit of the last digit of a number as written: 0.01 for "1.73", 1E+08 for "1.73E+10".
long double lastDigitUnit(const QString& number)
{
    const qsizetype e = number.indexOf(QLatin1Char('E'));
    const QString mantissa = number.left(e < 0 ? number.size() : e);
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e < 0 ? 0 : number.mid(e + 1).toInt();
    return std::pow(10.0L, exponent - decimals);
}

// The columns that hold ink: pixels far from the field's background.
struct Ink {
    int left = -1;
    int right = -1;
};

Ink inkOf(const QImage& image, const QColor& background, int fromX, int toX)
{
    Ink ink;
    for (int x = fromX; x < toX; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red())
                + std::abs(pixel.green() - background.green()) + std::abs(pixel.blue() - background.blue());
            if (distance > 120) {
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

} // namespace

class FieldDisplayTest : public QObject {
    Q_OBJECT

    test::FakeServices m_services;
    std::unique_ptr<Form1> m_window;
    // The same font and palette with room for any text: what a field showing that text draws.
    QLineEdit m_roomy;

    template <typename Widget> [[nodiscard]] Widget* widget(const QString& name) const
    {
        return m_window->findChild<Widget*>(name);
    }

    [[nodiscard]] ResultField* output(FieldId field) const { return widget<ResultField>(nameOf(field)); }

    void convert(FieldId input, const QString& text, const char* command)
    {
        auto* edit = widget<QLineEdit>(nameOf(input));
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        auto* button = widget<QPushButton>(QLatin1String(command));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Somewhere no field is: the Reset button takes the focus.
    void focusElsewhere()
    {
        auto* reset = widget<QPushButton>(QStringLiteral("CmdRESET"));
        reset->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), reset);
    }

    // What a field at rest paints: its text, the same number written shorter, or the marked
    // shortened form reading back as the text within one unit of its last digit; the same ink as
    // that text drawn with room to spare, so inside the field and never cut at its edge.
    void checkShown(FieldId id)
    {
        ResultField* field = output(id);
        QVERIFY(field);
        const QString result = field->text();
        const QString shown = field->shownText();
        const QString where = field->objectName() + QStringLiteral(" holds ") + result
            + QStringLiteral(" and shows ") + shown;
        if (shown.startsWith(kMark)) {
            const QString number = shown.mid(kMark.size());
            const long double difference = std::fabs(readBack(number) - readBack(result));
            QVERIFY2(difference <= lastDigitUnit(number), qPrintable(where));
            QVERIFY2(difference > 0, qPrintable(where + QStringLiteral(": marked though exact")));
        } else if (shown != result) {
            // Unmarked, it is the same number: whole without its sign's blank, or written shorter.
            const NumberConventions plain{".", ""};
            QVERIFY2(
                readInputNumber(shown.toStdString(), plain) == readInputNumber(result.toStdString(), plain),
                qPrintable(where + QStringLiteral(": another value, unmarked")));
        }

        m_roomy.setFont(field->font());
        m_roomy.setPalette(field->palette());
        m_roomy.resize(600, field->height());
        m_roomy.setText(shown);
        m_roomy.setCursorPosition(0);
        const QImage painted = field->grab().toImage();
        const QImage reference = m_roomy.grab().toImage();
        const QColor background = field->palette().color(QPalette::Base);
        const int frame = qRound(3 * painted.devicePixelRatio());
        const Ink fieldInk = inkOf(painted, background, frame, painted.width() - frame);
        const Ink shownInk = inkOf(reference, background, frame, reference.width() - frame);
        QVERIFY2(shownInk.right >= 0, qPrintable(where));
        QVERIFY2(fieldInk.left == shownInk.left, qPrintable(where));
        QVERIFY2(fieldInk.right == shownInk.right, qPrintable(where + QStringLiteral(": cut at the edge")));
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        m_roomy.setAttribute(Qt::WA_DontShowOnScreen);
        m_window = std::make_unique<Form1>(m_services.services());
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_window->resize(1280, 760);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void init()
    {
        m_services.messages.clear();
        focusElsewhere();
        resetFields(*m_window);
    }

    void longResultsReadRightInEveryOutput_data()
    {
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("hectare of 1000000 km2") << " 100000000";
        QTest::newRow("acre of 1000000 km2") << " 247100000";
        QTest::newRow("ton of 123456789012 bbl") << " 17283950461.68";
        QTest::newRow("million m3/d of 0.0000123 mmcfd") << " 3.48336E-07";
        QTest::newRow("ft of 1.23456789 m") << " 4.05061724709";
        // As long in bytes as its shortened form "≈1.07E+21", whose mark takes three.
        QTest::newRow("ft2 of 1E20 m2") << " 1.0764E+21";
        QTest::newRow("ppg of S.G. 1") << " 8.3454342129421";
        QTest::newRow("negative, fifteen digits") << "-123456789012345";
        QTest::newRow("2 to the 53") << " 9.00719925474099E+15";
        QTest::newRow("small plain") << " 0.000123456789012";
        QTest::newRow("carries when rounded") << " 99999.9999999999";
        QTest::newRow("largest double") << " 1.79769313486232E+308";
        QTest::newRow("negative subnormal") << "-4.94065645841247E-324";
        QTest::newRow("short enough") << "-1.5E-07";
        // clang-format on
    }

    // In every output field, at rest: the text stays whole; what is painted is either that text
    // or its shortened form, marked, inside the field, reading back as the result within one unit
    // of its last shown digit.
    void longResultsReadRightInEveryOutput()
    {
        QFETCH(QString, result);
        for (const ConversionRow& row : conversionTable()) {
            for (const ConversionOutput& out : row.outputs()) {
                m_window->write(out.field, result.toStdString());
                checkShown(out.field);
            }
        }
    }

    // The everyday inputs through every row, as a new user tries them: no result is cut.
    void everydayResultsReadRight()
    {
        const char* const inputs[] = {"1", "2.5", "10", "123.45", "1234.5678", "9999.99", "1E6", "0.001",
            "-40", "0.5", "42", "100", "1000", "65536", "3.14159", "0.0000123", "123456789012", "1.23456789"};
        int results = 0;
        int shortened = 0;
        for (const ConversionRow& row : conversionTable()) {
            for (const char* input : inputs) {
                m_window->write(row.input, input);
                runConversion(row, *m_window, NumberConventions{".", ""});
                for (const ConversionOutput& out : row.outputs()) {
                    checkShown(out.field);
                    ++results;
                    shortened += output(out.field)->shownText() != output(out.field)->text() ? 1 : 0;
                }
            }
        }
        qInfo("%d of %d results are shortened", shortened, results);
    }

    // Focus shows the whole result and copy gives it, without its sign's blank; assistive tools
    // read it; at rest again the field shortens it.
    void focusShowsTheWholeResultAndCopyGivesIt()
    {
        convert(FieldId::Text63, QStringLiteral("123456789012"), "CmdBBLTON");
        ResultField* ton = output(FieldId::Text62);
        const QString whole = QStringLiteral(" 17283950461.68");
        QCOMPARE(ton->text(), whole);
        QVERIFY(ton->shownText().startsWith(kMark));
        QCOMPARE(QAccessible::queryAccessibleInterface(ton)->text(QAccessible::Value), whole);

        ton->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(ton->hasFocus());
        QCOMPARE(ton->shownText(), whole);
        QApplication::clipboard()->clear();
        QTest::keySequence(ton, QKeySequence::SelectAll);
        QTest::keySequence(ton, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), whole.trimmed());

        focusElsewhere();
        QVERIFY(ton->shownText().startsWith(kMark));
    }

    void toolTipStartsWithTheWholeResult()
    {
        ResultField* cubicMetres = output(FieldId::Text46);
        const QString formula = cubicMetres->toolTip();
        QVERIFY(formula.startsWith(QString::fromUtf8(expected::kCuMFormula)));

        m_window->write(FieldId::Text46, " 1.59");
        QCOMPARE(cubicMetres->shownToolTip(), formula);

        m_window->write(FieldId::Text46, " 19629629452.908");
        QCOMPARE(cubicMetres->shownToolTip(), QStringLiteral("19629629452.908\n") + formula);
        QHelpEvent help(QEvent::ToolTip, cubicMetres->rect().center(),
            cubicMetres->mapToGlobal(cubicMetres->rect().center()));
        QApplication::sendEvent(cubicMetres, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("19629629452.908\n") + formula);
        QToolTip::hideText();
        // What tools read as the field's description stays the formula.
        QCOMPARE(QAccessible::queryAccessibleInterface(cubicMetres)->text(QAccessible::Description), formula);
    }

    // Output fields are editable: what is no number in display form shows from its start, cut
    // with "…" as an input is; the field keeps it whole.
    void textThatIsNoNumberShowsFromItsStart()
    {
        ResultField* hectare = output(FieldId::Text2);
        hectare->setFocus(Qt::MouseFocusReason);
        const QString typed = QStringLiteral("my own note, longer than the field");
        QTest::keyClicks(hectare, typed);
        QCOMPARE(hectare->cursorPosition(), typed.size());
        QCOMPARE(hectare->shownText(), typed);
        focusElsewhere();
        const QString shown = hectare->shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && typed.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(hectare->text(), typed);
    }

    // After Convert an input shows "12345.6789" from its start, not "2345.6789".
    void inputAtRestShowsItsStart()
    {
        convert(FieldId::Text1, QStringLiteral("12345.6789"), "CmdSQKM");
        auto* input = widget<TextField>(nameOf(FieldId::Text1));
        QVERIFY(!input->hasFocus());
        QCOMPARE(input->text(), QStringLiteral("12345.6789"));
        QVERIFY2(input->restText().startsWith(QStringLiteral("12345")), qPrintable(input->restText()));
    }

    void pastesAreKeptWholeAndReadAsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held"); // what the field holds after the paste
        QTest::addColumn<QString>("hectare"); // empty where the conversion fails
        QTest::addColumn<QString>("message"); // empty where it succeeds
        const QString notANumber
            = QStringLiteral(EXPECTED_TYPE_MISMATCH " \"%1\" in the km2 field is not a number.");
        const QString longNumber = QString(39998, '0') + "12";
        const QString longExponent = "5e-" + QString(39996, '0') + "1";
        const QString manyZeros = QString(32760, '0') + "123456789";
        // clang-format off
        QTest::newRow("40,000-character number") << longNumber << longNumber << " 1200" << "";
        QTest::newRow("40,000-character exponent") << longExponent << longExponent << " 50" << "";
        QTest::newRow("digits after 32,760 zeros") << manyZeros << manyZeros << " 12345678900" << "";
        // A cell copied from a spreadsheet enters as the number, without the blanks around it.
        QTest::newRow("spreadsheet cell, CR LF") << "12\r\n" << "12" << " 1200" << "";
        QTest::newRow("line feed") << "12\n" << "12" << " 1200" << "";
        QTest::newRow("tabs") << "\t12\t" << "12" << " 1200" << "";
        QTest::newRow("grouped cell, tab") << "1,234.5\t" << "1,234.5" << " 123450" << "";
        QTest::newRow("space before") << " 12" << "12" << " 1200" << "";
        QTest::newRow("CR before") << "\r12" << "12" << " 1200" << "";
        QTest::newRow("LF before") << "\n12" << "12" << " 1200" << "";
        QTest::newRow("no-break space before") << "\u00A012" << "12" << " 1200" << "";
        QTest::newRow("no-break space after") << "12\u00A0" << "12" << " 1200" << "";
        QTest::newRow("narrow no-break space before") << "\u202F12" << "12" << " 1200" << "";
        QTest::newRow("narrow no-break space after") << "12\u202F" << "12" << " 1200" << "";
        QTest::newRow("space after") << "12 " << "12" << " 1200" << "";
        QTest::newRow("every blank at both ends") << " \t\r\n\u00A0\u202F12 \t\r\n\u00A0\u202F" << "12" << " 1200" << "";
        QTest::newRow("control character inside") << "1\a2" << "1\a2" << "" << notANumber.arg(QStringLiteral("1<U+0007>2"))
            + " (<U+0007> is a control character.)";
        QTest::newRow("line break inside") << "1\r\n2" << "1\r\n2" << "" << notANumber.arg(QStringLiteral("1<CR><LF>2"))
            + " (<CR> is a carriage return and <LF> a line feed.)";
        QTest::newRow("blanks inside and around") << "\t1 000\r\n" << "1 000" << "" << notANumber.arg(QStringLiteral("1 000"));
        // clang-format on
    }

    void pastesAreKeptWholeAndReadAsTyped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(QString, hectare);
        QFETCH(QString, message);
        auto* input = widget<QLineEdit>(nameOf(FieldId::Text1));
        QApplication::clipboard()->setText(pasted);
        input->setFocus(Qt::MouseFocusReason);
        QTest::keySequence(input, QKeySequence::Paste);
        QCOMPARE(input->text().size(), held.size());
        QCOMPARE(input->text(), held);

        auto* button = widget<QPushButton>(QStringLiteral("CmdSQKM"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(output(FieldId::Text2)->text(), hectare);
        QCOMPARE(m_services.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The rows a person reads wrong off a field that cuts: a picture for people to look at, and what
    // each of those fields shows, in the log.
    void screenshotOfShortenedResults()
    {
        convert(FieldId::Text1, QStringLiteral("1000000"), "CmdSQKM");
        convert(FieldId::Text63, QStringLiteral("123456789012"), "CmdBBLTON");
        convert(FieldId::Text66, QStringLiteral("0.0000123"), "CmdMMCFD");
        convert(FieldId::Text34, QStringLiteral("1.23456789"), "CmdM");
        focusElsewhere();
        for (const FieldId field : {FieldId::Text2, FieldId::Text3, FieldId::Text4, FieldId::Text62,
                 FieldId::Text67, FieldId::Text33}) {
            qInfo(R"(%s holds "%s" and shows "%s")", qPrintable(nameOf(field)),
                qPrintable(output(field)->text()), qPrintable(output(field)->shownText()));
        }
        QCOMPARE(output(FieldId::Text2)->text(), QStringLiteral(" 100000000"));
        QCOMPARE(output(FieldId::Text2)->shownText(), QStringLiteral(" 1E+08"));
        QVERIFY(output(FieldId::Text62)->shownText().startsWith(kMark));
        QVERIFY(output(FieldId::Text67)->shownText().startsWith(kMark));

        const QString scale = m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
        QVERIFY(m_window->grab().save(
            QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/shortened-results") + scale + QStringLiteral(".png")));
    }
};

QTEST_MAIN(FieldDisplayTest)
#include "field_display_test.moc"
