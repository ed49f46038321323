// The conventions the window derives from a QLocale, and a property over every locale Qt knows:
// random values written by QLocale::toString(v, 'f', k), grouped and with the group separators taken
// out, and by QLocale::toString(v, 'e', k) in the locale's own exponent form, read back through the
// derived conventions as the value written. The oracle for that value is
// the same number written by the C locale, read with std::from_chars.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

#include "core/number_text.h"
#include "ui/platform/locale_numbers.h"

using namespace quillomat;

namespace {

constexpr int kValuesPerLocale = 200;
constexpr int kMaxFractionDigits = 6;

// Qt's locale data and number writing differ between the releases the program serves: Qt 6.4
// (Debian 12) and Qt 6.8 (Debian 13). The releases between were not tried; they count as 6.4.
bool qtIs68OrLater()
{
    return QLibraryInfo::version() >= QVersionNumber(6, 8);
}

// Locales where CLDR asks for two or three digits before the first group separator ("1234" is not
// grouped, "12 345" is). Qt 6.4 applies that minimum to every separator it inserts, so it writes
// 1382655 as "1382 655" (ee as "55418,140"), with a first group longer than the locale's groups;
// CLDR, the C library and Qt 6.8 write "1 382 655". The reader keeps its groups strict and refuses
// such a text as it refuses "1000,000" under en_US: under Qt 6.4 these texts are expected to be
// error 13, and the same numbers without group separators must still read. Under Qt 6.8 no locale
// writes a long first group, so every grouped text must read.
const std::set<QString> kQt64LongFirstGroupLocales = {
    QStringLiteral("be_BY"),
    QStringLiteral("bg_BG"),
    QStringLiteral("ee_GH"),
    QStringLiteral("ee_TG"),
    QStringLiteral("es_EA"),
    QStringLiteral("es_ES"),
    QStringLiteral("es_GQ"),
    QStringLiteral("es_IC"),
    QStringLiteral("es_PH"),
    QStringLiteral("et_EE"),
    QStringLiteral("ia_001"),
    QStringLiteral("ka_GE"),
    QStringLiteral("lv_LV"),
    QStringLiteral("pl_PL"),
    QStringLiteral("pt_CH"),
    QStringLiteral("pt_CV"),
    QStringLiteral("pt_GQ"),
    QStringLiteral("pt_GW"),
    QStringLiteral("pt_LU"),
    QStringLiteral("pt_MO"),
    QStringLiteral("pt_MZ"),
    QStringLiteral("pt_PT"),
    QStringLiteral("pt_ST"),
    QStringLiteral("pt_TL"),
    QStringLiteral("ru_UA"),
    QStringLiteral("sq_AL"),
    QStringLiteral("sq_MK"),
    QStringLiteral("sq_XK"),
};

std::set<QString> longFirstGroupLocales()
{
    return qtIs68OrLater() ? std::set<QString>{} : kQt64LongFirstGroupLocales;
}

// The Arabic exponent symbol of ar_SA: Qt 6.4's locale data has "اس" (alef), Qt 6.8's "أس"
// (alef with hamza above).
QString arabicExponent()
{
    return qtIs68OrLater() ? QStringLiteral("\u0623\u0633") : QStringLiteral("\u0627\u0633");
}

// The value of the plain ASCII text that the C locale writes for the same v, format and k.
double writtenValue(double value, int fractionDigits, char format = 'f')
{
    const QByteArray plain = QLocale::c().toString(value, format, fractionDigits).toLatin1();
    double read = 0.0;
    std::from_chars(plain.constData(), plain.constData() + plain.size(), read);
    return read;
}

// Magnitudes from 0.001 to 1e15, evenly over their decimal exponents, a quarter of them whole,
// half of them negative.
double randomValue(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> exponent(-3.0, 15.0);
    double value = std::pow(10.0, exponent(random));
    if (random() % 4 == 0) {
        value = std::floor(value);
    }
    return random() % 2 == 0 ? -value : value;
}

// Magnitudes from 1e-300 to 1e300, evenly over their decimal exponents, half of them negative: the
// exponent form, with exponents of one to three digits.
double randomScientificValue(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    const double value = std::pow(10.0, exponent(random));
    return random() % 2 == 0 ? -value : value;
}

// What reading text gives, as a sentence for the failure list; empty when it gives expected.
QString readFailure(const QString& text, const NumberConventions& conventions, double expected)
{
    try {
        const double read = readInputNumber(text.toStdString(), conventions);
        if (read == expected) {
            return {};
        }
        return QStringLiteral("\"%1\" reads %2, not %3")
            .arg(text)
            .arg(read, 0, 'g', 17)
            .arg(expected, 0, 'g', 17);
    } catch (const ConversionError& error) {
        return QStringLiteral("\"%1\" is error %2").arg(text).arg(error.number());
    }
}

bool hasLongFirstGroup(const QString& text, const QLocale& locale, const NumberConventions& conventions)
{
    const qsizetype separator = text.indexOf(locale.groupSeparator());
    if (separator < 0) {
        return false;
    }
    const QList<uint> firstGroup = text.left(separator).toUcs4();
    const auto digits
        = std::count_if(firstGroup.begin(), firstGroup.end(), [](uint c) { return QChar::isDigit(c); });
    return digits > conventions.secondaryGroupSize;
}

QString hex(const QString& text)
{
    QStringList codes;
    for (const uint c : text.toUcs4()) {
        codes.append(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
    }
    return codes.join(QLatin1Char(' '));
}

} // namespace

class LocaleNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void derivesTheLocalesConventions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::addColumn<uint>("zero");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("exponent");

