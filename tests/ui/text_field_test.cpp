// A focused field shows its whole text, growing over its neighbours and back; an input at rest that
// is cut ends in "…"; a paste longer than the fields' limit is refused whole. Runs at scale 1 and 2.
#include <limits>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "core/conversions.h"
#include "tests/ui/quiet_services.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/widgets/result_field.h"
#include "ui/widgets/text_field.h"

using namespace quillomat;

namespace {

enum class FocusBy { Tab, Click };

struct Place {
    QWidget* widget;
    QWidget* parent;
    QRect geometry;
};

// Every widget of the window but one, where it stands.
QList<Place> placesBesides(QWidget& window, const QWidget* besides)
{
    QList<Place> places;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget != besides && !widget->isWindow() && widget->isVisible()) {
            places.append({widget, widget->parentWidget(), widget->geometry()});
        }
    }
    return places;
}

// The pixels of image inside its frame between columns fromX and toX that hold ink: far from the
// background.
QList<QPoint> inkOf(const QImage& image, const QColor& background, int frame, int fromX, int toX)
{
    QList<QPoint> ink;
    for (int x = fromX; x < toX; ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red())
                + std::abs(pixel.green() - background.green()) + std::abs(pixel.blue() - background.blue());
            if (distance > 120) {
                ink.append({x, y});
            }
        }
    }
    return ink;
}

} // namespace

class TextFieldTest : public QObject {
    Q_OBJECT

