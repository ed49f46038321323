// A focused field too narrow for its text shows the whole of it and its unit in a callout that
// covers nothing of its row, lets the pointer through to what lies beneath, and follows the
// window's moves and resizes and a scroll, inside the screen; Tab into such a field shows its start,
// with a mark at each edge its text runs on past; the focus and the caret stay through a
// deactivation and a message box; a double-click selects the number around it; an edit beyond the
// limit is refused whole. Runs at scale 1 and 2.
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "core/conversions.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/locale_numbers.h"
#include "ui/widgets/result_field.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/value_callout.h"

using namespace quillomat;

namespace {

enum class FocusBy { Tab, Click };

const QChar kEllipsis(0x2026);

// The pixels of image outside hole that differ from those of other, which has the same size.
int changedOutside(const QImage& image, const QImage& other, const QRect& hole)
{
    int changed = 0;
    const qreal ratio = image.devicePixelRatio();
    const QRect physicalHole(qFloor(hole.x() * ratio), qFloor(hole.y() * ratio), qCeil(hole.width() * ratio),
        qCeil(hole.height() * ratio));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!physicalHole.contains(x, y) && image.pixel(x, y) != other.pixel(x, y)) {
                ++changed;
            }
        }
    }
    return changed;
}

QRect globalGeometry(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

bool calloutShows(const TextField* field)
{
    return field->callout() != nullptr && field->callout()->isVisible();
}

// Counts the wheel events that reach the widgets it watches.
class WheelCount final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::Wheel ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TextFieldTest : public QObject {
    Q_OBJECT

    QStringList m_messages;
    // Whether a refused edit opens a real message box, which a timer then dismisses with Enter.
    bool m_realBoxes = false;
    bool m_calloutShownUnderBox = false;
    std::unique_ptr<Form1> m_window;
    QPoint m_startPlace;

    [[nodiscard]] TextField* field(FieldId id) const
    {
        return m_window->findChild<TextField*>(QString::fromStdString(fieldName(id)));
    }

    [[nodiscard]] QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QLatin1String(name));
    }

    [[nodiscard]] QString scaleSuffix() const
    {
        return m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
    }

    void convert(FieldId input, const QString& text, const char* command)
    {
        m_window->write(input, text.toStdString());
        click(command);
    }

    // Writes typed into input, and converts it where command names a Convert.
    void writeOrConvert(FieldId input, const QString& typed, const QString& command)
    {
        if (command.isEmpty()) {
            m_window->write(input, typed.toStdString());
        } else {
            convert(input, typed, qPrintable(command));
        }
    }

    void click(const char* command)
    {
        QTest::mouseClick(button(command), Qt::LeftButton, {}, button(command)->rect().center());
    }

    // Somewhere no field is: the Reset button takes the focus.
    void focusElsewhere()
    {
        QPushButton* reset = button("CmdRESET");
        reset->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), reset);
    }

    static void focus(TextField* target, FocusBy by)
    {
        if (by == FocusBy::Tab) {
            // The widget Tab leaves for the target: the one before it that Tab stops at.
            QWidget* before = target->previousInFocusChain();
            while (
                (before->focusPolicy() & Qt::TabFocus) == 0 || !before->isVisible() || !before->isEnabled()) {
                before = before->previousInFocusChain();
            }
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        }
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QCoreApplication::processEvents();
    }

    // The window with the callouts on it, as a person sees them.
    void saveScreenshot(const QString& name, const TextField* shown) const
    {
        // The callout is a child of the window, and on its picture.
        Q_UNUSED(shown);
        QVERIFY(m_window->grab().save(
            QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/") + name + scaleSuffix() + ".png"));
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        FormServices services = test::quietServices();
        services.showMessage = [this](QWidget* parent, const QString& title, const QString& text) {
            m_messages.append(text);
            if (!m_realBoxes) {
                return;
            }
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
            QTimer::singleShot(100, &box, [this, &box] {
                for (const TextField* each : m_window->findChildren<TextField*>()) {
                    m_calloutShownUnderBox = m_calloutShownUnderBox || calloutShows(each);
                }
                QTest::keyClick(&box, Qt::Key_Return);
            });
            box.exec();
        };
        m_window = std::make_unique<Form1>(services);
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_window->resize(1280, 760);
        m_window->show();
        m_startPlace = m_window->pos();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Focus frames show once the keyboard has moved the focus, as a user's first Tab does.
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
    }

    void init()
    {
        m_window->resize(1280, 760);
        m_window->move(m_startPlace);
        m_messages.clear();
        m_realBoxes = false;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        focusElsewhere();
        resetFields(*m_window);
    }

    void calloutShowsTheWholeValue_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command"); // empty where nothing converts
        QTest::addColumn<int>("focused");
        QTest::addColumn<FocusBy>("by");
        QTest::addColumn<QString>("callout");
        const auto row = [](const char* name, FieldId input, const char* typed, const char* command,
                             FieldId focused, const char* callout) {
            for (const FocusBy by : {FocusBy::Tab, FocusBy::Click}) {
                QTest::addRow("%s, by %s", name, by == FocusBy::Tab ? "Tab" : "a click")
                    << int(input) << QString::fromUtf8(typed) << QString::fromLatin1(command) << int(focused)
                    << by << QString::fromUtf8(callout);
            }
        };
        row("gal of 12345.678 bbl", FieldId::Text47, "12345.678", "CmdBBL", FieldId::Text48,
            "518518.476 gal");
        row("L of 1234567.89 cu.m", FieldId::Text50, "1234567.89", "CmdCUM", FieldId::Text51, "1234567890 L");
        row("million m3/d of 0.0000123 mmcfd", FieldId::Text66, "0.0000123", "CmdMMCFD", FieldId::Text67,
            "3.48336E-07 million m3/d");
        row("hectare of 1000000 km2", FieldId::Text1, "1000000", "CmdSQKM", FieldId::Text2,
            "100000000 hectare");
        row("lb input", FieldId::Text9, "123456789012345", "", FieldId::Text9, "123456789012345 lb");
        row("km2 input of 70 digits", FieldId::Text1,
            "1234567890123456789012345678901234567890123456789012345678901234567890", "", FieldId::Text1,
            "1234567890123456789012345678901234567890123456789012345678901234567890 km2");
    }

    // The callout holds the whole value and its unit, just below the field and left-aligned with
    // it; nothing of the field's group outside the field changes a pixel; when the focus leaves,
    // the callout goes and the window is the same picture as before the focus came.
    void calloutShowsTheWholeValue()
    {
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(int, focused);
        QFETCH(FocusBy, by);
        QFETCH(QString, callout);
        writeOrConvert(FieldId(input), typed, command);
        TextField* target = field(FieldId(focused));
        focusElsewhere();
        const QString text = target->text();
        QWidget* group = target->parentWidget();
        const QImage windowBefore = m_window->grab().toImage();
        const QImage groupBefore = group->grab().toImage();
        QVERIFY(!calloutShows(target));

        focus(target, by);
        QTRY_VERIFY(calloutShows(target));
        const ValueCallout& shown = *target->callout();
        QCOMPARE(shown.shownText(), callout);
        QCOMPARE(shown.mapToGlobal(QPoint(0, 0)), target->mapToGlobal(QPoint(0, target->height())));
        QVERIFY(!shown.isWindow());
        QCOMPARE(shown.focusPolicy(), Qt::NoFocus);
        QVERIFY(shown.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->text(), text);
        QCOMPARE(changedOutside(group->grab().toImage(), groupBefore, target->geometry()), 0);
        if (focused == int(FieldId::Text51) && by == FocusBy::Tab) {
            saveScreenshot(QStringLiteral("callout-focused-result"), target);
        }
        if (focused == int(FieldId::Text1) && input == int(FieldId::Text1) && by == FocusBy::Click) {
            saveScreenshot(QStringLiteral("callout-long-input"), target);
        }

        focusElsewhere();
        QVERIFY(!calloutShows(target));
        QCOMPARE(target->text(), text);
        QCOMPARE(m_window->grab().toImage(), windowBefore);
    }

    void cutInputShowsItsStart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cut");
        QTest::newRow("15 digits") << "123456789012345" << true;
        QTest::newRow("a thousand digits") << QString(1000, '4') << true;
        QTest::newRow("fits") << "12345.5" << false;
    }

    // At rest an input too narrow for its text shows the start that fits and "…", as
    // QFontMetrics elides it; the field keeps the text whole.
    void cutInputShowsItsStart()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cut);
        TextField* lb = field(FieldId::Text9);
        focus(lb, FocusBy::Click);
        QTest::keyClicks(lb, typed);
        focusElsewhere();
        QCOMPARE(lb->text(), typed);
        const QString shown = lb->restText();
        if (!cut) {
            QCOMPARE(shown, typed);
            return;
        }
        QVERIFY2(shown.endsWith(kEllipsis) && shown.size() > 4 && typed.startsWith(shown.chopped(1)),
            qPrintable(shown));
        QVERIFY(QFontMetricsF(lb->font(), lb).horizontalAdvance(shown) < lb->lineArea().width());
        QVERIFY(
            lb->grab().save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/cut-input") + scaleSuffix() + ".png"));
    }

    void restTextStandsWhereQLineEditDrawsIt_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("whole");
        QTest::newRow("a shortened result") << int(FieldId::Text2) << " 100000000";
        QTest::newRow("a cut input") << int(FieldId::Text9) << "123456789012345";
    }

    // What a field draws itself at rest is the picture QLineEdit draws of the same characters: a
    // field that holds just those looks the same.
    void restTextStandsWhereQLineEditDrawsIt()
    {
        QFETCH(int, shown);
        QFETCH(QString, whole);
        TextField* target = field(FieldId(shown));
        m_window->write(FieldId(shown), whole.toStdString());
        const QString rest = target->restText();
        QVERIFY(rest != whole);
        const QImage drawnAtRest = target->grab().toImage();
        m_window->write(FieldId(shown), rest.toStdString());
        QCOMPARE(target->restText(), rest);
        QCOMPARE(target->grab().toImage(), drawnAtRest);
    }

    // Typing follows at once; a field whose text fits shows no callout.
    void calloutFollowsTyping()
    {
        TextField* lb = field(FieldId::Text9);
        focus(lb, FocusBy::Click);
        QTest::keyClicks(lb, QStringLiteral("12"));
        QVERIFY(!calloutShows(lb));
        QTest::keyClicks(lb, QStringLiteral("3456789012345"));
        QVERIFY(calloutShows(lb));
        QCOMPARE(lb->callout()->shownText(), QStringLiteral("123456789012345 lb"));
        QTest::keyClick(lb, Qt::Key_6);
        QCOMPARE(lb->callout()->shownText(), QStringLiteral("1234567890123456 lb"));
        lb->selectAll();
        QTest::keyClick(lb, Qt::Key_1);
        QVERIFY(!calloutShows(lb));
    }

    // A click on the Convert of a row whose input is long and focused converts: the callout lies
    // below the row and lets the click through, and the field covers nothing.
    void convertOfALongFocusedInputConverts()
    {
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        QTest::keyClicks(km2, QString(70, QLatin1Char('1')));
        QVERIFY(calloutShows(km2));
        QPushButton* convertButton = button("CmdSQKM");
        const QPoint centre = convertButton->mapTo(m_window.get(), convertButton->rect().center());
        QCOMPARE(m_window->childAt(centre), convertButton);
        QTest::mouseClick(convertButton, Qt::LeftButton, {}, convertButton->rect().center());
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(field(FieldId::Text2)->text(), QStringLiteral(" 1.11111111111111E+71"));
    }

    void calloutStaysInsideTheWindow_data()
    {
        QTest::addColumn<bool>("rightEdge");
        QTest::newRow("the window's right edge") << true;
        QTest::newRow("the window's bottom edge") << false;
    }

    // Where the window's right edge would cut the callout, it moves left; where its bottom would,
    // it stands above the field.
    void calloutStaysInsideTheWindow()
    {
        QFETCH(bool, rightEdge);
        convert(FieldId::Text50, QStringLiteral("1234567.89"), "CmdCUM");
        TextField* target = field(rightEdge ? FieldId::Text53 : FieldId::Text51);
        m_window->write(target == field(FieldId::Text53) ? FieldId::Text53 : FieldId::Text51,
            "123456789012345678901234567890");
        const QPoint inWindow = target->mapTo(m_window.get(), QPoint(0, 0));
        if (rightEdge) {
            m_window->resize(inWindow.x() + target->width() + 20, m_window->height());
        } else {
            m_window->resize(m_window->width(), inWindow.y() + target->height() + 4);
        }
        QTRY_COMPARE(m_window->centralWidget()->width(), m_window->width());
        focus(target, FocusBy::Click);
        QTRY_VERIFY(calloutShows(target));
        const QRect shown = globalGeometry(*target->callout());
        const QRect window = globalGeometry(*m_window);
        const QPoint fieldTop = target->mapToGlobal(QPoint(0, 0));
        QVERIFY2(window.contains(shown),
            qPrintable(QStringLiteral("callout at %1,%2 %3x%4")
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())));
        if (rightEdge) {
            QCOMPARE(shown.top(), fieldTop.y() + target->height());
            QCOMPARE(shown.right(), window.right());
            QVERIFY(shown.left() < fieldTop.x());
            saveScreenshot(QStringLiteral("callout-right-edge"), target);
        } else {
            QCOMPARE(shown.bottom() + 1, fieldTop.y());
            QCOMPARE(shown.left(), fieldTop.x());
        }
    }

    void clickUnderTheCalloutReachesTheControl_data()
    {
        QTest::addColumn<QString>("under"); // what lies under the bbl input's callout
        QTest::addColumn<QString>("action");
        QTest::newRow("a click on the mcfd input") << "Text64"
                                                   << "click";
        QTest::newRow("a double-click on the mcfd input") << "Text64"
                                                          << "double-click";
        QTest::newRow("a drag across the mcfd input") << "Text64"
                                                      << "drag";
        QTest::newRow("a click on the mcfd Convert") << "CmdMCFD"
                                                     << "click";
        QTest::newRow("a wheel turn over the mcfd input") << "Text64"
                                                          << "wheel";
    }

    // The pointer passes through a callout as if it were not there: through the window, as the
    // platform delivers it, to the control beneath.
    void clickUnderTheCalloutReachesTheControl()
    {
        QFETCH(QString, under);
        QFETCH(QString, action);
        m_window->write(FieldId::Text64, "12.5");
        TextField* bbl = field(FieldId::Text63);
        focus(bbl, FocusBy::Click);
        const QString typed(70, QLatin1Char('1'));
        QTest::keyClicks(bbl, typed);
        QVERIFY(calloutShows(bbl));
        auto* target = m_window->findChild<QWidget*>(under);
        const QRect covered(bbl->callout()->mapTo(m_window.get(), QPoint(0, 0)), bbl->callout()->size());
        const QPoint centre = target->mapTo(m_window.get(), target->rect().center());
        QVERIFY2(covered.contains(centre), "the callout covers the control");
        QWindow* window = m_window->windowHandle();
        if (action == QLatin1String("wheel")) {
            // As the platform hands it to the window, which finds the widget under the pointer.
            WheelCount wheels;
            target->installEventFilter(&wheels);
            QWheelEvent turn(centre, m_window->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &turn);
            QCOMPARE(wheels.count, 1);
            QCOMPARE(QApplication::focusWidget(), bbl);
            return;
        }
        if (action == QLatin1String("click")) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        } else if (action == QLatin1String("double-click")) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
        } else {
            const QPoint start = target->mapTo(m_window.get(), QPoint(2, target->height() / 2));
            QTest::mousePress(window, Qt::LeftButton, {}, start);
            QTest::mouseMove(window, centre);
            QTest::mouseMove(window, start + QPoint(target->width() - 4, 0));
            QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(target->width() - 4, 0));
        }
        QCOMPARE(bbl->text(), typed);
        if (under == QLatin1String("CmdMCFD")) {
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(m_window->read(FieldId::Text65), " 354");
            return;
        }
        QTRY_COMPARE(QApplication::focusWidget(), target);
        auto* mcfd = qobject_cast<TextField*>(target);
        if (action == QLatin1String("click")) {
            QTest::keyClick(mcfd, Qt::Key_5);
            QCOMPARE(mcfd->text().count(QLatin1Char('5')), 2);
        } else {
            QCOMPARE(mcfd->selectedText(), QStringLiteral("12.5"));
        }
        QCOMPARE(bbl->text(), typed);
    }

    void calloutFollowsItsWindow_data()
    {
        QTest::addColumn<QSize>("resizedBy");
        QTest::addColumn<QPoint>("movedBy");
        QTest::newRow("resized") << QSize(-60, -20) << QPoint();
        QTest::newRow("moved") << QSize() << QPoint(37, 23);
        QTest::newRow("moved and resized") << QSize(40, 10) << QPoint(-11, 5);
    }

    // Whatever the window's moves and resizes, the focused field's callout is back below it, with
    // no key pressed.
    void calloutFollowsItsWindow()
    {
        QFETCH(QSize, resizedBy);
        QFETCH(QPoint, movedBy);
        TextField* lb = field(FieldId::Text9);
        focus(lb, FocusBy::Click);
        QTest::keyClicks(lb, QStringLiteral("123456789012345678901234567890"));
        QVERIFY(calloutShows(lb));
        if (!resizedBy.isNull()) {
            m_window->resize(m_window->size() + resizedBy);
        }
        if (!movedBy.isNull()) {
            m_window->move(m_window->pos() + movedBy);
        }
        QTRY_COMPARE(m_window->size(), QSize(1280, 760) + resizedBy);
        QTRY_VERIFY(calloutShows(lb));
        QTRY_COMPARE(lb->callout()->mapToGlobal(QPoint(0, 0)), lb->mapToGlobal(QPoint(0, lb->height())));
        QVERIFY(
            QRect(QPoint(0, 0), m_window->size())
                .contains(QRect(lb->callout()->mapTo(m_window.get(), QPoint(0, 0)), lb->callout()->size())));
    }

    // In a window whose content scrolls, the callout follows its field as the content scrolls,
    // goes while the field is out of sight and comes back with it.
    void calloutFollowsAScroll()
    {
        QMainWindow window;
        auto* scroller = new QScrollArea(&window);
        auto* content = new QWidget;
        content->resize(200, 1000);
        auto* field = new TextField(content);
        field->setGeometry(10, 500, 60, 22);
        field->setText(QString(15, QLatin1Char('8')));
        scroller->setWidget(content);
        window.setCentralWidget(scroller);
        window.resize(300, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(scroller->viewport()->height() > 200);
        scroller->ensureWidgetVisible(field);
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(calloutShows(field));
        QCOMPARE(field->callout()->parentWidget(), &window);
        const auto byItsField = [field] {
            return field->callout()->mapToGlobal(QPoint(0, 0))
                == field->mapToGlobal(QPoint(0, field->height()));
        };
        QVERIFY(byItsField());
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->value() + 30);
        QTRY_VERIFY(calloutShows(field) && byItsField());
        scroller->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(!calloutShows(field));
        scroller->ensureWidgetVisible(field);
        QTRY_VERIFY(calloutShows(field) && byItsField());
    }

    // With the window partly beyond the screen's right edge, the callout keeps to the part of the
    // window the screen shows, below its field.
    void calloutStaysOnTheScreen()
    {
        const QRect screen = m_window->screen()->availableGeometry();
        m_window->move(screen.right() + 1 - 400, screen.top());
        TextField* lb = field(FieldId::Text9);
        focus(lb, FocusBy::Click);
        QTest::keyClicks(lb, QString(70, QLatin1Char('4')));
        QTRY_VERIFY(calloutShows(lb));
        QTRY_VERIFY(globalGeometry(*m_window).right() > screen.right());
        const QRect shown = globalGeometry(*lb->callout());
        QVERIFY2(screen.contains(shown) && globalGeometry(*m_window).contains(shown),
            qPrintable(QStringLiteral("callout at %1,%2 %3x%4 on a screen to %5")
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(screen.right())));
        QCOMPARE(shown.top(), lb->mapToGlobal(QPoint(0, lb->height())).y());
        QCOMPARE(lb->callout()->shownText(), QString(70, QLatin1Char('4')) + QStringLiteral(" lb"));
    }

    void keyboardFocusShowsTheStart_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command"); // empty where nothing converts
        QTest::addColumn<int>("focused");
        QTest::addColumn<QString>("whole");
        QTest::newRow("ppg of 0.85 S.G") << int(FieldId::Text31) << "0.85"
                                         << "CmdSG" << int(FieldId::Text32) << " 7.09361908100078";
        QTest::newRow("hectare of 123456789.1234 km2")
            << int(FieldId::Text1) << "123456789.1234"
            << "CmdSQKM" << int(FieldId::Text2) << " 12345678912.34";
        QTest::newRow("a long km2 input") << int(FieldId::Text1) << "123456789012345678901234567890"
                                          << "" << int(FieldId::Text1) << "123456789012345678901234567890";
    }

    // Tab into a field too narrow for its text shows the text's start, all of it selected, with a
    // "…" at each edge the text runs on past; typing replaces it; a click puts the caret where it
    // clicks.
    void keyboardFocusShowsTheStart()
    {
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(int, focused);
        QFETCH(QString, whole);
        writeOrConvert(FieldId(input), typed, command);
        TextField* target = field(FieldId(focused));
        QCOMPARE(target->text(), whole);
        focusElsewhere();

        focus(target, FocusBy::Tab);
        target->repaint();
        QCOMPARE(target->cursorPosition(), 0);
        QCOMPARE(target->selectedText(), whole);
        QCOMPARE(target->markedEdges(), Qt::Edges(Qt::RightEdge));
        if (focused == int(FieldId::Text32)) {
            QVERIFY(target->grab().save(
                QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/tab-long-result") + scaleSuffix() + ".png"));
        }
        QTest::keyClick(target, Qt::Key_End);
        target->repaint();
        QCOMPARE(target->markedEdges(), Qt::Edges(Qt::LeftEdge));
        // From the start, right until the text runs on past both edges; QLineEdit scrolls as it
        // draws, as it does between a person's key presses.
        QTest::keyClick(target, Qt::Key_Home);
        target->repaint();
        QCOMPARE(target->markedEdges(), Qt::Edges(Qt::RightEdge));
        while (target->markedEdges() == Qt::RightEdge && target->cursorPosition() < whole.size()) {
            QTest::keyClick(target, Qt::Key_Right);
            target->repaint();
        }
        QCOMPARE(target->markedEdges(), Qt::LeftEdge | Qt::RightEdge);

        focusElsewhere();
        target->repaint();
        QCOMPARE(target->markedEdges(), Qt::Edges());
        focus(target, FocusBy::Tab);
        if (!target->isReadOnly()) {
            QTest::keyClick(target, Qt::Key_7);
            QCOMPARE(target->text(), QStringLiteral("7"));
            return;
        }
        // A click places the caret where it clicks, with nothing selected.
        focusElsewhere();
        focus(target, FocusBy::Click);
        QVERIFY(!target->hasSelectedText());
        QCOMPARE(target->cursorPosition(), target->cursorPositionAt(target->rect().center()));
    }

    // 100,000 characters: the callout shows their start and end and how many there are.
    void calloutOfAVeryLongText()
    {
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        QApplication::clipboard()->setText(
            QStringLiteral("1234567") + QString(100'000 - 14, QLatin1Char('0')) + QStringLiteral("4567890"));
        QTest::keySequence(km2, QKeySequence::Paste);
        QApplication::clipboard()->clear();
        QCOMPARE(km2->text().size(), 100'000);
        QVERIFY(calloutShows(km2));
        QCOMPARE(km2->callout()->shownText(),
            QStringLiteral("1234567") + kEllipsis + QStringLiteral("4567890 km2, 100,000 characters"));
        QVERIFY(km2->callout()->height() < 4 * km2->height());
    }

    void inputAtOnceAfterTab_data()
    {
        QTest::addColumn<int>("by");
        QTest::newRow("a key typed") << int(FocusBy::Tab);
        QTest::newRow("a click") << int(FocusBy::Click);
    }

    // Input that follows Tab before the window has run its events again, as from a fast typist:
    // a key replaces the whole text, a click puts the caret where it clicks.
    void inputAtOnceAfterTab()
    {
        QFETCH(int, by);
        TextField* bbl = field(FieldId::Text47);
        m_window->write(FieldId::Text47, "10");
        focusElsewhere();
        QWidget* before = bbl->previousInFocusChain();
        while ((before->focusPolicy() & Qt::TabFocus) == 0 || !before->isVisible()) {
            before = before->previousInFocusChain();
        }
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bbl);
        if (FocusBy(by) == FocusBy::Tab) {
            QTest::keyClick(bbl, Qt::Key_7);
            QCOMPARE(bbl->text(), QStringLiteral("7"));
        } else {
            QTest::mouseClick(bbl, Qt::LeftButton, {}, bbl->rect().center());
            QCoreApplication::processEvents();
            QVERIFY(!bbl->hasSelectedText());
            QCOMPARE(bbl->cursorPosition(), bbl->cursorPositionAt(bbl->rect().center()));
        }
        m_window->write(FieldId::Text47, "");
    }

    // Through another window's activation and back, and through a refused paste and its box, the
    // focus stays in its field and the caret where it was; the callout goes while the window is
    // inactive and while the box is open.
    void focusAndCaretStay()
    {
        TextField* bbl = field(FieldId::Text47);
        focus(bbl, FocusBy::Click);
        QTest::keyClicks(bbl, QStringLiteral("123456789012345678901234567890"));
        bbl->setCursorPosition(5);
        QVERIFY(calloutShows(bbl));

        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!calloutShows(bbl));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), bbl);
        QCOMPARE(bbl->cursorPosition(), 5);
        QTRY_VERIFY(calloutShows(bbl));
        other.hide();

        m_realBoxes = true;
        m_calloutShownUnderBox = false;
        QApplication::clipboard()->setText(QString(TextField::kMaxTextLength, QLatin1Char('5')));
        QTest::keySequence(bbl, QKeySequence::Paste);
        QTRY_COMPARE(m_messages.size(), 1);
        QApplication::clipboard()->clear();
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        // The window keeps the field as its focus, which it gets back as the window does (a window
        // manager activates the window again; the offscreen platform needs asking).
        QCOMPARE(m_window->focusWidget(), bbl);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), bbl);
        QVERIFY(!m_calloutShownUnderBox);
        QCOMPARE(bbl->text(), QStringLiteral("123456789012345678901234567890"));
        QCOMPARE(bbl->cursorPosition(), 5);
        QTest::keyClick(bbl, Qt::Key_7);
        QCOMPARE(bbl->text(), QStringLiteral("1234576789012345678901234567890"));
    }

    // Once a Convert's real error box is closed, a long input that was no number has the focus
    // again, whole and selected with its start in sight, and its callout is back.
    void anErrorBoxGivesTheInputBack()
    {
        TextField* bbl = field(FieldId::Text47);
        const QString typed = QStringLiteral("12345678901234567890123456789012345678901234567890x");
        m_realBoxes = true;
        convert(FieldId::Text47, typed, "CmdBBL");
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_window->focusWidget(), bbl);
        // A window manager activates the window again; the offscreen platform needs asking.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), bbl);
        QCOMPARE(bbl->selectedText(), typed);
        QCOMPARE(bbl->cursorPosition(), 0);
        QTRY_VERIFY(calloutShows(bbl));
    }

    void doubleClickSelectsTheNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a result") << "en_US"
                                  << " 1.59"
                                  << "1.59";
        QTest::newRow("a negative result") << "en_US"
                                           << "-4.41"
                                           << "-4.41";
        QTest::newRow("an exponent") << "en_US"
                                     << " 3.48336E-07"
                                     << "3.48336E-07";
        QTest::newRow("en_US grouping") << "en_US"
                                        << "1,234.5"
                                        << "1,234.5";
        QTest::newRow("de_DE grouping") << "de_DE"
                                        << "1.234,5"
                                        << "1.234,5";
        QTest::newRow("a number among words") << "en_US"
                                              << "ab 1,234.5 cd"
                                              << "1,234.5";
        const QLocale arabic(QStringLiteral("ar_SA"));
        QTest::newRow("ar_SA") << "ar_SA" << arabic.toString(-1234.5) << arabic.toString(-1234.5);
    }

    // As a spreadsheet does: the digits, sign, separators and exponent around the click; a
    // triple-click selects the whole field.
    void doubleClickSelectsTheNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        ResultField field;
        field.setFont(fieldFont());
        field.setNumberConventions(numberConventions(QLocale(locale)));
        field.setText(text);
        field.resize(300, 30);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QPoint middle(
            field.lineArea().left() + qRound(QFontMetricsF(field.font(), &field).horizontalAdvance(text) / 2),
            field.height() / 2);
        QTest::mouseDClick(&field, Qt::LeftButton, {}, middle);
        QCOMPARE(field.selectedText(), selected);
        QTest::mouseClick(&field, Qt::LeftButton, {}, middle);
        QCOMPARE(field.selectedText(), text);
    }

    void editsBeyondTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("pasted"); // replaces all but the "0" of "02"
        QTest::addColumn<bool>("taken");
        const qsizetype limit = TextField::kMaxTextLength;
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, one character
        QTest::newRow("digits at the limit") << QString(limit - 3, QLatin1Char('0')) + "12" << true;
        QTest::newRow("digits one beyond") << QString(limit - 2, QLatin1Char('0')) + "12" << false;
        QTest::newRow("emoji at the limit") << emoji.repeated(limit - 1) << true;
        QTest::newRow("emoji one beyond") << emoji.repeated(limit) << false;
        // Two regional indicators make one flag; a letter and its combining marks one character.
        const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"); // U+1F1E9 U+1F1EA
        const QString marked = QString::fromUtf8("e\u0301\u0323"); // e, acute, dot below
        QTest::newRow("flags at the limit") << flag.repeated(limit - 1) << true;
        QTest::newRow("flags one beyond") << flag.repeated(limit) << false;
        QTest::newRow("marked letters at the limit") << marked.repeated(limit - 1) << true;
        QTest::newRow("marked letters one beyond") << marked.repeated(limit) << false;
    }

    // Counted in characters as a person counts them, an emoji, a flag or a letter with its marks
    // being one: a paste that would make the text longer than the limit is refused whole, the field
    // keeps its text and selection, and the box names the field and the limit; one at the limit is
    // taken, and a number converts.
    void editsBeyondTheLimitAreRefused()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        convert(FieldId::Text9, QStringLiteral("3"), "CmdLB");
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        km2->setText(QStringLiteral("02"));
        km2->setSelection(1, 1);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(km2, QKeySequence::Paste);
        QCoreApplication::processEvents();
        QApplication::clipboard()->clear();

        if (taken) {
            QCOMPARE(km2->text(), QStringLiteral("0") + pasted);
            QVERIFY(m_messages.isEmpty());
            click("CmdSQKM");
            if (pasted.endsWith(QLatin1String("12"))) {
                QVERIFY(m_messages.isEmpty());
                QCOMPARE(m_window->read(FieldId::Text2), " 1200");
            } else {
                QCOMPARE(m_messages.size(), 1); // emoji are no number
            }
            return;
        }
        QCOMPARE(km2->text(), QStringLiteral("02"));
        QCOMPARE(km2->selectedText(), QStringLiteral("2"));
        QCOMPARE(m_window->read(FieldId::Text9), "3");
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().contains(QStringLiteral("km2")));
        QVERIFY(m_messages.first().contains(QStringLiteral("100,000 characters")));
        // Typing beyond it is refused the same way.
        m_messages.clear();
        // The refused paste is itself as long as the limit allows.
        const QString& full = pasted;
        km2->setText(full);
        QTest::keyClick(km2, Qt::Key_End);
        QTest::keyClick(km2, Qt::Key_9);
        QCoreApplication::processEvents();
        QCOMPARE(km2->text(), full);
        QCOMPARE(m_messages.size(), 1);
    }
};

QTEST_MAIN(TextFieldTest)
#include "text_field_test.moc"
