// The window's commands, driven through its real widgets: Convert, Reset, Exit, the links and the
// guard that shows failures. Every test builds Form1 with the fake services, so no message box or
// browser opens.
#include <functional>
#include <memory>
#include <stdexcept>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "core/conversions.h"
#include "tests/expected_texts.h"
#include "tests/ui/element_links.h"
#include "tests/ui/quiet_services.h"
#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"
#include "ui/form1.h"

using namespace quillomat;

namespace {

// A status that no command returns: the event loop was still running when the test ended it.
constexpr int kStillRunning = 42;

// Finds the line edit by the object name that fieldName() gives the id. The helpers below use the
// result without a null check, so the form must already be built and hold a field for the id
// passed in.
QLineEdit* field(Form1& form, FieldId id)
{
    return form.findChild<QLineEdit*>(QString::fromStdString(fieldName(id)));
}

// Every field's text, Text1 first.
QStringList snapshot(Form1& form)
{
    // The list starts at index 0 while fields count from 1, so a field's text sits at its number
    // minus one: Text47 is at index 46. The tests below rely on this offset when they pick or
    // replace an entry.
    QStringList texts;
    for (int number = 1; number <= kFieldCount; ++number) {
        texts.append(field(form, fieldFromNumber(number))->text());
    }
    return texts;
}

// Puts a distinct text into every field, so that any field a command touches shows it.
void fillAll(Form1& form)
{
    // Text46 gets "old 46", for example. The number shows a text that moved between fields, and
    // the common start lets everyConvertButtonRunsItsRow() tell an output that was not written.
    for (int number = 1; number <= kFieldCount; ++number) {
        field(form, fieldFromNumber(number))->setText(QStringLiteral("old %1").arg(number));
    }
}

// Clears the field first because keyClicks() inserts at the cursor and would add to the old text.
// The characters arrive as separate key events, so whatever the window does on typing happens
// here, which a plain setText() would partly skip.
void typeInto(Form1& form, FieldId id, const QString& text)
{
    QLineEdit* edit = field(form, id);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Clicks the element named name as a user would: a button or the share picture with the mouse, a
// menu item at its place on the menu bar.
void click(Form1& form, const QString& name)
{
    // An action is no widget and takes no mouse events itself, so the click goes to the menu bar
    // at the rectangle the bar keeps for it. A QVERIFY2 that fails in here leaves click() alone,
    // not the test that called it.
    if (auto* action = form.findChild<QAction*>(name)) {
        QMenuBar* bar = form.menuBar();
        const QRect place = bar->actionGeometry(action);
        QVERIFY2(place.isValid(), qPrintable(name));
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        return;
    }
    // QAbstractButton covers both the push buttons and the share picture, so one path serves them.
    QWidget* widget = form.findChild<QAbstractButton*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Runs actions inside the application's event loop and returns the status it ended with.
// kStillRunning means that nothing ended the program.
int statusAfter(const std::function<void()>& actions, bool endFirst = true)
{
    // A zero timer fires once exec() is running, when an exit call has a loop to end. Its lambda
    // can capture by reference because exec() returns before the locals go.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, &start, [&] {
        // Any exit the actions cause overrides this status.
        if (endFirst) {
            // exit() lets the current handler finish, so the actions still run, and a later exit
            // replaces the status: a link click leaves 42, the Exit button turns it into 0. With
            // endFirst false the loop runs on until the actions or the watchdog end it.
            QCoreApplication::exit(kStillRunning);
        }
        actions();
    });
    // Keeps a test from hanging when endFirst is false and nothing ends the loop: after ten
    // seconds the status is -1, which no test here expects.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(-1); });
    start.start(0);
    watchdog.start(10000);
    const int status = QCoreApplication::exec();
    // A quit that arrived after the loop had already been told to end must not end the next test.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return status;
}

const LinkTarget& targetOf(const QString& element)
{
    if (const LinkTarget* target = test::linkOfElement(element)) {
        return *target;
    }
    throw std::out_of_range("no link for " + element.toStdString());
}

using FieldTexts = QList<QPair<int, QString>>; // field number, text

} // namespace

// addColumn() and QFETCH() handle a column through its meta type, which this declares for the list
// of outputs. The macro specialises a template in the global namespace and so stands outside the
// unnamed one.
Q_DECLARE_METATYPE(FieldTexts)

class Form1CommandsTest : public QObject {
    Q_OBJECT

    test::FakeServices m_recorder;
    // Declared after m_recorder, so it is destroyed before the recorder its services report to.
    std::unique_ptr<Form1> m_form;

