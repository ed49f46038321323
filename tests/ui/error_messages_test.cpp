// The message box texts for a failed conversion: number, description, and which field held what.
#include <QTest>

#include "tests/expected_texts.h"
#include "ui/commands/error_messages.h"

using namespace quillomat;

Q_DECLARE_METATYPE(quillomat::FailedStep)

class ErrorMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void conversionErrorText_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<FailedStep>("step");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");

        const auto reading = FailedStep::Reading;
        const auto computing = FailedStep::Computing;
        QTest::newRow("letters") << 13 << reading << "bbl"
                                 << "abc" << expected::kAbcInBbl;
        QTest::newRow("digits then letters")
            << 13 << reading << "km2"
            << "12abc"
            << "Error 13: type mismatch. \"12abc\" in the km2 field is not a number.";
        QTest::newRow("empty") << 13 << reading << "gal"
                               << "" << expected::kGalEmpty;
        QTest::newRow("blanks only") << 13 << reading << "gal"
                                     << " \t " << expected::kGalEmpty;
        QTest::newRow("markup stays text")
            << 13 << reading << "ppg"
            << "<b>1</b>"
            << "Error 13: type mismatch. \"<b>1</b>\" in the ppg field is not a number.";
        // Control characters show as symbols: the message never breaks where the pasted text did.
        QTest::newRow("line break inside")
            << 13 << reading << "km2" << QStringLiteral("1\r\n2")
            << QStringLiteral("Error 13: type mismatch. \"1␍␊2\" in the km2 field is not a number.");
        QTest::newRow("tab and bell")
            << 13 << reading << "km2" << QStringLiteral("\t1\a2")
            << QStringLiteral("Error 13: type mismatch. \"␉1␇2\" in the km2 field is not a number.");
        QTest::newRow("delete and C1 control")
            << 13 << reading << "bbl" << QStringLiteral("1\x7f\u00852")
            << QStringLiteral("Error 13: type mismatch. \"1␡<U+0085>2\" in the bbl field is not a number.");
        QTest::newRow("right-to-left override")
            << 13 << reading << "bbl" << QStringLiteral("12\u202Eabc")
            << QStringLiteral("Error 13: type mismatch. \"12<U+202E>abc\" in the bbl field is not a number.");
        QTest::newRow("long input is cut") << 13 << reading << "m" << QString(100, 'x')
                                           << "Error 13: type mismatch. \"" + QString(39, 'x') + QChar(0x2026)
                + "\" in the m field is not a number.";
        QTest::newRow("result too large") << 6 << computing << "km2"
                                          << "1E306" << expected::kResultOverflow;
        QTest::newRow("input too large") << 6 << reading << "psi"
                                         << "1e309" << expected::kPsiInputOverflow;
    }

    void conversionErrorText()
    {
        QFETCH(int, number);
        QFETCH(FailedStep, step);
        QFETCH(QString, unit);
        QFETCH(QString, input);
        QFETCH(QString, text);
        const QByteArray unitText = unit.toUtf8();
        const QByteArray inputText = input.toUtf8();
        QCOMPARE(quillomat::conversionErrorText(
                     ConversionError(number), step, unitText.toStdString(), inputText.toStdString()),
            text);
    }

    // The example is added to a text in the wrong form only: an empty field or an overflow is no
    // question of how numbers are written.
    void wrongFormSaysHowThisDesktopWritesNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("text");

        QTest::newRow("de_DE point") << 13 << "1.5"
                                     << "1.234,5" << expected::kPointInBblUnderDeDe;
        QTest::newRow("ar_SA mixed digits")
            << 13 << QString::fromUtf8("1\u066B\u0665")
            << QString::fromUtf8("\u0661\u066C\u0662\u0663\u0664\u066B\u0665")
            << QString::fromUtf8(
                   "Error 13: type mismatch. \"1\u066B\u0665\" in the bbl field is not a number. "
                   "This desktop writes numbers like \u0661\u066C\u0662\u0663\u0664\u066B\u0665.");
        QTest::newRow("empty field")
            << 13 << ""
            << "1,234.5"
            << "Error 13: type mismatch. The bbl field is empty: type a number into it.";
        QTest::newRow("overflow")
            << 6 << "1e309"
            << "1,234.5"
            << "Error 6: overflow. \"1e309\" in the bbl field is beyond the largest number "
               "the calculator can hold.";
    }

    void wrongFormSaysHowThisDesktopWritesNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, input);
        QFETCH(QString, example);
        QFETCH(QString, text);
        QCOMPARE(quillomat::conversionErrorText(
                     ConversionError(number), FailedStep::Reading, "bbl", input.toStdString(), example),
            text);
    }

    // A character outside the basic plane at the cut must not be split into half a surrogate pair.
    void longInputIsCutBetweenCharacters()
    {
        const QString input = QString(38, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(20, 'y');
        const QString text = quillomat::conversionErrorText(
            ConversionError(13), FailedStep::Reading, "bbl", input.toStdString());
        QVERIFY2(text.contains('"' + QString(38, 'x') + QChar(0x2026) + '"'), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(ErrorMessagesTest)
#include "error_messages_test.moc"