        // clang-format off
        QTest::newRow("en_US") << "en_US" << "." << "," << 0x30U << 3 << 3 << "-" << "1,234.5" << "E";
        QTest::newRow("de_DE") << "de_DE" << "," << "." << 0x30U << 3 << 3 << "-" << "1.234,5" << "E";
        QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << "," << "\u202F" << 0x30U << 3 << 3 << "-" << "1\u202F234,5" << "E";
        QTest::newRow("de_CH apostrophe") << "de_CH" << "." << "\u2019" << 0x30U << 3 << 3 << "-" << "1\u2019234.5" << "E";
        QTest::newRow("ar_SA Arabic-Indic") << "ar_SA" << "\u066B" << "\u066C" << 0x660U << 3 << 3 << "\u061C-" << "\u0661\u066C\u0662\u0663\u0664\u066B\u0665" << arabicExponent();
        QTest::newRow("fa_IR Extended Arabic-Indic") << "fa_IR" << "\u066B" << "\u066C" << 0x6F0U << 3 << 3 << "\u200E\u2212" << "\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5" << "\u00D7\u06F1\u06F0^";
        QTest::newRow("fi_FI minus sign") << "fi_FI" << "," << "\u00A0" << 0x30U << 3 << 3 << "\u2212" << "1\u00A0234,5" << "E";
        QTest::newRow("en_IN lakh") << "en_IN" << "." << "," << 0x30U << 3 << 2 << "-" << "1,234.5" << "E";
        QTest::newRow("hi_IN lakh") << "hi_IN" << "." << "," << 0x30U << 3 << 2 << "-" << "1,234.5" << "E";
        QTest::newRow("bn_BD Bengali") << "bn_BD" << "." << "," << 0x9E6U << 3 << 2 << "-" << "\u09E7,\u09E8\u09E9\u09EA.\u09EB" << "E";
        // clang-format on
    }

    void derivesTheLocalesConventions()
    {
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        QFETCH(uint, zero);
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(QString, minus);
        QFETCH(QString, example);
        QFETCH(QString, exponent);

        const NumberConventions conventions = numberConventions(QLocale(locale));
        QCOMPARE(hex(QString::fromStdString(conventions.decimalSeparator)), hex(decimal));
        QCOMPARE(hex(QString::fromStdString(conventions.groupSeparator)), hex(group));
        QCOMPARE(static_cast<uint>(conventions.zeroDigit), zero);
        QCOMPARE(conventions.primaryGroupSize, primary);
        QCOMPARE(conventions.secondaryGroupSize, secondary);
        QCOMPARE(hex(QString::fromStdString(conventions.negativeSign)), hex(minus));
        QCOMPARE(hex(numberExample(QLocale(locale))), hex(example));
        QCOMPARE(hex(QString::fromStdString(conventions.exponentSymbol)), hex(exponent));
    }

    // As the desktop's own toString writes a number in exponent form, symbol, signs, marks and all.
    void readsTheLocalesOwnExponent_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("written");

        // clang-format off
        QTest::newRow("ar_SA") << "ar_SA" << "\u0661\u066B\u0665\u0660" + arabicExponent() + "\u061C-\u0660\u0667";
        QTest::newRow("fa_IR") << "fa_IR" << "\u06F1\u066B\u06F5\u06F0\u00D7\u06F1\u06F0^\u200E\u2212\u06F0\u06F7";
        QTest::newRow("ks_IN") << "ks_IN" << "\u06F1\u066B\u06F5\u06F0\u00D7\u06F1\u06F0^\u200E-\u200E\u06F0\u06F7";
        QTest::newRow("ckb_IQ") << "ckb_IQ" << "\u0661\u066B\u0665\u0660\u0627\u0633\u200F-\u0660\u0667";
        QTest::newRow("sv_SE") << "sv_SE" << "1,50\u00D710^\u221207";
        QTest::newRow("se_NO") << "se_NO" << "1,50\u00B710^\u221207";
        QTest::newRow("uk_UA") << "uk_UA" << "1,50\u0415-07";
        QTest::newRow("ar_DZ") << "ar_DZ" << "1,50E\u200E-07";
        // clang-format on
    }

    void readsTheLocalesOwnExponent()
    {
        QFETCH(QString, locale);
        QFETCH(QString, written);

        QCOMPARE(hex(QLocale(locale).toString(1.5e-7, 'e', 2)), hex(written));
        QCOMPARE(readFailure(written, numberConventions(QLocale(locale)), 1.5e-7), QString());
    }

    void everyLocaleReadsWhatItWrites()
    {
        const QList<QLocale> locales
            = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        std::mt19937_64 random(20261218);
        std::mt19937_64 scientificRandom(20261219);
        std::set<QString> ownExponentSymbols;
        int scientificValues = 0;
        QStringList failures;
        const std::set<QString> listedLongFirst = longFirstGroupLocales();
        std::set<QString> longFirstGroupSeen;
        int values = 0;
        int negatives = 0;
        int refusedAsExpected = 0;
        for (const QLocale& locale : locales) {
            const NumberConventions conventions = numberConventions(locale);
            const bool longFirstGroups = listedLongFirst.contains(locale.name());
            QString failure;
            for (int i = 0; i < kValuesPerLocale; ++i) {
                const double value = randomValue(random);
                const int fractionDigits = static_cast<int>(random() % (kMaxFractionDigits + 1));
                const double expected = writtenValue(value, fractionDigits);
                const QString grouped = locale.toString(value, 'f', fractionDigits);
                QString ungrouped = grouped;
                ungrouped.remove(locale.groupSeparator());
                ++values;
                negatives += value < 0 ? 1 : 0;

                if (longFirstGroups && hasLongFirstGroup(grouped, locale, conventions)) {
                    longFirstGroupSeen.insert(locale.name());
                    const QString read = readFailure(grouped, conventions, expected);
                    if (!read.endsWith(QStringLiteral("is error 13")) && failure.isEmpty()) {
                        failure
                            = QStringLiteral("%1, expected error 13").arg(read.isEmpty() ? grouped : read);
                    }
                    ++refusedAsExpected;
                } else if (const QString read = readFailure(grouped, conventions, expected);
                           !read.isEmpty() && failure.isEmpty()) {
                    failure = read;
                }
                if (const QString read = readFailure(ungrouped, conventions, expected);
                    !read.isEmpty() && failure.isEmpty()) {
                    failure = read;
                }
            }
            for (int i = 0; i < kValuesPerLocale; ++i) {
                const double value = randomScientificValue(scientificRandom);
                const int fractionDigits = static_cast<int>(scientificRandom() % (kMaxFractionDigits + 1));
                const QString written = locale.toString(value, 'e', fractionDigits);
                ++scientificValues;
                if (const QString read
                    = readFailure(written, conventions, writtenValue(value, fractionDigits, 'e'));
                    !read.isEmpty() && failure.isEmpty()) {
                    failure = read;
                }
            }
            const QString exponent = locale.exponential();
            if (exponent.compare(QLatin1String("e"), Qt::CaseInsensitive) != 0) {
                ownExponentSymbols.insert(locale.name());
            }
            if (!failure.isEmpty()) {
                failures.append(
                    QStringLiteral("%1 (decimal %2, group %3, zero U+%4, groups %5 then %6): %7")
                        .arg(locale.name(), hex(locale.decimalPoint()), hex(locale.groupSeparator()))
                        .arg(static_cast<uint>(conventions.zeroDigit), 4, 16, QLatin1Char('0'))
                        .arg(conventions.primaryGroupSize)
                        .arg(conventions.secondaryGroupSize)
                        .arg(failure));
            }
        }
        for (const QString& name : listedLongFirst) {
            if (!longFirstGroupSeen.contains(name)) {
                failures.append(name + QStringLiteral(": listed for long first groups, but wrote none"));
            }
        }
        qInfo("%lld locales, %d values (%d negative), each grouped and ungrouped; %d grouped texts of %zu "
              "locales with a first group longer than the locale's groups, refused as expected",
            static_cast<long long>(locales.size()), values, negatives, refusedAsExpected,
            listedLongFirst.size());
        qInfo("%d values in exponent form, %zu locales of them with an exponent symbol other than \"e\"",
            scientificValues, ownExponentSymbols.size());
        for (const QString& failure : failures) {
            qWarning("%s", qPrintable(failure));
        }
        QVERIFY2(
            failures.isEmpty(), qPrintable(QStringLiteral("%1 locales fail (above)").arg(failures.size())));
    }
};

QTEST_GUILESS_MAIN(LocaleNumbersTest)
#include "locale_numbers_test.moc"
