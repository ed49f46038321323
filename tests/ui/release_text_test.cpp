// The one release text everywhere it is quoted: the window's caption and credits, the bug report's
// subject, and the metainfo and changelog that the build writes for the package.
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include "tests/expected_texts.h"
#include "tests/ui/element_links.h"
#include "tests/ui/quiet_services.h"
#include "ui/commands/web_links.h"
#include "ui/form1.h"

using namespace quillomat;

namespace {

// A file that cannot be opened comes back as a marker text, not an empty string. The callers find
// no release note or change in it and return markers of their own, so only that source's row fails
// and the others still run.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(cannot read %1)").arg(path);
    }
    return QString::fromUtf8(file.readAll());
}

// The text of the first release's description, as software centres show it.
QString metainfoReleaseNote(const QString& path)
{
    QXmlStreamReader xml(readFile(path));
    bool inRelease = false;
    // A parse error also makes atEnd() true, so broken XML ends the loop and errorString() below
    // names the fault.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("release")) {
            // Paragraphs before the first release belong to other descriptions and are passed
            // over. The flag is never cleared because the first paragraph after it returns.
            inRelease = true;
        } else if (inRelease && xml.name() == QLatin1String("p")) {
            return xml.readElementText();
        }
    }
    return QStringLiteral("(no release note: %1)").arg(xml.errorString());
}

// The first entry's first change, up to the colon that starts its list.
QString changelogFirstChange(const QString& path)
{
    for (const QString& line : readFile(path).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("  * "))) {
            // Drops the four characters of the bullet: "  * Fix: a, b" gives "Fix". A line without
            // a colon is returned whole.
            return line.mid(4).section(QLatin1Char(':'), 0, 0);
        }
    }
    return QStringLiteral("(no change listed in %1)").arg(path);
}

QString bugReportSubject()
{
    if (const LinkTarget* target = test::linkOfElement(QStringLiteral("Command1"))) {
        // Decoded fully, so that an escaped blank, %20, compares as a plain one.
        return QUrlQuery(target->address).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    }
    return QStringLiteral("(no Command1 link)");
}

} // namespace

class ReleaseTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyQuoteCarriesTheOneRelease_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");

        const QString release = QString::fromUtf8(expected::kRelease);
        // The window lives only while the rows are built; they keep its texts as QString values,
        // not the widgets.
        Form1 window(test::quietServices());
        auto* credits = window.findChild<QLabel*>(QStringLiteral("Label9"));
        QVERIFY(credits != nullptr);

        QTest::newRow("caption") << window.windowTitle() << "Quillomat V" + release;
        // The blank after the full stop is part of the comparison.
        QTest::newRow("credits") << credits->text() << "Version: " + release + ". ";
        QTest::newRow("bug report") << bugReportSubject() << "Quillomat " + release + " bug report";
        QTest::newRow("metainfo") << metainfoReleaseNote(QStringLiteral(QUILLOMAT_METAINFO_FILE))
                                  << "The V" + release + ".";
        QTest::newRow("changelog") << changelogFirstChange(QStringLiteral(QUILLOMAT_CHANGELOG_FILE))
                                   << "Release " + release + " as a Linux desktop program";
    }

    void everyQuoteCarriesTheOneRelease()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

// Creates the QApplication that Form1, as a widget, needs before it is built.
QTEST_MAIN(ReleaseTextTest)
#include "release_text_test.moc"
