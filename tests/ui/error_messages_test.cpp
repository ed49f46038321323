// The message box texts for a failed conversion: number, description, and which field held what;
// how a quote shows what was typed, in the box as in an earlier result's tooltip; the address of a
// link that cannot be opened.
#include <optional>

#include <QTest>

#include "core/conversions.h"
#include "tests/expected_texts.h"
#include "ui/accessibility/result_announcer.h"
#include "ui/commands/earlier_result_note.h"
#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"
#include "ui/text/qt_text.h"
#include "ui/text/visible_text.h"

using namespace quillomat;

namespace {

const NumberConventions kEnUs{};

NumberConventions arSa()
{
    NumberConventions conventions;
    conventions.negativeSign = "\u061C-";
    conventions.positiveSign = "\u061C+";
    return conventions;
}

// U+2068 and U+2069: the isolate that a quote with right-to-left text stands in.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

bool everythingDrawn(char32_t /*character*/)
{
    return true;
}

bool noDevanagari(char32_t character)
{
    return QChar::script(character) != QChar::Script_Devanagari;
}

} // namespace

class ErrorMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void conversionErrorText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("field"); // the Text number the error carries; 0 for none
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");

        QTest::newRow("letters") << "CmdSQKM" << 13 << 0 << "abc"
                                 << EXPECTED_TYPE_MISMATCH " \"abc\" in the km2 field is not a number.";
        // Two rows read bbl: the message says which.
        QTest::newRow("Volume bbl") << "CmdBBL" << 13 << 0 << "12abc"
                                    << EXPECTED_TYPE_MISMATCH
            " \"12abc\" in the Volume bbl field is not a number.";
        QTest::newRow("Oil and Gas Output bbl")
            << "CmdBBLTON" << 13 << 0 << "12abc"
            << EXPECTED_TYPE_MISMATCH " \"12abc\" in the Oil and Gas Output bbl field is not a number.";
        QTest::newRow("empty Volume bbl")
            << "CmdBBL" << 13 << 0 << ""
            << EXPECTED_TYPE_MISMATCH " The Volume bbl field is empty: type a number into it.";
        QTest::newRow("markup stays text")
            << "CmdPPG" << 13 << 0 << "<b>1</b>"
            << EXPECTED_TYPE_MISMATCH " \"<b>1</b>\" in the ppg field is not a number.";
        QTest::newRow("long input is cut") << "CmdM" << 13 << 0 << QString(100, 'x')
                                           << EXPECTED_TYPE_MISMATCH " \"" + QString(39, 'x') + QChar(0x2026)
                + "\" in the m field is not a number.";
        // The error names the output whose result is too large: acre, the second of three.
        QTest::newRow("result too large") << "CmdSQKM" << 6 << 3 << "1E306" << expected::kResultOverflow;
        QTest::newRow("first result too large")
            << "CmdSQKM" << 6 << 2 << "1E307"
            << EXPECTED_OVERFLOW " The result in the hectare field, from \"1E307\" in the km2 field, is "
                                 "beyond the largest number the calculator can hold.";
        QTest::newRow("last result too large")
            << "CmdBBL" << 6 << 48 << "1E308"
            << EXPECTED_OVERFLOW " The result in the gal field, from \"1E308\" in the Volume bbl field, is "
                                 "beyond the largest number the calculator can hold.";
        QTest::newRow("input too large") << "CmdPSI" << 6 << 0 << "1e309" << expected::kPsiInputOverflow;
        // An error that names a field of another row names none.
        QTest::newRow("field of another row")
            << "CmdSQKM" << 6 << 48 << "1E306"
            << EXPECTED_OVERFLOW " The result is beyond the largest number the calculator can hold.";
    }

    void conversionErrorText()
    {
        QFETCH(QString, command);
        QFETCH(int, number);
        QFETCH(int, field);
        QFETCH(QString, input);
        QFETCH(QString, text);
        const ConversionRow& row = rowForCommand(command.toStdString());
        const std::string inputText = input.toStdString();
        const ConversionError error(
            number, field == 0 ? std::nullopt : std::optional<FieldId>(fieldFromNumber(field)));
        QCOMPARE(quillomat::conversionErrorText(error, {row, inputText}, kEnUs), text);
    }

    void emptyOnlyForTheBlanksOfANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // how the message spells it; empty for an empty field

        // clang-format off
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("space, tab") << " \t " << "";
        QTest::newRow("CR LF") << "\r\n" << "";
        QTest::newRow("no-break spaces") << "\u00A0\u202F " << "";
        QTest::newRow("line separator") << "\u2028" << "<U+2028>";
        QTest::newRow("paragraph separator") << "\u2029" << "<U+2029>";
        QTest::newRow("vertical tab") << "\v" << "<U+000B>";
        QTest::newRow("form feed") << "\f" << "<U+000C>";
        QTest::newRow("blanks and a form feed") << " \f " << "<U+000C>";
        QTest::newRow("zero width space") << "\u200B" << "<U+200B>";
        QTest::newRow("ideographic space") << "\u3000" << "<U+3000>";
        // clang-format on
    }

    // A field is empty for the message only where it holds nothing but the blanks a number may
    // carry around it; any other character was typed, and the message shows it.
    void emptyOnlyForTheBlanksOfANumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const std::string inputText = typed.toStdString();
        const QString text = quillomat::conversionErrorText(
            ConversionError(ConversionError::TypeMismatch), {rowForCommand("CmdGAL"), inputText}, kEnUs);
        if (shown.isEmpty()) {
            QCOMPARE(text, QString::fromUtf8(expected::kGalEmpty));
            return;
        }
        QVERIFY2(!text.contains(QStringLiteral("empty")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" in the gal field is not a number.")), qPrintable(text));
        QVERIFY2(text.contains(shown), qPrintable(text));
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
                                     << "1.234,5"
                                     << EXPECTED_TYPE_MISMATCH " \"1.5\" in the km2 field is not a number. "
                                                               "This desktop writes numbers like 1.234,5.";
        QTest::newRow("ar_SA mixed digits")
            << 13 << QString::fromUtf8("1\u066B\u0665")
            << QString::fromUtf8("\u0661\u066C\u0662\u0663\u0664\u066B\u0665")
            << EXPECTED_TYPE_MISMATCH " \"" + isolated(QString::fromUtf8("1\u066B\u0665"))
                + "\" in the km2 field is not a number. This desktop writes numbers like "
                  "\u0661\u066C\u0662\u0663\u0664\u066B\u0665.";
        QTest::newRow("empty field") << 13 << ""
                                     << "1,234.5"
                                     << EXPECTED_TYPE_MISMATCH
            " The km2 field is empty: type a number into it.";
        QTest::newRow("overflow") << 6 << "1e309"
                                  << "1,234.5"
                                  << EXPECTED_OVERFLOW
            " \"1e309\" in the km2 field is beyond the largest number "
            "the calculator can hold.";
    }

    void wrongFormSaysHowThisDesktopWritesNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, input);
        QFETCH(QString, example);
        QFETCH(QString, text);
        const std::string inputText = input.toStdString();
        QCOMPARE(quillomat::conversionErrorText(
                     ConversionError(number), {rowForCommand("CmdSQKM"), inputText}, kEnUs, example),
            text);
    }

    // What a quote shows, with the fonts of the case: "drawn" says whether Devanagari has a font.
    void quoteShowsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("arabicLocale");
        QTest::addColumn<bool>("devanagariDrawn");
        QTest::addColumn<QString>("quote");

        const QString alm(QChar(0x061C));
        // clang-format off
        QTest::newRow("ar_SA minus, desktop's own form") << alm + "-\u0661\u0662x" << true << true
            << "\"" + isolated(alm + "-\u0661\u0662x") + "\"";
        QTest::newRow("ar_SA minus, ASCII digits") << alm + "-12x" << true << true
            << "\"" + isolated(alm + "-12x") + "\"";
        QTest::newRow("ar_SA minus under en_US") << alm + "-12" << false << true << "\"<U+061C>-12\"";
        QTest::newRow("U+061C away from the sign") << "1" + alm + "2" << true << true << "\"1<U+061C>2\"";
        QTest::newRow("U+200B inside") << "1\u200B2" << false << true << "\"1<U+200B>2\"";
        QTest::newRow("U+200F inside") << "1\u200F2" << false << true << "\"1<U+200F>2\"";
        QTest::newRow("U+200F before") << "\u200F12" << false << true << "\"<U+200F>12\"";
        QTest::newRow("BOM, LRI, PDI, soft hyphen") << QChar(0xFEFF) + QString("\u20661\u00AD2\u2069") << false << true
            << "\"<U+FEFF><U+2066>1<U+00AD>2<U+2069>\"";
        QTest::newRow("variation selector, line separator") << "1\uFE0F\u20282" << false << true
            << "\"1<U+FE0F><U+2028>2\"";
        QTest::newRow("CR LF") << "1\r\n2" << false << true << "\"1<CR><LF>2\"";
        QTest::newRow("TAB") << "\t1" << false << true << "\"<TAB>1\"";
        QTest::newRow("BEL and NUL") << QStringLiteral("1\a2") + QChar(0) << false << true
            << "\"1<U+0007>2<U+0000>\"";
        QTest::newRow("DEL and C1") << "1\x7f\u0085" << false << true << "\"1<U+007F><U+0085>\"";
        // Cut after spelling: four spellings and the ellipsis are 33 characters, a fifth would be 41.
        QTest::newRow("40 x U+202E") << QString(40, QChar(0x202E)) << false << true
            << "\"<U+202E><U+202E><U+202E><U+202E>\u2026\"";
        QTest::newRow("spelling cut whole") << QString(35, 'x') + "\u200B" << false << true
            << "\"" + QString(35, 'x') + "\u2026\"";
        QTest::newRow("40 characters stay whole") << QString(32, 'x') + "\u200B" << false << true
            << "\"" + QString(32, 'x') + "<U+200B>\"";
        QTest::newRow("Devanagari digits, no font") << "\u0967\u0968\u0969" << false << false
            << "\"<U+0967><U+0968><U+0969>\"";
        QTest::newRow("Devanagari digits, a font") << "\u0967\u0968\u0969" << false << true
            << "\"\u0967\u0968\u0969\"";
        QTest::newRow("fa_IR minus kept, no isolate needed") << "\u200E\u2212\u06F1\u06F2" << false << true
            << "\"<U+200E>\u2212\u06F1\u06F2\"";
        QTest::newRow("Hebrew") << "\u05D0\u05D1 12" << false << true << "\"" + isolated("\u05D0\u05D1 12") + "\"";
        // A letter keeps its accent at the cut: both go.
        QTest::newRow("mark stays with its letter") << QString(39, 'x') + "e\u0301yy" << false << true
            << "\"" + QString(39, 'x') + "\u2026\"";
        QTest::newRow("character beyond the basic plane") << QString(38, 'x') + "\U0001F600" + QString(20, 'y')
            << false << true << "\"" + QString(38, 'x') + "\U0001F600\u2026\"";
        // clang-format on
    }

    void quoteShowsTheTextAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, arabicLocale);
        QFETCH(bool, devanagariDrawn);
        QFETCH(QString, quote);
        const QStringList signs = arabicLocale
            ? QStringList{QStringLiteral("\u061C-"), QStringLiteral("\u061C+")}
            : QStringList{QStringLiteral("-"), QStringLiteral("+")};
        const DrawnCheck drawn = devanagariDrawn ? DrawnCheck(everythingDrawn) : DrawnCheck(noDevanagari);
        QCOMPARE(quotedForMessage(typed, signs, drawn), quote);
    }

    // A message that spells a character out ends by saying once, in plain words, what the spelling
    // means; one that spells nothing, or does not show the quote, says nothing more.
    void spellingIsExplainedOnce_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("arabicLocale");
        QTest::addColumn<QString>("explanation"); // what follows the message; empty for nothing

        const QString showsNothing = QStringLiteral("a character that shows nothing");
        const QString direction
            = QStringLiteral("a character that changes the direction of the text around it");
        // clang-format off
        QTest::newRow("letters") << 13 << "abc" << false << "";
        QTest::newRow("markup") << 13 << "<b>1</b>" << false << "";
        QTest::newRow("a spelling typed as letters") << 13 << "<U+200B>" << false << "";
        QTest::newRow("U+200B") << 13 << "1\u200B2" << false << "(<U+200B> is " + showsNothing + ".)";
        QTest::newRow("U+200B twice") << 13 << "1\u200B2\u200B" << false << "(<U+200B> is " + showsNothing + ".)";
        QTest::newRow("two that show nothing: the first") << 13 << "\u2060\u200B1" << false
            << "(<U+2060> is " + showsNothing + ".)";
        QTest::newRow("BOM") << 13 << "1\uFEFF" << false << "(<U+FEFF> is " + showsNothing + ".)";
        QTest::newRow("right-to-left mark") << 13 << "1\u200F" << false << "(<U+200F> is " + direction + ".)";
        QTest::newRow("ar_SA minus under en_US") << 13 << "\u061C-1x" << false << "(<U+061C> is " + direction + ".)";
        QTest::newRow("ar_SA minus under ar_SA") << 13 << "\u061C-1x" << true << "";
        QTest::newRow("CR LF") << 13 << "1\r\n" << false << "(<CR> is a carriage return and <LF> a line feed.)";
        QTest::newRow("three kinds") << 13 << "\t1\u202E2\a" << false
            << "(<TAB> is a tab, <U+202E> " + direction + " and <U+0007> a control character.)";
        QTest::newRow("line separator") << 13 << "1\u2028" << false << "(<U+2028> is a line break.)";
        QTest::newRow("thin space") << 13 << "1\u20092" << false
                                    << "(<U+2009> is a space other than the ordinary one.)";
        QTest::newRow("paragraph separator") << 13 << "1\u2029" << false << "(<U+2029> is a paragraph break.)";
        QTest::newRow("spelling beyond the cut") << 13 << QString(35, 'x') + "\u200B" << false << "";
        QTest::newRow("tab of an empty field, not shown") << 13 << "\t" << false << "";
        QTest::newRow("overflow") << 6 << "1e309" << false << "";
        // clang-format on
    }

    void spellingIsExplainedOnce()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(bool, arabicLocale);
        QFETCH(QString, explanation);
        const std::string typedText = typed.toStdString();
        const QString text = quillomat::conversionErrorText(
            ConversionError(number), {rowForCommand("CmdSQKM"), typedText}, arabicLocale ? arSa() : kEnUs);
        const QString withoutExplanation = text.section(QStringLiteral(". ("), 0, 0);
        if (explanation.isEmpty()) {
            QVERIFY2(!text.endsWith(QStringLiteral(".)")), qPrintable(text));
        } else {
            QVERIFY2(text.endsWith(QLatin1Char(' ') + explanation), qPrintable(text));
            QCOMPARE(text.count(explanation), 1);
            QVERIFY2(!withoutExplanation.contains(QLatin1Char('(')), qPrintable(text));
        }
    }

    // A character that no font draws is said so, in the quote and in the desktop's example alike.
    void undrawnCharacterIsExplained()
    {
        const QString devanagari = QStringLiteral("\u0967\u0968");
        QCOMPARE(spellingExplanation(spelledInQuote(devanagari, {}, noDevanagari)),
            QStringLiteral("(<U+0967> is a character that no installed font draws.)"));
        QCOMPARE(spellingExplanation(spelledUndrawn(devanagari, noDevanagari)),
            QStringLiteral("(<U+0967> is a character that no installed font draws.)"));
        QCOMPARE(spellingExplanation(spelledInQuote(devanagari, {}, everythingDrawn)), QString());
        QCOMPARE(spellingExplanation(spelledUndrawn(devanagari, everythingDrawn)), QString());
    }

    // A text that starts with U+FEFF is quoted with it, not read as UTF-8 with a byte order mark.
    void leadingByteOrderMarkIsQuoted()
    {
        const std::string typed = "\uFEFF12";
        const QString text
            = quillomat::conversionErrorText(ConversionError(13), {rowForCommand("CmdSQKM"), typed}, kEnUs);
        QCOMPARE(text,
            QStringLiteral(
                EXPECTED_TYPE_MISMATCH " \"<U+FEFF>12\" in the km2 field is not a number. (<U+FEFF> is a "
                                       "character that shows nothing.)"));
    }

    // A field's text that starts with U+FEFF reaches every text that names it with the U+FEFF kept:
    // the error box, an earlier result's note, which quote it, and the announcement of a result.
    void leadingByteOrderMarkIsKeptEverywhere()
    {
        const std::string typed = "\uFEFF12";
        const QString kept = QChar(0xFEFF) + QStringLiteral("12");
        QCOMPARE(toQString(typed), kept);
        const ConversionRow& row = rowForCommand("CmdBBL");
        const QString box = quillomat::conversionErrorText(ConversionError(13), {row, typed}, kEnUs);
        QVERIFY2(box.contains(QStringLiteral("\"<U+FEFF>12\" in the Volume bbl field")), qPrintable(box));
        QCOMPARE(earlierResultNote(row, {12, toQString(typed)}, QStringLiteral("10"), kEnUs),
            QStringLiteral("From \"<U+FEFF>12\" bbl. The input now reads 10: click Convert to update."));
        MemoryFieldStore fields;
        QVERIFY(resultAnnouncement(row, toQString(typed), fields).startsWith("Volume, " + kept + " bbl: "));
    }

    // The locale's own minus reaches the quote from the conventions the window reads with.
    void localeMinusComesFromTheConventions()
    {
        const std::string typed = "\u061C-\u0661\u0662x";
        const QString text
            = quillomat::conversionErrorText(ConversionError(13), {rowForCommand("CmdSQKM"), typed}, arSa());
        QCOMPARE(text,
            EXPECTED_TYPE_MISMATCH " \"" + isolated(QString::fromStdString(typed))
                + "\" in the km2 field is not a number.");
    }

    // What a user typed is quoted alike in the error box and in an earlier result's tooltip: the
    // tooltip shows the box's quote, or, where that quote is the text itself in quote marks and the
    // text one word, the text alone.
    void errorBoxAndEarlierResultQuoteAlike_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("arabicLocale");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<bool>("noteQuotes");

        const QString alm(QChar(0x061C));
        // clang-format off
        // Under ar_SA U+061C then "-" is the desktop's own minus, shown as typed.
        QTest::newRow("ar_SA minus under ar_SA") << alm + "-5x" << true << "\"" + isolated(alm + "-5x") + "\"" << true;
        QTest::newRow("ar_SA minus under en_US") << alm + "-5x" << false << "\"<U+061C>-5x\"" << true;
        QTest::newRow("U+200B inside") << "1\u200B2" << false << "\"1<U+200B>2\"" << true;
        QTest::newRow("blank inside") << "1 2" << false << "\"1 2\"" << true;
        QTest::newRow("one word") << "abc" << false << "\"abc\"" << false;
        // clang-format on
    }

    void errorBoxAndEarlierResultQuoteAlike()
    {
        QFETCH(QString, typed);
        QFETCH(bool, arabicLocale);
        QFETCH(QString, quote);
        QFETCH(bool, noteQuotes);
        const NumberConventions conventions = arabicLocale ? arSa() : kEnUs;
        const ConversionRow& row = rowForCommand("CmdBBL");
        const QByteArray utf8 = typed.toUtf8();
        const QString box = quillomat::conversionErrorText(
            ConversionError(13), {row, std::string_view(utf8.constData(), utf8.size())}, conventions);
        QVERIFY2(
            box.startsWith(EXPECTED_TYPE_MISMATCH " " + quote + " in the Volume bbl field is not a number."),
            qPrintable(box));
        QCOMPARE(earlierResultNote(row, {10, QStringLiteral("10")}, typed, conventions),
            "From 10 bbl. The input now reads " + (noteQuotes ? quote : typed) + ", which is not a number.");
    }

    // The address stands alone on the last line: selected and copied, it is the address and nothing
    // more.
    void linkAddressStandsOnItsOwnLine()
    {
        const QUrl address(QStringLiteral("https://tavrin.example/about.html"));
        const QString text = linkErrorText(LinkError(address));
        QVERIFY2(text.startsWith(QStringLiteral("Error 53: ")), qPrintable(text));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last(), QStringLiteral("https://tavrin.example/about.html"));
    }
};

QTEST_MAIN(ErrorMessagesTest)
#include "error_messages_test.moc"