    QStringList m_messages;
    std::unique_ptr<Form1> m_window;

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
            QWidget* before = target->previousInFocusChain();
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        }
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QCoreApplication::processEvents();
    }

    // With the field's own font, how far its cursor travels from the text's start to its end: the
    // text's advance while nothing scrolls.
    static int cursorTravel(TextField* target)
    {
        const int cursor = target->cursorPosition();
        target->setCursorPosition(0);
        target->repaint();
        const int start = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        target->end(false);
        target->repaint();
        const int end = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        target->setCursorPosition(cursor);
        return end - start;
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        FormServices services = test::quietServices();
        services.showMessage
            = [this](QWidget*, const QString&, const QString& text) { m_messages.append(text); };
        m_window = std::make_unique<Form1>(services);
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_window->resize(1280, 760);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Focus frames show once the keyboard has moved the focus, as a user's first Tab does.
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
    }

    void init()
    {
        m_window->resize(1280, 760);
        m_messages.clear();
        focusElsewhere();
        resetFields(*m_window);
    }

    void focusedFieldShowsItsWholeText_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command"); // empty where nothing converts
        QTest::addColumn<int>("focused");
        QTest::addColumn<FocusBy>("by");
        QTest::addColumn<bool>("atTheEdge"); // the window ends just past the field
        const auto row = [](const char* name, FieldId input, const char* typed, const char* command,
                             FieldId focused, FocusBy by, bool atTheEdge = false) {
            QTest::newRow(name) << int(input) << QString::fromUtf8(typed) << QString::fromLatin1(command)
                                << int(focused) << by << atTheEdge;
        };
        row("L of 1234567.89 cu.m, by Tab", FieldId::Text50, "1234567.89", "CmdCUM", FieldId::Text51,
            FocusBy::Tab);
        row("L of 1234567.89 cu.m, by a click", FieldId::Text50, "1234567.89", "CmdCUM", FieldId::Text51,
            FocusBy::Click);
        row("million m3/d of 0.0000123 mmcfd, by a click", FieldId::Text66, "0.0000123", "CmdMMCFD",
            FieldId::Text67, FocusBy::Click);
        row("hectare of 1000000 km2, by Tab", FieldId::Text1, "1000000", "CmdSQKM", FieldId::Text2,
            FocusBy::Tab);
        row("lb input, by Tab", FieldId::Text9, "123456789012345", "", FieldId::Text9, FocusBy::Tab);
        row("lb input, by a click", FieldId::Text9, "123456789012345", "", FieldId::Text9, FocusBy::Click);
        // At the client area's right edge: it grows to the left.
        row("L of 1234567.89 cu.m at the window's edge, by Tab", FieldId::Text50, "1234567.89", "CmdCUM",
            FieldId::Text51, FocusBy::Tab, true);
        row("mmcfd input at the window's edge, by a click", FieldId::Text66, "123456789012345", "",
            FieldId::Text66, FocusBy::Click, true);
    }

    // The painted line holds the whole text: the cursor travels the text's whole advance from its
    // start to its end, and no neighbour moved or changed size; when the focus leaves, the field
    // stands where it stood and the window is the same picture as before.
    void focusedFieldShowsItsWholeText()
    {
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(int, focused);
        QFETCH(FocusBy, by);
        QFETCH(bool, atTheEdge);
        if (command.isEmpty()) {
            m_window->write(FieldId(input), typed.toStdString());
        } else {
            convert(FieldId(input), typed, qPrintable(command));
        }
        TextField* target = field(FieldId(focused));
        QVERIFY(target);
        if (atTheEdge) {
            m_window->resize(
                target->mapTo(m_window.get(), QPoint(target->width() + 10, 0)).x(), m_window->height());
            QTRY_COMPARE(m_window->centralWidget()->width(), m_window->width());
        }
        focusElsewhere();
        const QWidget* group = target->parentWidget();
        const QRect rest = target->geometry();
        const QString text = target->text();
        const QImage before = m_window->grab().toImage();
        const QList<Place> neighbours = placesBesides(*m_window, target);

        QWidget* next = target->nextInFocusChain();
        while (!next->isVisible() || !next->isEnabled() || (next->focusPolicy() & Qt::TabFocus) == 0) {
            next = next->nextInFocusChain();
        }
        const QRect restOnScreen(target->mapToGlobal(QPoint(0, 0)), target->size());

        focus(target, by);
        QTRY_VERIFY(target->isGrown());
        const QWidget* client = m_window->centralWidget();
        const QRect grown(target->mapTo(client, QPoint(0, 0)), target->size());
        qInfo("%s holds \"%s\": %d px wide at rest, %d px focused", qPrintable(target->objectName()),
            qPrintable(text), rest.width(), grown.width());
        QVERIFY(grown.width() > rest.width());
        // Tab selected the whole text, and the move out of the group kept it so.
        QCOMPARE(target->selectedText(), by == FocusBy::Tab ? text : QString());
        QCOMPARE(grown.height(), rest.height());
        QCOMPARE(grown.top(), group->mapTo(client, rest.topLeft()).y());
        QVERIFY(client->rect().contains(grown));
        // Grows to the right from its place, unless the client area's edge stops it.
        const int restLeft = group->mapTo(client, rest.topLeft()).x();
        QVERIFY(grown.left() == restLeft || grown.right() == client->rect().right());
        QVERIFY(grown.left() <= restLeft);
        QCOMPARE(grown.left() < restLeft, atTheEdge);
        const qreal advance = QFontMetricsF(target->font(), target).horizontalAdvance(text);
        QVERIFY2(std::abs(cursorTravel(target) - advance) <= 1.5,
            qPrintable(QStringLiteral("travel %1, advance %2").arg(cursorTravel(target)).arg(advance)));
        // Drawn above everything it covers.
        QCOMPARE(m_window->childAt(m_window->centralWidget()->mapTo(m_window.get(), grown.center())), target);
        QCOMPARE(target->text(), text);
        for (const Place& place : neighbours) {
            QCOMPARE(place.widget->parentWidget(), place.parent);
            QCOMPARE(place.widget->geometry(), place.geometry);
        }
        if (focused == int(FieldId::Text51) && by == FocusBy::Tab && !atTheEdge) {
            QVERIFY(m_window->grab().save(
                QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/focused-long-result") + scaleSuffix() + ".png"));
        }

        // Assistive tools find it where it shows.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
        QCOMPARE(accessible->rect(), QRect(target->mapToGlobal(QPoint(0, 0)), target->size()));
        QCOMPARE(accessible->text(QAccessible::Value), text);

        // Tab goes on in the window's order, and the field goes back.
        QTest::keyClick(target, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
        QVERIFY(!target->isGrown());
        QCOMPARE(accessible->rect(), restOnScreen);
        focusElsewhere();
        QVERIFY(!target->isGrown());
        QCOMPARE(target->parentWidget(), group);
        QCOMPARE(target->geometry(), rest);
        QCOMPARE(target->text(), text);
        QCOMPARE(m_window->grab().toImage(), before);
    }

    // Typing lengthens the text and the field grows with it, up to the client area's width; a
    // million characters then scroll inside that width as in any line edit.
    void growthStopsAtTheClientWidth()
    {
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        QTest::keyClicks(km2, QStringLiteral("1234567890123456789012345"));
        QTRY_VERIFY(km2->isGrown());
        const int typedWidth = km2->width();
        QTest::keyClicks(km2, QStringLiteral("1234567890"));
        QVERIFY(km2->width() > typedWidth);

        QString digits(TextField::kMaxTextLength - km2->text().size(), QLatin1Char('7'));
        QApplication::clipboard()->setText(digits);
        QTest::keySequence(km2, QKeySequence::Paste);
        QCOMPARE(km2->text().size(), TextField::kMaxTextLength);
        const QWidget* client = m_window->centralWidget();
        QCOMPARE(km2->geometry(), QRect(0, km2->y(), client->width(), km2->height()));
        // The cursor at the end stays inside the field: the text scrolled.
        km2->repaint();
        QVERIFY(km2->rect().contains(km2->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
        const QRect atEnd = km2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QTest::keyClick(km2, Qt::Key_Home);
        km2->repaint();
        const QRect atStart = km2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(km2->rect().contains(atStart.center()));
        QVERIFY(atEnd.x() - atStart.x() > km2->width() / 2);

        // Clicks and drags find their characters in the stretch that shows: the eleventh digit,
        // then with Shift the twenty-first, then a drag back to the third.
        const qreal digit = QFontMetricsF(km2->font(), km2).horizontalAdvance(QLatin1Char('7'));
        const auto at = [&](int characters) {
            return QPoint(atStart.x() + qRound(digit * characters + digit / 4), km2->height() / 2);
        };
        QTest::mouseClick(km2, Qt::LeftButton, {}, at(10));
        QCOMPARE(km2->cursorPosition(), 10);
        QTest::mouseClick(km2, Qt::LeftButton, Qt::ShiftModifier, at(20));
        QCOMPARE(km2->selectionStart(), 10);
        QCOMPARE(km2->selectionLength(), 10);
        QTest::mousePress(km2, Qt::LeftButton, {}, at(10));
        QMouseEvent drag(QEvent::MouseMove, at(2), km2->mapToGlobal(at(2)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(km2, &drag);
        QTest::mouseRelease(km2, Qt::LeftButton, {}, at(2));
        QCOMPARE(km2->selectionStart(), 2);
        QCOMPARE(km2->selectedText(), QStringLiteral("34567890"));
        QCOMPARE(km2->width(), client->width());

        // The window made narrower: the field follows the client area's width.
        m_window->resize(900, 760);
        QTRY_COMPARE(km2->width(), client->width());
        m_window->resize(1280, 760);
        QTRY_COMPARE(km2->width(), client->width());
        QApplication::clipboard()->clear();
    }

    void cutInputEndsInAnEllipsis_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cut");
        QTest::newRow("15 digits") << "123456789012345" << true;
        QTest::newRow("a thousand digits") << QString(1000, '4') << true;
        QTest::newRow("fits") << "12345.5" << false;
    }

    // The last columns of the line hold the ellipsis' dots, where a cut digit would reach the digits'
    // height; the text itself stays whole.
    void cutInputEndsInAnEllipsis()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cut);
        TextField* lb = field(FieldId::Text9);
        focus(lb, FocusBy::Click);
        QTest::keyClicks(lb, typed);
        focusElsewhere();
        QCOMPARE(lb->text(), typed);

        const QImage painted = lb->grab().toImage();
        if (cut) {
            QVERIFY(
                painted.save(QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/cut-input") + scaleSuffix() + ".png"));
        }
        const qreal ratio = painted.devicePixelRatio();
        const QFontMetricsF metrics(lb->font(), lb);
        const int frame = qRound(3 * ratio);
        const int lineRight = painted.width() - frame;
        const int markLeft = lineRight - qRound(metrics.horizontalAdvance(QChar(0x2026)) * ratio);
        const QColor background = lb->palette().color(QPalette::Base);
        const QList<QPoint> mark = inkOf(painted, background, frame, markLeft, lineRight);
        const QList<QPoint> digits = inkOf(painted, background, frame, frame, markLeft);
        QVERIFY(!digits.isEmpty());
        const auto heightOf = [](const QList<QPoint>& points) {
            int top = std::numeric_limits<int>::max();
            int bottom = -1;
            for (const QPoint& point : points) {
                top = std::min(top, point.y());
                bottom = std::max(bottom, point.y());
            }
            return bottom - top + 1;
        };
        if (!cut) {
            QVERIFY(mark.isEmpty());
            return;
        }
        QVERIFY(!mark.isEmpty());
        // Dots, in one thin band, where a digit would reach over the digits' height.
        QVERIFY2(heightOf(mark) * 3 <= heightOf(digits),
            qPrintable(QStringLiteral("ink %1 high at the right edge").arg(heightOf(mark))));
    }

    void longEditsOverASelection_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("left"); // what the field holds after
        QTest::addColumn<QString>("copied"); // empty where the clipboard keeps "12"
        const QString kept = QStringLiteral("1") + QString(50'000, '8');
        QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << "1"
                                << "";
        QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << "1"
                                   << "";
        QTest::newRow("typed over") << QKeySequence(Qt::Key_7) << "17"
                                    << "";
        QTest::newRow("pasted over") << QKeySequence(QKeySequence::Paste) << "112"
                                     << "";
        QTest::newRow("cut") << QKeySequence(QKeySequence::Cut) << "1" << kept.mid(1);
    }

    // Edits of a long selection, made whole rather than character by character, do what the
    // same short edits do.
    void longEditsOverASelection()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, left);
        QFETCH(QString, copied);
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        QApplication::clipboard()->setText(QStringLiteral("1") + QString(50'000, '8'));
        QTest::keySequence(km2, QKeySequence::Paste);
        QApplication::clipboard()->setText(QStringLiteral("12"));
        km2->setSelection(1, int(km2->text().size()) - 1);
        QTest::keySequence(km2, keys);
        QCOMPARE(km2->text(), left);
        QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("12") : copied);
        QApplication::clipboard()->clear();
    }

    void pasteBeyondTheLimitIsRefused_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("at the limit") << TextField::kMaxTextLength << true;
        QTest::newRow("one beyond the limit") << TextField::kMaxTextLength + 1 << false;
    }

    // Into a field that holds a number, over a selection that replaces all but its first digit: the
    // text it would make is what counts; refused, every field keeps what it held and the box names
    // the field and the limit.
    void pasteBeyondTheLimitIsRefused()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        convert(FieldId::Text1, QStringLiteral("12"), "CmdSQKM");
        convert(FieldId::Text9, QStringLiteral("3"), "CmdLB");
        std::vector<std::string> before;
        for (int number = 1; number <= kFieldCount; ++number) {
            before.push_back(m_window->read(fieldFromNumber(number)));
        }
        TextField* km2 = field(FieldId::Text1);
        focus(km2, FocusBy::Click);
        km2->setSelection(1, 1);
        QApplication::clipboard()->setText(QString(length - 1, QLatin1Char('5')));
        QTest::keySequence(km2, QKeySequence::Paste);
        QCoreApplication::processEvents();
        QApplication::clipboard()->clear();

        if (taken) {
            QCOMPARE(km2->text().size(), length);
            QVERIFY(m_messages.isEmpty());
            return;
        }
        for (int number = 1; number <= kFieldCount; ++number) {
            QCOMPARE(m_window->read(fieldFromNumber(number)), before.at(number - 1));
        }
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().contains(QStringLiteral("Area, km2, input")));
        QVERIFY(m_messages.first().contains(QStringLiteral("1,000,000 characters")));
        // Typing beyond it is refused the same way.
        m_messages.clear();
        km2->selectAll();
        QApplication::clipboard()->setText(QString(TextField::kMaxTextLength, QLatin1Char('5')));
        QTest::keySequence(km2, QKeySequence::Paste);
        QApplication::clipboard()->clear();
        QTest::keyClick(km2, Qt::Key_End);
        QTest::keyClick(km2, Qt::Key_9);
        QCoreApplication::processEvents();
        QCOMPARE(km2->text(), QString(TextField::kMaxTextLength, QLatin1Char('5')));
        QCOMPARE(m_messages.size(), 1);
    }
};

QTEST_MAIN(TextFieldTest)
#include "text_field_test.moc"