    // Called from the tests instead of init(), which leaves them room to replace
    // m_recorder.openUrl or choose separators before the services reach the window.
    void buildForm(const NumberConventions& conventions = {})
    {
        m_form = std::make_unique<Form1>(m_recorder.services(conventions));
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_form->resize(1200, 760);
        m_form->show();
        // Menu item rectangles and mouse positions count once the window has been laid out and
        // shown, so the clicks must wait for this.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private slots:
    // Runs before each data row as well as each plain test, so the counts of messages and opened
    // links start from zero.
    void init()
    {
        // The bindings warn of a link command without an address: any such warning fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Quillomat")));
        m_recorder = test::FakeServices{};
    }

    // Runs after a failed test too, so the window is gone before init() replaces the recorder.
    void cleanup() { m_form.reset(); }

    // The first two columns are the decimal and group separators. Outputs are pairs of field
    // number and exact text, in which the leading space of " 100" counts.
    void convertChangesOnlyTheRowsOutputs_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FieldTexts>("outputs");

        QTest::newRow("bbl 10") << "."
                                << ","
                                << "CmdBBL" << 47 << "10"
                                << FieldTexts{{46, expected::kBbl10CuM}, {48, expected::kBbl10Gal}};
        QTest::newRow("km2 1, three outputs")
            << "."
            << ","
            << "CmdSQKM" << 1 << "1" << FieldTexts{{2, " 100"}, {3, " 247.1"}, {4, " 0.386"}};
        QTest::newRow("m 1, outputs out of field order")
            << "."
            << ","
            << "CmdM" << 34 << "1" << FieldTexts{{35, " 39.4"}, {33, " 3.281"}, {36, " 1.094"}};
        QTest::newRow("kg negative") << "."
                                     << ","
                                     << "CmdKG" << 11 << "-2" << FieldTexts{{12, expected::kKgMinus2Lb}};
        QTest::newRow("C -40 reading") << "."
                                       << ","
                                       << "CmdC" << 14 << "-40" << FieldTexts{{13, expected::kCMinus40F}};
        // With the comma as group separator "1,000" is one thousand gallons and gives 3785 litres;
        // read as a decimal comma it would be one gallon and about 3.785.
        QTest::newRow("group separator") << "."
                                         << ","
                                         << "CmdGAL" << 44 << "1,000" << FieldTexts{{43, " 3785"}};
        // The separators are swapped: "1.234,5" is 1234.5, the point dropped as grouping and the
        // comma read as the decimal sign.
        QTest::newRow("decimal comma")
            << ","
            << "."
            << "CmdBBL" << 47 << "1.234,5"
            << FieldTexts{{46, expected::kBbl1234_5CuM}, {48, expected::kBbl1234_5Gal}};
        // "1,5" is read as 1.5, and 1.5 x 0.119826 is 0.179739. The result keeps the point
        // although the input uses a comma.
        QTest::newRow("decimal comma, point output")
            << ","
            << "."
            << "CmdPPG" << 29 << "1,5" << FieldTexts{{30, " 0.179739"}};
        QTest::newRow("large result in exponent form")
            << "."
            << ","
            << "CmdSQCM" << 27 << "1E10" << FieldTexts{{28, " 9.81E+17"}};
        // 1e-10 darcy times 1000 is 1E-07 mD: a small e is accepted on input, while the result has
        // a capital one and a two-digit exponent.
        QTest::newRow("small result in exponent form")
            << "."
            << ","
            << "CmdDARCY" << 25 << "1e-10" << FieldTexts{{26, " 1E-07"}};
    }

    void convertChangesOnlyTheRowsOutputs()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        QFETCH(QString, command);
        QFETCH(int, input);
        QFETCH(QString, text);
        QFETCH(FieldTexts, outputs);
        buildForm({decimal.toStdString(), group.toStdString()});
        fillAll(*m_form);
        typeInto(*m_form, fieldFromNumber(input), text);
        // Taken after typing, so it holds the input as typed and the "old" texts elsewhere. The
        // expected outputs are then laid over it, and any other field that changes makes the
        // comparison fail.
        QStringList expected = snapshot(*m_form);
        // Typing computes nothing.
        QCOMPARE(expected.at(input - 1), text);
        // The first output stands for the row: for the bbl row Text46 must still read "old 46"
        // before the click.
        QCOMPARE(expected.at(outputs.first().first - 1), QStringLiteral("old %1").arg(outputs.first().first));

        click(*m_form, command);

