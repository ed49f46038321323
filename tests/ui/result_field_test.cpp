// What a result field says about its result in the window: shortened forms marked only where they
// drop digits, results of an input that has changed since drawn as earlier ones, and a copy of a
// whole result without its sign's blank. Runs at scale 1 and 2.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "core/conversions.h"
#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "tests/ui/window_checks.h"
#include "ui/form1.h"
#include "ui/layout/light_palette.h"
#include "ui/layout/window_fonts.h"
#include "ui/text/qt_text.h"
#include "ui/widgets/result_field.h"

using namespace quillomat;
using test::contrast;

namespace {

QString nameOf(FieldId field)
{
    return QString::fromStdString(fieldName(field));
}

// The darkest pixel inside the field's frame: the ink where the text's strokes cover whole pixels.
int darkestGrey(const QImage& image)
{
    const int frame = qRound(3 * image.devicePixelRatio());
    int darkest = 255;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = frame; x < image.width() - frame; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

// A tooltip as a person reads it, whether Qt draws it as plain or as rich text.
QString asPlainText(const QString& tip)
{
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The tooltip the field shows when the pointer rests on it.
QString shownToolTip(ResultField* field)
{
    QHelpEvent help(QEvent::ToolTip, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &help);
    QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

// What a row does before the check. Each case starts from "10" converted in the Volume bbl row.
enum class Step {
    Type, // types the case's text into the input
    Paste, // pastes it over the input's text, for what no key types
    RefusedConvert, // types it and clicks Convert, which refuses it
    BackToTheSameText,
    ConvertAgain,
    LongPaste,
    TypeIntoResult,
    Reset
};

} // namespace

Q_DECLARE_METATYPE(Step)

class ResultFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_window;

    template <typename Widget> [[nodiscard]] Widget* widget(const QString& name) const
    {
        return m_window->findChild<Widget*>(name);
    }

    [[nodiscard]] QLineEdit* input(FieldId field) const { return widget<QLineEdit>(nameOf(field)); }
    [[nodiscard]] ResultField* output(FieldId field) const { return widget<ResultField>(nameOf(field)); }

    void type(FieldId field, const QString& text)
    {
        QLineEdit* edit = input(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    void click(const char* name)
    {
        auto* button = widget<QPushButton>(QLatin1String(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    void convert(FieldId field, const QString& text, const char* command)
    {
        type(field, text);
        click(command);
    }

    // Somewhere no field is: the Reset button takes the focus.
    void focusElsewhere()
    {
        auto* reset = widget<QPushButton>(QStringLiteral("CmdRESET"));
        reset->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), reset);
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        m_window = std::make_unique<Form1>(test::quietServices());
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_window->resize(1280, 760);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void init()
    {
        focusElsewhere();
        click("CmdRESET");
    }

    void shortenedFormsMarkOnlyWhatTheyDrop_data()
    {
        QTest::addColumn<FieldId>("inputField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<FieldId>("outputField");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        using enum FieldId;
        // clang-format off
        // "100000000" needs 60 of the field's 57 pixels of line, even without its blank.
        QTest::newRow("hectare of 1000000 km2, exact") << Text1 << "1000000" << "CmdSQKM" << Text2 << " 100000000" << " 1E+08";
        QTest::newRow("acre of 1000000 km2, exact") << Text1 << "1000000" << "CmdSQKM" << Text3 << " 247100000" << "2.471E+08";
        QTest::newRow("acre of 1000100 km2, rounded") << Text1 << "1000100" << "CmdSQKM" << Text3 << " 247124710" << "≈2.47E+08";
        QTest::newRow("hectare, whole without the blank") << Text1 << "12345.678" << "CmdSQKM" << Text2 << " 1234567.8" << "1234567.8";
        QTest::newRow("negative, exact") << Text1 << "-1000000" << "CmdSQKM" << Text2 << "-100000000" << "-1E+08";
        QTest::newRow("ton of 123456789012 bbl, rounded") << Text63 << "123456789012" << "CmdBBLTON" << Text62 << " 17283950461.68" << "≈1.73E+10";
        QTest::newRow("cu.m of 10 bbl, fits") << Text47 << "10" << "CmdBBL" << Text46 << expected::kBbl10CuM << expected::kBbl10CuM;
        // clang-format on
    }

    // At rest the field shows its result whole where it fits, without its sign's blank where that
    // lets it fit, else shorter: unmarked while every digit stays, marked where digits are dropped.
    // The text, and what assistive tools read, stay whole; the tooltip starts with the whole result.
    void shortenedFormsMarkOnlyWhatTheyDrop()
    {
        QFETCH(FieldId, inputField);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(FieldId, outputField);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        convert(inputField, typed, qPrintable(command));
        focusElsewhere();
        ResultField* field = output(outputField);
        QCOMPARE(field->text(), result);
        QCOMPARE(field->shownText(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), result);
        if (shown != result) {
            QVERIFY(field->shownToolTip().startsWith(result.trimmed() + QLatin1Char('\n')));
        }
    }

    void earlierResultsAreMarked_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note"); // of cu.m, empty where its result is current
        QTest::addColumn<QString>("cubicMetres");
        QTest::addColumn<bool>("gallonsEarlier");
        const QString from10 = QStringLiteral("From 10 bbl. ");
        const QString update = QStringLiteral(": click Convert to update.");
        const QString notANumber = QStringLiteral(", which is not a number.");
        const QString beyond = QStringLiteral("beyond the largest number the calculator can hold.");
        const QString cuMOf10 = QString::fromUtf8(expected::kBbl10CuM);
        // clang-format off
        QTest::newRow("another number") << Step::Type << "250" << from10 + "The input now reads 250" + update << cuMOf10 << true;
        // The results of 10 are those of 10.0 and 1e1: they stay current.
        QTest::newRow("the same number, 10.0") << Step::Type << "10.0" << "" << cuMOf10 << false;
        QTest::newRow("the same number, 1e1") << Step::Type << "1e1" << "" << cuMOf10 << false;
        QTest::newRow("the same number, blanks around") << Step::Paste << " 10\r\n" << "" << cuMOf10 << false;
        // A first group that starts with 0 is no grouped number: the display form of a comma desktop.
        QTest::newRow("grouped after a zero") << Step::Type << "0,010.000" << from10 + "The input now reads 0,010.000" + notANumber << cuMOf10 << true;
        QTest::newRow("the same text again") << Step::BackToTheSameText << "" << "" << cuMOf10 << false;
        QTest::newRow("converted again") << Step::ConvertAgain << "" << "" << " 39.75" << false;
        // No advice to convert where Convert would refuse the input.
        QTest::newRow("not a number") << Step::Type << "abc" << from10 + "The input now reads abc" + notANumber << cuMOf10 << true;
        QTest::newRow("refused Convert") << Step::RefusedConvert << "abc" << from10 + "The input now reads abc" + notANumber << cuMOf10 << true;
        QTest::newRow("grouped wrongly") << Step::Type << "1,0" << from10 + "The input now reads 1,0" + notANumber << cuMOf10 << true;
        QTest::newRow("input too large") << Step::RefusedConvert << "1e309" << from10 + "The input now reads 1e309, which is " + beyond << cuMOf10 << true;
        QTest::newRow("a result too large") << Step::RefusedConvert << "1E308"
            << from10 + "The input now reads 1E308, whose result in the gal field would be " + beyond << cuMOf10 << true;
        QTest::newRow("input emptied") << Step::Type << "" << from10 + "The input is now empty." << cuMOf10 << true;
        QTest::newRow("blanks only") << Step::Paste << " \t" << from10 + "The input is now empty." << cuMOf10 << true;
        QTest::newRow("line separator") << Step::Paste << "\u2028" << from10 + "The input now reads \"<U+2028>\"" + notANumber << cuMOf10 << true;
        QTest::newRow("long paste, quoted short") << Step::LongPaste << ""
            << from10 + "The input now reads \"12" + QString(37, '0') + QChar(0x2026) + "\", which is " + beyond << cuMOf10 << true;
        QTest::newRow("markup stays text") << Step::Type << "<b>1</b>" << from10 + "The input now reads <b>1</b>" + notANumber << cuMOf10 << true;
        // Typed into by hand, an output holds no result of any input.
        QTest::newRow("result typed over") << Step::TypeIntoResult << "" << "" << cuMOf10 + " my note" << true;
        QTest::newRow("reset") << Step::Reset << "" << "" << "" << false;
        // clang-format on
    }

    // A result is current while its row's input reads as the number that the row's last Convert
    // read. Once it does not, the row's results are drawn in a weaker grey that still reads, 4.5:1
    // or more against the field, and their tooltip and description say what they came from; their
    // texts never change.
    void earlierResultsAreMarked()
    {
        QFETCH(Step, step);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(QString, cubicMetres);
        QFETCH(bool, gallonsEarlier);
        ResultField* cuM = output(FieldId::Text46);
        ResultField* gal = output(FieldId::Text48);
        const QString formula = cuM->toolTip();
        convert(FieldId::Text47, QStringLiteral("10"), "CmdBBL");
        focusElsewhere();
        const QColor currentText = cuM->palette().color(QPalette::Text);
        const int currentInk = darkestGrey(cuM->grab().toImage());
        QVERIFY(!cuM->isEarlier());

        switch (step) {
        case Step::Type:
            type(FieldId::Text47, typed);
            break;
        case Step::Paste:
            input(FieldId::Text47)->setFocus(Qt::MouseFocusReason);
            input(FieldId::Text47)->selectAll();
            QApplication::clipboard()->setText(typed);
            QTest::keySequence(input(FieldId::Text47), QKeySequence::Paste);
            // A paste enters without the blanks around it.
            QCOMPARE(input(FieldId::Text47)->text(), toQString(withoutBlanksAround(typed.toStdString())));
            break;
        case Step::RefusedConvert:
            convert(FieldId::Text47, typed, "CmdBBL");
            break;
        case Step::BackToTheSameText:
            type(FieldId::Text47, QStringLiteral("250"));
            QVERIFY(cuM->isEarlier());
            type(FieldId::Text47, QStringLiteral("10"));
            break;
        case Step::ConvertAgain:
            type(FieldId::Text47, QStringLiteral("250"));
            QVERIFY(cuM->isEarlier());
            click("CmdBBL");
            break;
        case Step::LongPaste:
            input(FieldId::Text47)->setText(QStringLiteral("12") + QString(40000, '0'));
            break;
        case Step::TypeIntoResult:
            cuM->setFocus(Qt::MouseFocusReason);
            cuM->end(false);
            QTest::keyClicks(cuM, QStringLiteral(" my note"));
            type(FieldId::Text47, QStringLiteral("250"));
            break;
        case Step::Reset:
            click("CmdRESET");
            type(FieldId::Text47, QStringLiteral("250"));
            break;
        }
        focusElsewhere();

        QCOMPARE(cuM->text(), cubicMetres);
        QCOMPARE(cuM->isEarlier(), !note.isEmpty());
        QCOMPARE(gal->isEarlier(), gallonsEarlier);
        QCOMPARE(cuM->earlierNote(), note);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cuM);
        QCOMPARE(accessible->text(QAccessible::Value), cubicMetres);
        const QColor base = cuM->palette().color(QPalette::Base);
        const QColor text = cuM->palette().color(QPalette::Text);
        const int ink = darkestGrey(cuM->grab().toImage());
        if (note.isEmpty()) {
            QCOMPARE(accessible->text(QAccessible::Description), formula);
            QCOMPARE(shownToolTip(cuM), formula);
            QCOMPARE(text, currentText);
            if (!cubicMetres.isEmpty()) {
                QVERIFY2(ink <= currentInk + 8, qPrintable(QString::number(ink)));
            }
            return;
        }
        QCOMPARE(accessible->text(QAccessible::Description), note + QLatin1Char('\n') + formula);
        // What the tooltip reads: a typed "<b>" stays text, never markup.
        QCOMPARE(asPlainText(shownToolTip(cuM)), note + QLatin1Char('\n') + formula);
        // A mid grey that still reads, and the painted strokes are in it: clearly lighter than the
        // current result's, never darker than the grey itself.
        const double textContrast = contrast(text, base);
        qInfo("drawn in %s on %s, %.2f:1, darkest ink %d; a current result in %s, %.2f:1, darkest ink %d",
            qPrintable(text.name()), qPrintable(base.name()), textContrast, ink,
            qPrintable(currentText.name()), contrast(currentText, base), currentInk);
        QVERIFY2(textContrast >= 4.5 && textContrast < 6.0, qPrintable(QString::number(textContrast)));
        QVERIFY2(contrast(currentText, base) > 10.0, qPrintable(currentText.name()));
        QVERIFY2(ink >= qGray(text.rgb()) - 4, qPrintable(QString::number(ink)));
        QVERIFY2(
            ink >= currentInk + 40, qPrintable(QStringLiteral("%1 against %2").arg(ink).arg(currentInk)));
        // Still so while it has focus, where a person copies it.
        cuM->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(cuM->hasFocus());
        QCOMPARE(cuM->palette().color(QPalette::Text), text);
    }

    void earlierGreyReadsOnEachLightPalette_data()
    {
        QTest::addColumn<QColor>("grey");
        QTest::addColumn<QColor>("background");
        // The result fields' background, "3D light", of each light palette.
        QTest::newRow("Fusion") << QColor::fromRgb(kEarlierResultOnFusion) << QColor(202, 202, 202);
        QTest::newRow("Windows") << QColor::fromRgb(kEarlierResultOnWindows) << QColor(227, 227, 227);
        QTest::newRow("this platform") << earlierResultColor() << lightColor(QPalette::Midlight);
    }

    // The grey of an earlier result still reads, 4.5:1 against the field, and is no darker than it
    // must be, so that it stands apart from the black of a current result.
    void earlierGreyReadsOnEachLightPalette()
    {
        QFETCH(QColor, grey);
        QFETCH(QColor, background);
        const double ratio = contrast(grey, background);
        QVERIFY2(ratio >= 4.5 && ratio < 5.0, qPrintable(QString::number(ratio)));
        QVERIFY2(contrast(Qt::black, background) > 10.0, qPrintable(background.name()));
    }

    // The earlier results beside an edited input, for people to look at.
    void screenshotOfEarlierResults()
    {
        convert(FieldId::Text47, QStringLiteral("10"), "CmdBBL");
        convert(FieldId::Text1, QStringLiteral("1000000"), "CmdSQKM");
        type(FieldId::Text47, QStringLiteral("250"));
        focusElsewhere();
        QVERIFY(output(FieldId::Text46)->isEarlier());
        QVERIFY(!output(FieldId::Text2)->isEarlier());
        const QString scale = m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
        QVERIFY(m_window->grab().save(
            QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/earlier-results") + scale + QStringLiteral(".png")));
    }

    void copyGivesTheNumberWithoutTheSignBlank_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("left"); // the field's text after it
        // clang-format off
        QTest::newRow("select all, Ctrl+C") << " 1.59" << "keys" << "1.59" << " 1.59";
        QTest::newRow("select all, Ctrl+Insert") << " 1.59" << "insert" << "1.59" << " 1.59";
        QTest::newRow("context menu Copy") << " 1.59" << "menu" << "1.59" << " 1.59";
        QTest::newRow("negative") << "-4.41" << "keys" << "-4.41" << "-4.41";
        QTest::newRow("negative, context menu") << "-4.41" << "menu" << "-4.41" << "-4.41";
        QTest::newRow("exponent form") << " 1.19826E-10" << "keys" << "1.19826E-10" << " 1.19826E-10";
        QTest::newRow("a part") << " 1.59" << "part" << "1." << " 1.59";
        QTest::newRow("cut whole") << " 1.59" << "cut" << "1.59" << "";
        QTest::newRow("context menu Cut") << " 1.59" << "menu Cut" << "1.59" << "";
        QTest::newRow("typed text") << " my note" << "keys" << " my note" << " my note";
        // clang-format on
    }

    // A copy of a whole result is the number a spreadsheet or another calculator reads; a copy of
    // part of it is that part. The field's text stays the whole display form.
    void copyGivesTheNumberWithoutTheSignBlank()
    {
        QFETCH(QString, result);
        QFETCH(QString, how);
        QFETCH(QString, copied);
        QFETCH(QString, left);
        ResultField* field = output(FieldId::Text46);
        m_window->write(FieldId::Text46, result.toStdString());
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
        if (how == QLatin1String("part")) {
            field->setSelection(0, 3);
        } else {
            QTest::keySequence(field, QKeySequence::SelectAll);
        }
        if (how == QLatin1String("insert")) {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        } else if (how == QLatin1String("cut")) {
            QTest::keySequence(field, QKeySequence::Cut);
        } else if (how.startsWith(QLatin1String("menu"))) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &event);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = field->findChild<QMenu*>()) != nullptr && menu->isVisible());
            const QList<QAction*> actions = menu->actions();
            // "menu" takes the menu's Copy, "menu Cut" its Cut.
            const QString caption
                = how == QLatin1String("menu") ? QStringLiteral("&Copy") : QStringLiteral("Cu&t");
            const auto item = std::find_if(actions.begin(), actions.end(),
                [&caption](QAction* action) { return action->text().startsWith(caption); });
            QVERIFY(item != actions.end());
            (*item)->trigger();
            menu->close();
        } else {
            QTest::keySequence(field, QKeySequence::Copy);
        }
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(field->text(), left);
    }
};

QTEST_MAIN(ResultFieldTest)
#include "result_field_test.moc"
