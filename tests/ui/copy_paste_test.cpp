// What leaves a field and what enters it: a copy of any result or input reads back as the same
// number on the desktop it was made on, whatever its locale; a paste, a menu Paste or a drop enters
// without the blanks around a spreadsheet cell; the context menu is QLineEdit's own, its Copy and
// Cut giving what the keys give; a point-decimal text on a comma desktop is refused, not read as
// thousands. Each case carries its own locale, never the machine's.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "core/conversions.h"
#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/platform/locale_numbers.h"
#include "ui/widgets/result_field.h"
#include "ui/widgets/text_field.h"

using namespace quillomat;

namespace {

QLocale localeNamed(const QString& name)
{
    return name == QLatin1String("C") ? QLocale::c() : QLocale(name);
}

// The window under a locale's conventions, recording its message boxes.
struct LocaleWindow {
    explicit LocaleWindow(const QLocale& locale)
        : conventions(numberConventions(locale))
        , form(std::make_unique<Form1>(services.services(conventions, numberExample(locale))))
    {
    }

    [[nodiscard]] TextField* field(FieldId id) const
    {
        return form->findChild<TextField*>(QString::fromStdString(fieldName(id)));
    }

    test::FakeServices services;
    NumberConventions conventions;
    std::unique_ptr<Form1> form;
};

// What Ctrl+C puts on the clipboard from the whole of field.
QString copiedWhole(TextField* field)
{
    QApplication::clipboard()->clear();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Copy);
    return QApplication::clipboard()->text();
}

