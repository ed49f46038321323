// Qt's own words in the desktop's language: with Qt's translation for a locale loaded as the
// program loads it at start, a field's standard context menu and a message box's button speak that
// language, English and C load nothing, and under Arabic, Hebrew and Persian, whose translations
// turn the application right to left, the window and its menu bar stay left to right and whole.
// Needs Debian's qt6-translations-l10n, as the program does.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/message_box.h"
#include "ui/platform/qt_translations.h"

using namespace quillomat;

namespace {

// The captions of a line edit's standard context menu, in order, without their shortcuts; the
// separators left out.
QStringList menuCaptions(QLineEdit& field)
{
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            captions.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    return captions;
}

QString okCaption()
{
    const std::unique_ptr<QMessageBox> box
        = makeMessageBox(nullptr, QStringLiteral("Quillomat"), QStringLiteral("x"));
    return box->button(QMessageBox::Ok)->text();
}

QLineEdit* firstInput(Form1& form)
{
    return form.findChild<QLineEdit*>(QStringLiteral("Text1"));
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerFontSubstitutes(); }

    void qtsWordsInTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("menu"); // Undo, Redo, Cut, Copy, Paste, Delete, Select All
        QTest::addColumn<QString>("ok");

        const QStringList english{QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("Cu&t"),
            QStringLiteral("&Copy"), QStringLiteral("&Paste"), QStringLiteral("Delete"),
            QStringLiteral("Select All")};
        QTest::newRow("C: nothing loaded") << "C" << false << english << "OK";
        QTest::newRow("en_US: nothing loaded") << "en_US" << false << english << "OK";
        QTest::newRow("en_GB: nothing loaded") << "en_GB" << false << english << "OK";
        QTest::newRow("de_DE") << "de_DE" << true
                               << QStringList{QStringLiteral("&Rückgängig"),
                                      QStringLiteral("Wieder&herstellen"), QStringLiteral("&Ausschneiden"),
                                      QStringLiteral("&Kopieren"), QStringLiteral("Einf&ügen"),
                                      QStringLiteral("Löschen"), QStringLiteral("Alles auswählen")}
                               << "OK";
        QTest::newRow("zh_CN") << "zh_CN" << true
                               << QStringList{QStringLiteral("撤消(&U)"), QStringLiteral("重做(&R)"),
                                      QStringLiteral("剪切(&T)"), QStringLiteral("复制(&C)"),
                                      QStringLiteral("粘贴(&P)"), QStringLiteral("删除"),
                                      QStringLiteral("全选")}
                               << "确定";
    }

    void qtsWordsInTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, loaded);
        QFETCH(QStringList, menu);
        QFETCH(QString, ok);

        const std::unique_ptr<QTranslator> translator = installQtTranslation(QLocale(locale));

        QCOMPARE(translator != nullptr, loaded);
        Form1 form(test::quietServices());
        QCOMPARE(menuCaptions(*firstInput(form)), menu);
        QCOMPARE(okCaption(), ok);
        // Our own words stay as they are.
        QCOMPARE(form.menuBar()->actions().first()->text(), QStringLiteral("About"));
    }

    void theWindowStaysLeftToRight_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("ar_SA") << "ar_SA";
        QTest::newRow("he_IL") << "he_IL";
        QTest::newRow("fa_IR") << "fa_IR";
    }

    // The same picture as without any translation: every group in its place, the menu bar's items
    // from About at the left, no scroll bar.
    void theWindowStaysLeftToRight()
    {
        QFETCH(QString, locale);
        QImage untranslated;
        {
            Form1 form(test::quietServices());
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            untranslated = form.grab().toImage();
        }

        const std::unique_ptr<QTranslator> translator = installQtTranslation(QLocale(locale));

        QVERIFY(translator != nullptr);
        // What the window must withstand: the translation turns the application right to left.
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        Form1 form(test::quietServices());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
        QMenuBar& bar = *form.menuBar();
        QCOMPARE(bar.layoutDirection(), Qt::LeftToRight);
        int left = -1;
        for (QAction* item : bar.actions()) {
            QVERIFY2(bar.actionGeometry(item).left() > left, qPrintable(item->text()));
            left = bar.actionGeometry(item).left();
        }
        for (const QScrollBar* scrollBar : form.findChildren<QScrollBar*>()) {
            QVERIFY(!scrollBar->isVisible());
        }
        const QImage translated = form.grab().toImage();
        if (translated != untranslated) {
            translated.save(
                QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/translated-") + locale + QStringLiteral(".png"));
        }
        QVERIFY(translated == untranslated);
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
