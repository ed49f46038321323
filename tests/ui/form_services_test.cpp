// The real services: the system locale's number conventions reach the conversion, and the message
// box is modal and shows plain text. CTest runs this program under LC_ALL=de_DE.UTF-8, where "."
// groups digits and "," is the decimal separator.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/platform/form_services.h"

using namespace quillomat;

class FormServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt reads the locale name from the environment; no generated system locale is needed.
        QCOMPARE(qEnvironmentVariable("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    }

    void conventionsComeFromTheSystemLocale()
    {
        const FormServices services = FormServices::system();
        QCOMPARE(services.conventions.decimalSeparator, std::string(","));
        QCOMPARE(services.conventions.groupSeparator, std::string("."));
        QCOMPARE(services.numberExample, QStringLiteral("1.234,5"));
    }

    void systemConventionsReachTheConversion()
    {
        // The real box would wait for a user; the conventions are the real ones.
        const FormServices system = FormServices::system();
        test::FakeServices fake;
        Form1 form(fake.services(system.conventions, system.numberExample));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* input = form.findChild<QLineEdit*>(QStringLiteral("Text47"));
        auto* convert = form.findChild<QPushButton*>(QStringLiteral("CmdBBL"));
        QVERIFY(input != nullptr && convert != nullptr);

        QTest::keyClicks(input, QStringLiteral("1.234,5"));
        QTest::mouseClick(convert, Qt::LeftButton);

        QCOMPARE(fake.texts(), QStringList{});
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Text46"))->text(),
            QString::fromUtf8(expected::kBbl1234_5CuM));
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Text48"))->text(),
            QString::fromUtf8(expected::kBbl1234_5Gal));

        // "." groups here, so a point used as a decimal point is an error, not a silent misreading.
        input->setText(QStringLiteral("1.5"));
        QTest::mouseClick(convert, Qt::LeftButton);
        QCOMPARE(fake.texts().size(), 1);
        QCOMPARE(fake.texts().first(), QString::fromUtf8(expected::kPointInBblUnderDeDe));
    }

    // The text quotes what the user typed, so markup in it must be shown as typed.
    void messageBoxIsModalAndShowsPlainText()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool modal = false;
        QTimer dismiss;
        QObject::connect(&dismiss, &QTimer::timeout, &dismiss, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return; // not shown yet: look again on the next tick
            }
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            modal = box->isModal();
            box->accept();
        });
        dismiss.start(10);

        const QString shown
            = QStringLiteral(EXPECTED_TYPE_MISMATCH " \"<b>1</b>\" in the bbl field is not a number.");
        FormServices::system().showMessage(&window, QStringLiteral("Quillomat"), shown);
        dismiss.stop();

        QCOMPARE(title, QStringLiteral("Quillomat"));
        QCOMPARE(text, shown);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(modal);
    }
};

QTEST_MAIN(FormServicesTest)
#include "form_services_test.moc"