// The field's context menu, open.
QMenu* openMenu(TextField* field)
{
    QContextMenuEvent event(
        QContextMenuEvent::Keyboard, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    auto* menu = field->findChild<QMenu*>();
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// An item's caption without its shortcut, "&Copy"; empty for a separator.
QString caption(const QAction* action)
{
    return action->isSeparator() ? QString() : action->text().section(QLatin1Char('\t'), 0, 0);
}

void closeMenus(TextField* field)
{
    for (QMenu* menu : field->findChildren<QMenu*>()) {
        menu->close();
        delete menu;
    }
}

// The menu's item whose caption is wanted.
QAction* item(QMenu* menu, const QString& wanted)
{
    for (QAction* action : menu->actions()) {
        if (caption(action) == wanted) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class CopyPasteTest : public QObject {
    Q_OBJECT

private slots:
    void copyReadsBackOnItsDesktop_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_SA"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Every row's results of several inputs, typed as the locale writes them: negatives, exponent
    // forms and the 15-digit extremes. Each result's copy is in the desktop's form (ASCII digits,
    // its decimal sign, no grouping) and reads there as the number the result shows; pasted into an
    // input, it reads the same; the input's own copy reads as the input does.
    void copyReadsBackOnItsDesktop()
    {
        QFETCH(QString, locale);
        const QLocale desktop = localeNamed(locale);
        LocaleWindow window(desktop);
        const NumberConventions& conventions = window.conventions;
        const QString decimalSign = desktop.decimalPoint();
        const double inputs[] = {10.0, -7.5, 0.145, 1e-9, -3.25e-7, 123456789012345.0, -999999999999999.0,
            1.23456789012345e20, 0.000123456789012345};
        TextField* pasteTarget = window.field(FieldId::Text1);
        int copies = 0;
        for (const ConversionRow& row : conversionTable()) {
            for (const double value : inputs) {
                const QString typed = desktop.toString(value, 'g', 15);
                window.form->write(row.input, typed.toStdString());
                try {
                    runConversion(row, *window.form, conventions);
                } catch (const ConversionError&) {
                    continue; // beyond a double in this row: no result to copy
                }
                const QString inputCopy = copiedWhole(window.field(row.input));
                QCOMPARE(readInputNumber(inputCopy.toStdString(), conventions),
                    readInputNumber(typed.toStdString(), conventions));
                for (const ConversionOutput& output : row.outputs()) {
                    const std::string display = window.form->read(output.field);
                    const QString copy = copiedWhole(window.field(output.field));
                    const QString where
                        = QString::fromStdString(fieldName(output.field) + " holds \"" + display)
                        + QStringLiteral("\", copied as \"") + copy + QLatin1Char('"');
                    for (const QChar c : copy) {
                        QVERIFY2((c.isDigit() && c.unicode() < 0x80) || c == QLatin1Char('-')
                                || c == QLatin1Char('+') || c == QLatin1Char('E')
                                || QString(c) == decimalSign,
                            qPrintable(where));
                    }
                    const double shown = readInputNumber(display, displayConventions());
                    QVERIFY2(readInputNumber(copy.toStdString(), conventions) == shown, qPrintable(where));

                    pasteTarget->clear();
                    QTest::keySequence(pasteTarget, QKeySequence::Paste);
                    QVERIFY2(readInputNumber(pasteTarget->text().toStdString(), conventions) == shown,
                        qPrintable(where));
                    ++copies;
                }
            }
        }
        QVERIFY(copies > 300);
        QVERIFY(window.services.messages.isEmpty());
    }

    void partsCopyConverted_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        // clang-format off
        QTest::newRow("de_DE whole result") << "de_DE" << true << " 0.145" << 0 << 6 << "0,145";
        QTest::newRow("en_US whole result") << "en_US" << true << " 0.145" << 0 << 6 << "0.145";
        QTest::newRow("de_DE part of a result") << "de_DE" << true << " 0.145" << 1 << 4 << "0,14";
        QTest::newRow("de_DE digits of a result") << "de_DE" << true << " 0.145" << 3 << 3 << "145";
        QTest::newRow("fr_FR exponent") << "fr_FR" << true << " 1.19826E-10" << 0 << 12 << "1,19826E-10";
        QTest::newRow("de_DE a part that is no number") << "de_DE" << true << " 1.5E+20" << 3 << 3 << "5E+";
        QTest::newRow("de_DE grouped input") << "de_DE" << false << "1.234,5" << 0 << 7 << "1234,5";
        QTest::newRow("de_DE part of an input") << "de_DE" << false << "-1.234,5" << 0 << 6 << "-1234";
        QTest::newRow("de_DE input that is no number") << "de_DE" << false << "0.145" << 0 << 5 << "0.145";
        // clang-format on
    }

    // A part copies what is selected, converted as the whole is; text that reads as no number
    // copies as it stands.
    void partsCopyConverted()
    {
        QFETCH(QString, locale);
        QFETCH(bool, result);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        ResultField resultField;
        TextField inputField;
        TextField* field = result ? &resultField : &inputField;
        field->setNumberConventions(numberConventions(QLocale(locale)));
        field->setText(text);
        field->setSelection(start, length);
        QApplication::clipboard()->clear();
        QTest::keySequence(field, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(field->text(), text);
    }

    void pastedBlanksAroundAreDropped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        const QString blanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u202F"};
        for (const char* how : {"keys", "menu", "drop"}) {
            for (const QString& blank : blanks) {
                const QString name = QString::fromLatin1(how)
                    + QStringLiteral(" U+%1 ").arg(blank.at(0).unicode(), 4, 16, QLatin1Char('0'));
                QTest::newRow(qPrintable(name + "before")) << how << blank + "1,234.5"
                                                           << "1,234.5";
                QTest::newRow(qPrintable(name + "after")) << how << "1,234.5" + blank << "1,234.5";
            }
            QTest::newRow(qPrintable(QString::fromLatin1(how) + " cell with blanks inside"))
                << how << "\t1 234\t5\r\n"
                << "1 234\t5";
        }
    }

    // Ctrl+V, the menu's Paste and a drop enter the text without the blanks a number may carry
    // around it; those between stay as pasted.
    void pastedBlanksAroundAreDropped()
    {
        QFETCH(QString, how);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        TextField field;
        field.resize(300, 30);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setText(pasted);
            // As a drag brings it: the field takes the drag in, then the drop.
            const QPoint middle = field.rect().center();
            QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&field, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            QApplication::clipboard()->setText(pasted);
            if (how == QLatin1String("menu")) {
                QMenu* menu = openMenu(&field);
                QVERIFY(menu != nullptr);
                QAction* paste = item(menu, QStringLiteral("&Paste"));
                QVERIFY(paste != nullptr);
                paste->trigger();
                closeMenus(&field);
            } else {
                QTest::keySequence(&field, QKeySequence::Paste);
            }
        }
        QCOMPARE(field.text(), held);
        if (how != QLatin1String("drop")) {
            QCOMPARE(QApplication::clipboard()->text(), pasted); // the clipboard keeps the cell as copied
        }
    }

    void contextMenuIsQLineEdits_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("items"); // captions, "" for a separator, "-" before a disabled one
        const QStringList editableSelected
            = {"-&Undo", "-&Redo", "", "Cu&t", "&Copy", "&Paste", "Delete", "", "-Select All"};
        const QStringList editableUnselected
            = {"-&Undo", "-&Redo", "", "-Cu&t", "-&Copy", "&Paste", "-Delete", "", "Select All"};
        const QStringList readOnlySelected = {"&Copy", "", "-Select All"};
        const QStringList readOnlyUnselected = {"-&Copy", "", "Select All"};
        // clang-format off
        QTest::newRow("result, editable, all selected") << true << false << true << editableSelected;
        QTest::newRow("result, editable, nothing selected") << true << false << false << editableUnselected;
        QTest::newRow("result, read-only, all selected") << true << true << true << readOnlySelected;
        QTest::newRow("result, read-only, nothing selected") << true << true << false << readOnlyUnselected;
        QTest::newRow("input, editable, all selected") << false << false << true << editableSelected;
        QTest::newRow("input, editable, nothing selected") << false << false << false << editableUnselected;
        QTest::newRow("input, read-only, all selected") << false << true << true << readOnlySelected;
        QTest::newRow("input, read-only, nothing selected") << false << true << false << readOnlyUnselected;
        // clang-format on
    }

    // QLineEdit's own items in its order and states; its Copy and Cut give what Ctrl+C and Ctrl+X
    // give, under de_DE "0,145" for " 0.145" and "1234,5" for "1.234,5".
    void contextMenuIsQLineEdits()
    {
        QFETCH(bool, result);
        QFETCH(bool, readOnly);
        QFETCH(bool, selected);
        QFETCH(QStringList, items);
        ResultField resultField;
        TextField inputField;
        TextField* field = result ? &resultField : &inputField;
        const QString text = result ? QStringLiteral(" 0.145") : QStringLiteral("1.234,5");
        const QString copy = result ? QStringLiteral("0,145") : QStringLiteral("1234,5");
        field->setNumberConventions(numberConventions(QLocale(QStringLiteral("de_DE"))));
        field->setText(text);
        field->setReadOnly(readOnly);
        field->resize(300, 30);
        field->show();
        QVERIFY(QTest::qWaitForWindowExposed(field));
        if (selected) {
            field->selectAll();
        } else {
            field->deselect();
        }
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));

        QMenu* menu = openMenu(field);
        QVERIFY(menu != nullptr);
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            shown.append((action->isEnabled() || action->isSeparator() ? QString() : QStringLiteral("-"))
                + caption(action));
        }
        QCOMPARE(shown, items);
        closeMenus(field);
        if (!selected) {
            return;
        }

        // Each of Copy and Cut through the menu, against the keys, from the same text and selection.
        const struct {
            QString caption;
            QKeySequence::StandardKey keys;
        } actions[]
            = {{QStringLiteral("&Copy"), QKeySequence::Copy}, {QStringLiteral("Cu&t"), QKeySequence::Cut}};
        for (const auto& each : actions) {
            if (readOnly && each.keys == QKeySequence::Cut) {
                continue;
            }
            field->setText(text);
            field->selectAll();
            QApplication::clipboard()->clear();
            QTest::keySequence(field, each.keys);
            const QString byKeys = QApplication::clipboard()->text();
            const QString leftByKeys = field->text();

            field->setText(text);
            field->selectAll();
            QApplication::clipboard()->clear();
            menu = openMenu(field);
            QVERIFY(menu != nullptr);
            QAction* action = item(menu, each.caption);
            QVERIFY(action != nullptr);
            action->trigger();
            closeMenus(field);
            QCOMPARE(QApplication::clipboard()->text(), byKeys);
            QCOMPARE(field->text(), leftByKeys);
            QCOMPARE(byKeys, copy);
        }
    }

    void pointDecimalOnACommaDesktop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("psi"); // empty where Convert refuses it
        QTest::newRow("the display form of 0.145") << "0.145"
                                                   << "";
        QTest::newRow("zeros before the point") << "00.145"
                                                << "";
        QTest::newRow("grouped thousands") << "1.234"
                                           << " 178.93";
        QTest::newRow("its copy") << "0,145"
                                  << " 0.021025";
    }

    // Under de_DE "0.145" is no number: error 13, whose message says once how this desktop writes
    // numbers. "1.234" still reads as 1234.
    void pointDecimalOnACommaDesktop()
    {
        QFETCH(QString, typed);
        QFETCH(QString, psi);
        LocaleWindow window(QLocale(QStringLiteral("de_DE")));
        window.form->show();
        window.form->write(FieldId::Text17, typed.toStdString());
        auto* convert = window.form->findChild<QPushButton*>(QStringLiteral("CmdKPA"));
        QTest::mouseClick(convert, Qt::LeftButton, {}, convert->rect().center());
        QCOMPARE(QString::fromStdString(window.form->read(FieldId::Text18)), psi);
        const QStringList messages = window.services.texts();
        if (!psi.isEmpty()) {
            QVERIFY(messages.isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        const QString& message = messages.first();
        QVERIFY2(message.startsWith(QStringLiteral(EXPECTED_TYPE_MISMATCH " ")), qPrintable(message));
        QVERIFY2(message.contains(typed), qPrintable(message));
        const QString hint = QStringLiteral("This desktop writes numbers like 1.234,5.");
        QCOMPARE(message.count(hint), 1);
    }
};

QTEST_MAIN(CopyPasteTest)
#include "copy_paste_test.moc"
