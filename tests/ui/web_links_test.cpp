// The link table: each element's address, the share and bug-report addresses, and opening a link.
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include "tests/expected_texts.h"
#include "tests/ui/element_links.h"
#include "tests/ui/quiet_services.h"
#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"
#include "ui/identity/link_addresses.h"

using namespace quillomat;

namespace {

// May be null for an element without a link, so each test checks the result before using it; a
// failed QVERIFY returns from the test there, ahead of the dereference.
const LinkTarget* findTarget(const QString& element)
{
    return test::linkOfElement(element);
}

QString makerSite()
{
    return QString::fromUtf8(build::kMakerSite);
}

} // namespace

class WebLinksTest : public QObject {
    Q_OBJECT

private slots:
    void addressOfEachElement_data()
    {
        // Image3 has no row here: its address carries two query values and is checked in
        // shareAddressEncodesBothValues.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("address");
        QTest::newRow("About") << "About" << makerSite() + "/about.html";
        QTest::newRow("Contact") << "Contact" << makerSite() + "/contact.html";
        QTest::newRow("Updates") << "Check4updates" << makerSite() + "/updates.html";
        QTest::newRow("Rigzone") << "RigzoneConversion" << QString::fromUtf8(build::kRigzoneUrl);
        // The comparison is made on the fully encoded address, so the spaces of the release text
        // must be encoded here too: "1 beta" would become "1%20beta". Only spaces are replaced; a
        // release text with another character that needs encoding would need more.
        QTest::newRow("Report Bugs") << "Command1"
                                     << "mailto:" + QString::fromUtf8(build::kContactEmail)
                + "?subject=Quillomat%20" + QString::fromUtf8(expected::kRelease).replace(' ', "%20")
                + "%20bug%20report";
    }

    void addressOfEachElement()
    {
        QFETCH(QString, element);
        QFETCH(QString, address);
        const LinkTarget* target = findTarget(element);
        QVERIFY(target != nullptr);
        QVERIFY(target->address.isValid());
        QCOMPARE(target->address.toString(QUrl::FullyEncoded), address);
    }

    void everyElementHasOneAddress()
    {
        QStringList elements;
        QList<const LinkTarget*> targets;
        for (const test::ElementLink& link : test::elementLinks()) {
            elements.append(test::elementName(link));
            targets.append(link.target);
        }
        // Sorted so that the order of elementLinks() does not matter; the expected names must
        // therefore stand in sorted order. A list, unlike a set, also shows an element that is
        // linked twice.
        elements.sort();
        QCOMPARE(elements,
            QStringList({"About", "Check4updates", "Command1", "Contact", "Image3", "RigzoneConversion"}));
        // One address for each of them, and no address that none opens.
        QCOMPARE(QSet<const LinkTarget*>(targets.begin(), targets.end()).size(), targets.size());
        // The targets are distinct by the check above, so equal counts leave no table entry over.
        // The cast gives both sides the one type QCOMPARE needs.
        QCOMPARE(linkTargets().size(), static_cast<std::size_t>(targets.size()));
    }

    // The maker's address travels as one encoded value: an unencoded "&" or "?" in it would cut it short.
    void shareAddressEncodesBothValues()
    {
        const LinkTarget* target = findTarget("Image3");
        QVERIFY(target != nullptr);
        const QUrl& address = target->address;
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QStringLiteral("https"));
        QCOMPARE(address.host(), QStringLiteral("service.weibo.com"));
        QCOMPARE(address.path(), QStringLiteral("/share/share.php"));

        const QString encoded = address.toString(QUrl::FullyEncoded);
        QVERIFY2(
            encoded.contains("?url=" + QString::fromLatin1(QUrl::toPercentEncoding(makerSite())) + "&title="),
            qPrintable(encoded));
        QVERIFY2(!encoded.contains(' '), qPrintable(encoded));

        // Now the way back: split and decoded, the query must give exactly two values, the first
        // equal to the site as it was before encoding.
        const QUrlQuery query(address);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
        QCOMPARE(query.queryItemValue("url", QUrl::FullyDecoded), makerSite());
        QVERIFY(query.queryItemValue("title", QUrl::FullyDecoded).startsWith("Quillomat"));
    }

    void openLinkHandsTheAddressOverOnce()
    {
        test::FakeServices fake;
        const LinkTarget* target = findTarget("About");
        QVERIFY(target != nullptr);
        openLink(*target, fake.services());
        // Comparing the whole list catches a missing call and a second one alike.
        QCOMPARE(fake.opened, QList<QUrl>{target->address});
    }

    void failedOpenIsError53NamingTheAddress()
    {
        test::FakeServices fake;
        // This replacement records nothing itself, so the last check relies on the fake noting the
        // address outside openUrl.
        fake.openUrl = [](const QUrl&) { return false; };
        const LinkTarget* target = findTarget("RigzoneConversion");
        QVERIFY(target != nullptr);
        try {
            openLink(*target, fake.services());
            // Reached only when openLink does not throw; QFAIL then ends the test.
            QFAIL("openLink returned although the address was not opened");
        } catch (const LinkError& error) {
            QCOMPARE(error.number(), 53);
            QCOMPARE(error.address(), target->address);
            const QString text = linkErrorText(error);
            QVERIFY2(text.startsWith("Error 53: "), qPrintable(text));
            QVERIFY2(text.contains(QString::fromUtf8(build::kRigzoneUrl)), qPrintable(text));
        }
        // One entry even after the failure: the address is not tried again.
        QCOMPARE(fake.opened, QList<QUrl>{target->address});
    }
};

// Runs with a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(WebLinksTest)
#include "web_links_test.moc"