        for (const auto& [number, output] : outputs) {
            expected[number - 1] = output;
        }
        QCOMPARE(snapshot(*m_form), expected);
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    // Each of the 30 buttons runs its own row and no other.
    void everyConvertButtonRunsItsRow()
    {
        buildForm();
        // One window serves all rows; fillAll() and the 1 in the input put it into a known state
        // on each turn.
        for (const ConversionRow& row : conversionTable()) {
            const QString command
                = QString::fromUtf8(row.command.data(), static_cast<qsizetype>(row.command.size()));
            fillAll(*m_form);
            field(*m_form, row.input)->setText(QStringLiteral("1"));
            QStringList before = snapshot(*m_form);

            click(*m_form, command);

            QStringList after = snapshot(*m_form);
            for (const ConversionOutput& output : row.outputs()) {
                const int slot = fieldNumber(output.field) - 1;
                // An output that still starts with "old" was not written. Each checked output is
                // then put back to its earlier text, so the comparison after the loop covers what
                // is left: for CmdBBL slots 45 and 47 are restored, and any third difference
                // fails.
                QVERIFY2(!after.at(slot).startsWith(QStringLiteral("old")), qPrintable(command));
                after[slot] = before.at(slot);
            }
            QVERIFY2(after == before, qPrintable(command));
        }
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    // Neither Enter nor a press released elsewhere converts; Space on the focused button does.
    void onlyAClickConverts()
    {
        buildForm();
        typeInto(*m_form, FieldId::Text47, QStringLiteral("10"));
        QTest::keyClick(field(*m_form, FieldId::Text47), Qt::Key_Return);
        QTest::keyClick(field(*m_form, FieldId::Text47), Qt::Key_Enter);
        auto* convert = m_form->findChild<QPushButton*>(QStringLiteral("CmdBBL"));
        QVERIFY(convert != nullptr);
        // From here the Return key goes to the button itself and not to the field. A push button
        // that is neither default nor auto-default ignores it.
        convert->setFocus();
        QTest::keyClick(convert, Qt::Key_Return);
        // A press that is released off the button is no click.
        QTest::mousePress(convert, Qt::LeftButton, {}, convert->rect().center());
        QTest::mouseRelease(convert, Qt::LeftButton, {}, convert->rect().bottomRight() + QPoint(20, 20));
        QCOMPARE(field(*m_form, FieldId::Text46)->text(), QString());
        QCOMPARE(field(*m_form, FieldId::Text48)->text(), QString());

        // The same button with the same input converts now, which shows that the empty results
        // above came from the gestures and not from a dead button.
        QTest::keyClick(convert, Qt::Key_Space);
        QCOMPARE(field(*m_form, FieldId::Text48)->text(), QString::fromUtf8(expected::kBbl10Gal));
    }

    void failedConversionShowsOneMessageAndWritesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("letters") << "CmdBBL" << 47 << "abc" << expected::kAbcInBbl;
        QTest::newRow("digits then letters")
            << "CmdBBL" << 47 << "12abc"
            << EXPECTED_TYPE_MISMATCH " \"12abc\" in the Volume bbl field is not a number.";
        QTest::newRow("empty") << "CmdCUM" << 50 << ""
                               << EXPECTED_TYPE_MISMATCH " The cu.m field is empty: type a number into it.";
        QTest::newRow("overflow at the second output")
            << "CmdSQKM" << 1 << "1E306" << expected::kResultOverflow;
        QTest::newRow("overflow at the last output")
            << "CmdBBL" << 47 << "1E308"
            << EXPECTED_OVERFLOW " The result in the gal field, from \"1E308\" in the Volume bbl field, is "
                                 "beyond the largest number the calculator can hold.";
        QTest::newRow("overflow of a reading")
            << "CmdC" << 14 << "1.7E308"
            << EXPECTED_OVERFLOW " The result in the F field, from \"1.7E308\" in the C field, is "
                                 "beyond the largest number the calculator can hold.";
        QTest::newRow("input beyond a double") << "CmdPSI" << 19 << "1e309" << expected::kPsiInputOverflow;
    }

    void failedConversionShowsOneMessageAndWritesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, input);
        QFETCH(QString, text);
        QFETCH(QString, message);
        buildForm();
        fillAll(*m_form);
        field(*m_form, fieldFromNumber(input))->setText(text);
        const QStringList before = snapshot(*m_form);

        // Runs inside the event loop so that an exit caused by the error would show in the status.
        const int status = statusAfter([&] { click(*m_form, command); });

        QCOMPARE(status, kStillRunning);
        QCOMPARE(m_recorder.messages.size(), 1);
        QCOMPARE(m_recorder.messages.first().title, QStringLiteral("Quillomat"));
        QCOMPARE(m_recorder.messages.first().text, message);
        // Covers the input as well as the outputs: the wrong text stays for the user to correct.
        QCOMPARE(snapshot(*m_form), before);
    }

    // Once an error's box is closed, the row's input has the focus, its whole text selected with its
    // start in sight, so that typing replaces it; for an overflow too, whose message names the
    // result's field first, since the input is what must change. While the box shows, the focus is
    // still on the Convert clicked.
    void anErrorLeavesItsInputSelected_data() { failedConversionShowsOneMessageAndWritesNothing_data(); }

    void anErrorLeavesItsInputSelected()
    {
        QFETCH(QString, command);
        QFETCH(int, input);
        QFETCH(QString, text);
        FormServices services = m_recorder.services();
        QWidget* focusedUnderTheBox = nullptr;
        services.showMessage = [&, show = services.showMessage](
                                   QWidget* parent, const QString& title, const QString& message) {
            focusedUnderTheBox = QApplication::focusWidget();
            show(parent, title, message);
        };
        m_form = std::make_unique<Form1>(services);
        m_form->resize(1200, 760);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QLineEdit* edit = field(*m_form, fieldFromNumber(input));
        edit->setText(text);
        edit->setCursorPosition(1);

        click(*m_form, command);

        QCOMPARE(m_recorder.messages.size(), 1);
        QCOMPARE(focusedUnderTheBox, m_form->findChild<QPushButton*>(command));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), text);
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral("7"));
    }

    // After an error the user corrects the input and goes on, with everything else still on screen.
    void workGoesOnAfterAnError()
    {
        buildForm();
        // Gives Text2 a result of its own before the error, which the end of the test looks for.
        typeInto(*m_form, FieldId::Text1, QStringLiteral("2"));
        click(*m_form, QStringLiteral("CmdSQKM"));
        typeInto(*m_form, FieldId::Text47, QStringLiteral("abc"));
        click(*m_form, QStringLiteral("CmdBBL"));
        QCOMPARE(m_recorder.messages.size(), 1);

        typeInto(*m_form, FieldId::Text47, QStringLiteral("10"));
        click(*m_form, QStringLiteral("CmdBBL"));
        QCOMPARE(field(*m_form, FieldId::Text46)->text(), QString::fromUtf8(expected::kBbl10CuM));
        QCOMPARE(field(*m_form, FieldId::Text2)->text(), QStringLiteral(" 200"));
        QCOMPARE(m_recorder.messages.size(), 1);
    }

    void resetEmptiesEveryField()
    {
        buildForm();
        fillAll(*m_form);
        click(*m_form, QStringLiteral("CmdRESET"));
        QCOMPARE(snapshot(*m_form), QStringList(kFieldCount, QString()));

        // Converts an emptied field, which must be treated like one left blank: the expected text
        // is the empty-field error and not a result for zero.
        click(*m_form, QStringLiteral("CmdGAL"));
        QCOMPARE(m_recorder.texts(), QStringList{expected::kGalEmpty});
    }

    void exitEndsTheProgramWithStatusZero_data()
    {
        QTest::addColumn<QString>("element");
        // CmdExit is the button and Exit the menu action; click() reaches them by different paths.
        QTest::newRow("Exit button") << "CmdExit";
        QTest::newRow("Exit menu item") << "Exit";
    }

    void exitEndsTheProgramWithStatusZero()
    {
        QFETCH(QString, element);
        buildForm();
        // The 0 has to come from the click, because statusAfter() has already set 42.
        QCOMPARE(statusAfter([&] { click(*m_form, element); }), 0);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    void closingTheWindowEndsTheProgramWithStatusZero()
    {
        buildForm();
        // False leaves the loop running after the close, so an end that arrives as a later event
        // still counts. A window that closed without ending the program would give the watchdog's
        // -1.
        QCOMPARE(statusAfter([&] { m_form->close(); }, false), 0);
    }

    void eachLinkOpensItsAddressOncePerClick_data()
    {
        QTest::addColumn<QString>("element");
        for (const char* element :
            {"About", "Contact", "RigzoneConversion", "Check4updates", "Command1", "Image3"}) {
            QTest::newRow(element) << element;
        }
    }

    void eachLinkOpensItsAddressOncePerClick()
    {
        QFETCH(QString, element);
        const QUrl address = targetOf(element).address;
        buildForm();
        fillAll(*m_form);
        const QStringList before = snapshot(*m_form);

        click(*m_form, element);
        QCOMPARE(m_recorder.opened, QList<QUrl>{address});
        click(*m_form, element);
        // The second click must add one more entry, so a repeated address is not dropped. The
        // round brackets keep the comma between the addresses from splitting the macro's
        // arguments; braces alone would not.
        QCOMPARE(m_recorder.opened, QList<QUrl>({address, address}));

        QCOMPARE(snapshot(*m_form), before);
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    // The share picture without a mouse: from the keyboard once Tab has reached it, and through
    // the Press action that a screen reader offers.
    void sharePictureOpensItsLinkWithoutTheMouse_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Space", "Return", "keypad Enter", "Press action"}) {
            QTest::newRow(how) << how;
        }
    }

    void sharePictureOpensItsLinkWithoutTheMouse()
    {
        QFETCH(QString, how);
        const QUrl address = targetOf(QStringLiteral("Image3")).address;
        buildForm();
        m_form->show();
        // Keyboard focus needs an active window, while buildForm() waits just until it is exposed.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* share = m_form->findChild<QAbstractButton*>(QStringLiteral("Image3"));
        QVERIFY(share != nullptr);
        auto* exit = m_form->findChild<QWidget*>(QStringLiteral("CmdExit"));
        // Starts one stop before the picture, so a single Tab shows that the picture takes
        // keyboard focus and follows Exit in the tab order.
        exit->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), exit);
        QTest::keyClick(exit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), share);

        if (how == QLatin1String("Press action")) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(share);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->role(), QAccessible::PushButton);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Share on Weibo"));
            QAccessibleActionInterface* actions = accessible->actionInterface();
            QVERIFY(actions != nullptr);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        } else {
            const Qt::Key key = how == QLatin1String("Space") ? Qt::Key_Space
                : how == QLatin1String("Return")              ? Qt::Key_Return
                                                              : Qt::Key_Enter;
            // A real keypad Enter carries the keypad modifier, so the simulated one does too.
            const Qt::KeyboardModifiers modifiers
                = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::KeyboardModifiers();
            QTest::keyClick(share, key, modifiers);
        }
        // A press through a tool shows the button down for a moment before it clicks.
        QTRY_COMPARE(m_recorder.opened, QList<QUrl>{address});
        // Gives a second opening time to arrive; the list must still hold the one address.
        QTest::qWait(50);
        QCOMPARE(m_recorder.opened, QList<QUrl>{address});
        QCOMPARE(m_recorder.texts(), QStringList{});
    }

    void failedLinkShowsError53AndGoesOn()
    {
        m_recorder.openUrl = [](const QUrl&) { return false; };
        buildForm();
        const QUrl address = targetOf(QStringLiteral("Contact")).address;

        QCOMPARE(statusAfter([&] { click(*m_form, QStringLiteral("Contact")); }), kStillRunning);

        QCOMPARE(m_recorder.opened, QList<QUrl>{address});
        QCOMPARE(m_recorder.texts(), QStringList{linkErrorText(LinkError(address))});
        QVERIFY(m_recorder.texts().first().contains(address.toString()));
    }

    void unexpectedFailureEndsTheProgram_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("std::exception") << true << "disk on fire";
        QTest::newRow("anything else") << false << "an unknown failure";
    }

    void unexpectedFailureEndsTheProgram()
    {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        // The return type is spelled out because both paths throw, and a lambda without a return
        // statement would give void where openUrl needs a bool.
        m_recorder.openUrl = [standard](const QUrl&) -> bool {
            if (standard) {
                throw std::runtime_error("disk on fire");
            }
            // An int has no what(), so the message needs words of its own: the data row expects
            // "an unknown failure".
            throw 7;
        };
        buildForm();

        // Unlike a failed link, this ends the program: the failure status must replace the 42.
        QCOMPARE(statusAfter([&] { click(*m_form, QStringLiteral("About")); }), EXIT_FAILURE);

        QCOMPARE(m_recorder.messages.size(), 1);
        QCOMPARE(m_recorder.messages.first().title, QStringLiteral("Quillomat"));
        QVERIFY2(
            m_recorder.messages.first().text.contains(shown), qPrintable(m_recorder.messages.first().text));
    }
};

// Supplies a main() with a QApplication and runs the private slots in the order they are declared.
// The include below it brings in the moc code that a Q_OBJECT class in a .cpp file needs.
QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
