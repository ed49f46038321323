// What screen readers get from the window. A Convert's input and results, and a Reset, are
// announced by a Notification that is shown (Orca speaks such an object when it shows), with
// nothing drawn for it and the focus left where it was, and raised as UI Automation notifications
// on the window (what Windows readers speak), through the services' stand-in. A field's text is
// read whole: its attribute runs cover every character, where Qt's own line edit answers with empty
// runs and Orca drops the last digit, and a NUL is heard as U+2400 in its place; the rest of what
// it tells assistive tools is what Qt's line edit tells them.
#include <cstring>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/field_store.h"
#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "ui/accessibility/result_announcer.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/uia_notifications.h"
#include "ui/widgets/text_field.h"

using namespace quillomat;

namespace {

// The announcements a widget made: each time it is shown, its accessible role and name as a
// screen reader reads them then. Qt sends the accessibility event ObjectShow as it shows a widget;
// the offscreen platform has no accessibility bridge to send it to, so the test watches the show.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(QWidget& widget)
        : QObject(&widget)
    {
        widget.installEventFilter(this);
    }

    QStringList shown;
    QStringList descriptions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
            if (accessible != nullptr && accessible->role() == QAccessible::Notification) {
                shown.append(accessible->text(QAccessible::Name));
                descriptions.append(accessible->text(QAccessible::Description));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

quint64 stateBits(const QAccessible::State& state)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof bits);
    return bits;
}

QString trimmed(const char* text)
{
    return QString::fromUtf8(text).trimmed();
}

// The notifications a Windows reader would have been given: each one's text, on the window's
// handle, as a completed action of which only the most recent is to be said.
QStringList notifiedTexts(const QList<UiaNotification>& notifications, WId window)
{
    QStringList texts;
    for (const UiaNotification& notification : notifications) {
        const bool asExpected = notification.window == window
            && notification.kind == NotificationKind::ActionCompleted
            && notification.processing == NotificationProcessing::MostRecent
            && !notification.activityId.isEmpty();
        texts.append(
            asExpected ? notification.text : QStringLiteral("(raised otherwise) ") + notification.text);
    }
    return texts;
}

} // namespace

class ScreenReaderInterfacesTest : public QObject {
    Q_OBJECT

    test::FakeServices m_services;
    std::unique_ptr<Form1> m_form;

    template <typename Widget> Widget* element(const char* name) const
    {
        return m_form->findChild<Widget*>(QString::fromLatin1(name));
    }

    [[nodiscard]] ResultAnnouncer& announcer() const { return *m_form->findChild<ResultAnnouncer*>(); }

    // The window's picture outside the given widgets, which are painted over in black.
    [[nodiscard]] QImage pictureOutside(const QList<QWidget*>& widgets) const
    {
        QImage picture = m_form->grab().toImage();
        const qreal scale = picture.devicePixelRatio();
        for (const QWidget* widget : widgets) {
            const QRect place(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size());
            const QRectF scaled(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale);
            for (int y = qFloor(scaled.top()); y < qCeil(scaled.bottom()) && y < picture.height(); ++y) {
                for (int x = qFloor(scaled.left()); x < qCeil(scaled.right()) && x < picture.width(); ++x) {
                    picture.setPixel(x, y, qRgb(0, 0, 0));
                }
            }
        }
        return picture;
    }

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        m_form = std::make_unique<Form1>(m_services.services());
        // Wide enough that the right-hand groups lie fully inside, as a user would enlarge it.
        m_form->resize(1280, 760);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void init()
    {
        m_services.messages.clear();
        m_services.notifications.clear();
    }

    [[nodiscard]] QStringList notified() const
    {
        return notifiedTexts(m_services.notifications, m_form->winId());
    }

    void convertSpeaksTheResults_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("announcement");

        QTest::newRow("bbl 10") << "CmdBBL"
                                << "Text47"
                                << "10" << QStringList{"Text46", "Text48"}
                                << QStringLiteral("Volume, 10 bbl: %1 cu.m, %2 gal")
                                       .arg(trimmed(expected::kBbl10CuM), trimmed(expected::kBbl10Gal));
        QTest::newRow("km2, three outputs") << "CmdSQKM"
                                            << "Text1"
                                            << "1.5" << QStringList{"Text2", "Text3", "Text4"}
                                            << "Area, 1.5 km2: 150 hectare, 370.65 acre, 0.579 sq.mile";
        QTest::newRow("kg, negative")
            << "CmdKG"
            << "Text11"
            << "-2" << QStringList{"Text12"}
            << QStringLiteral("Mass, -2 kg: %1 lb (pound)").arg(trimmed(expected::kKgMinus2Lb));
        QTest::newRow("C reading")
            << "CmdC"
            << "Text14"
            << "-40" << QStringList{"Text13"}
            << QStringLiteral("Temperature, -40 C: %1 F").arg(trimmed(expected::kCMinus40F));
        // The input as typed, not as the number it reads as: "10.50", "1e1", between blanks.
        QTest::newRow("bbl, trailing zero")
            << "CmdBBL"
            << "Text47"
            << "10.50" << QStringList{"Text46", "Text48"} << "Volume, 10.50 bbl: 1.6695 cu.m, 441 gal";
        QTest::newRow("bbl, exponent between blanks")
            << "CmdBBL"
            << "Text47"
            << " 1e1 " << QStringList{"Text46", "Text48"}
            << QStringLiteral("Volume, 1e1 bbl: %1 cu.m, %2 gal")
                   .arg(trimmed(expected::kBbl10CuM), trimmed(expected::kBbl10Gal));
    }

    // Type, Tab, Space: the results are spoken, twice for two Converts, with the focus kept on
    // Convert and not a pixel changed outside the results.
    void convertSpeaksTheResults()
    {
        QFETCH(QString, command);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QStringList, outputs);
        QFETCH(QString, announcement);

        auto* field = m_form->findChild<QLineEdit*>(input);
        auto* convert = m_form->findChild<QPushButton*>(command);
        QVERIFY(field != nullptr && convert != nullptr);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, typed);
        convert->setFocus(Qt::TabFocusReason);
        QList<QWidget*> results;
        for (const QString& output : outputs) {
            results.append(m_form->findChild<QWidget*>(output));
            QVERIFY(results.last() != nullptr);
            qobject_cast<QLineEdit*>(results.last())->clear();
        }
        const QImage before = pictureOutside(results);
        auto* recorder = new ShowRecorder(announcer());

        QTest::keyClick(convert, Qt::Key_Space);
        QCOMPARE(recorder->shown, QStringList{announcement});
        QCOMPARE(recorder->descriptions, QStringList{announcement});
        QCOMPARE(notified(), QStringList{announcement});
        QCOMPARE(QApplication::focusWidget(), convert);
        QCOMPARE(pictureOutside(results), before);

        // The same results again are spoken again: Orca speaks a Notification each time it shows.
        QTest::keyClick(convert, Qt::Key_Space);
        QCOMPARE(recorder->shown, (QStringList{announcement, announcement}));
        QCOMPARE(notified(), (QStringList{announcement, announcement}));
        delete recorder;
        QVERIFY(m_services.messages.isEmpty());
    }

    // Reset says so, where the focus stays, on Windows too; an announcement of results not yet
    // said is replaced by it (one activity for both).
    void resetSaysTheFieldsAreCleared()
    {
        auto* input = element<QLineEdit>("Text47");
        input->setText(QStringLiteral("10"));
        QTest::mouseClick(element<QPushButton>("CmdBBL"), Qt::LeftButton);
        auto* reset = element<QPushButton>("CmdRESET");
        reset->setFocus(Qt::TabFocusReason);
        ShowRecorder recorder(announcer());

        QTest::keyClick(reset, Qt::Key_Space);
        QCOMPARE(recorder.shown, QStringList{"All fields cleared."});
        QCOMPARE(notified().size(), 2);
        QCOMPARE(notified().last(), QStringLiteral("All fields cleared."));
        QCOMPARE(m_services.notifications.last().activityId, m_services.notifications.first().activityId);
        QCOMPARE(QApplication::focusWidget(), reset);
        QVERIFY(input->text().isEmpty());
        QVERIFY(element<QLineEdit>("Text46")->text().isEmpty());
        QVERIFY(m_services.messages.isEmpty());
    }

    // The announcer takes no room, no focus and no clicks, and no native window of its own: the
    // window's handle is asked of the window.
    void announcerIsNowhere()
    {
        ResultAnnouncer& shown = announcer();
        QVERIFY(shown.geometry().isEmpty());
        QVERIFY(!shown.testAttribute(Qt::WA_NativeWindow));
        QVERIFY(m_form->winId() != 0);
        QCOMPARE(shown.focusPolicy(), Qt::NoFocus);
        QVERIFY(shown.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(m_form->findChildren<ResultAnnouncer*>().size(), 1);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QVERIFY(!accessible->state().focusable);
    }

    // A Convert that fails is spoken as its message box; nothing is announced.
    void failedConvertAnnouncesNothing()
    {
        auto* field = element<QLineEdit>("Text47");
        field->setText(QStringLiteral("abc"));
        auto* convert = element<QPushButton>("CmdBBL");
        convert->setFocus(Qt::TabFocusReason);
        ShowRecorder recorder(announcer());
        QTest::keyClick(convert, Qt::Key_Space);
        QCOMPARE(m_services.texts(), QStringList{QString::fromUtf8(expected::kAbcInBbl)});
        QVERIFY(recorder.shown.isEmpty());
        QVERIFY(m_services.notifications.isEmpty());
    }

    void fieldTextIsReadWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");

        const auto asHeld = [](const char* row, const char* name, const QString& text) {
            QTest::newRow(row) << name << text << text;
        };
        asHeld("cu.m result 1.59", "Text46", QString::fromUtf8(expected::kBbl10CuM));
        asHeld("gal result 420", "Text48", QString::fromUtf8(expected::kBbl10Gal));
        asHeld("negative result", "Text12", QString::fromUtf8(expected::kKgMinus2Lb));
        asHeld("exponent", "Text2", QStringLiteral(" 1E+15"));
        // Shortened at rest ("≈1.23E+09"), read whole.
        asHeld("long result", "Text51", QStringLiteral(" 1234567890"));
        asHeld("input 10", "Text47", QStringLiteral("10"));
        asHeld("Arabic digits", "Text1", QStringLiteral("١٫٥"));
        asHeld("one character", "Text1", QStringLiteral("7"));
        asHeld("empty", "Text1", QString());
        // Drawn as blanks by the field, heard as they are.
        asHeld("a tab and a CR", "Text47", QStringLiteral("1\t2\r3"));
        // The bus would end the text at a NUL: U+2400 stands in its place.
        QTest::newRow("NUL between digits")
            << "Text47" << QStringLiteral(u"1\u00002") << QStringLiteral(u"1\u24002");
        QTest::newRow("NUL alone") << "Text47" << QStringLiteral(u"\u0000") << QStringLiteral(u"\u2400");
        QTest::newRow("two NULs at the end")
            << "Text47" << QStringLiteral(u"12\u0000\u0000") << QStringLiteral(u"12\u2400\u2400");
    }

    // Every character lies in an attribute run, and the text, its length, each character and the
    // line are the field's text whole, one character heard for each the field holds.
    void fieldTextIsReadWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, heard);

        auto* field = m_form->findChild<QLineEdit*>(name);
        QVERIFY(field != nullptr);
        field->setText(text);
        QCOMPARE(field->text(), text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible != nullptr);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        QVERIFY(textInterface != nullptr);
        const int length = static_cast<int>(text.size());

        QCOMPARE(accessible->text(QAccessible::Value), heard);
        QCOMPARE(textInterface->characterCount(), length);
        QCOMPARE(textInterface->text(0, length), heard);
        for (int offset = 0; offset < length; ++offset) {
            int start = -1;
            int end = -1;
            textInterface->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end,
                qPrintable(QStringLiteral("offset %1: run [%2, %3)").arg(offset).arg(start).arg(end)));
            QCOMPARE(textInterface->textAtOffset(offset, QAccessible::CharBoundary, &start, &end),
                heard.mid(offset, 1));
            QCOMPARE(start, offset);
            QCOMPARE(end, offset + 1);
        }
        // The line, asked for at its start and at the cursor after its last character (an empty
        // text has no line, for Qt's line edit as for ours).
        for (const int offset : {0, length}) {
            if (length == 0) {
                break;
            }
            int start = -1;
            int end = -1;
            QCOMPARE(textInterface->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), heard);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
        field->clear();
    }

    // The caret and the selection stand where they stand in the field, beside a NUL heard as U+2400.
    void offsetsAreTheFields()
    {
        auto* field = element<QLineEdit>("Text47");
        field->setText(QStringLiteral(u"1\u00002"));
        QAccessibleTextInterface* textInterface
            = QAccessible::queryAccessibleInterface(field)->textInterface();
        field->setCursorPosition(2);
        QCOMPARE(textInterface->cursorPosition(), 2);
        int start = -1;
        int end = -1;
        QCOMPARE(
            textInterface->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
        QCOMPARE(start, 2);

        field->setSelection(1, 1);
        textInterface->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 2);
        QCOMPARE(textInterface->text(start, end), QStringLiteral(u"\u2400"));
        textInterface->setSelection(0, 0, 2);
        QCOMPARE(field->selectedText(), QStringLiteral(u"1\u0000"));
        field->clear();
    }

    // Every field of the window has the interface, also those built while accessibility was on.
    void everyFieldHasOneRun()
    {
        const QList<TextField*> fields = m_form->findChildren<TextField*>();
        QCOMPARE(fields.size(), kFieldCount);
        for (TextField* field : fields) {
            field->setText(QStringLiteral("1.59"));
            QAccessibleTextInterface* textInterface
                = QAccessible::queryAccessibleInterface(field)->textInterface();
            int start = -1;
            int end = -1;
            textInterface->attributes(3, &start, &end);
            QVERIFY2(start == 0 && end == 4, qPrintable(field->objectName()));
            field->clear();
        }
    }

    void sameAsQtLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("description");

        QTest::newRow("empty input") << "" << false << false << ""
                                     << "";
        QTest::newRow("focused result with a formula") << " 1.59" << false << true << "bbl x 0.159 = cu.m"
                                                       << "";
        QTest::newRow("earlier result") << " 420" << false << false << "bbl x 42 = gal"
                                        << "From 10 bbl. The input now reads 250: click Convert to update.";
        QTest::newRow("read-only, focused") << "12" << true << true << ""
                                            << "";
    }

    // Role, name, description, value, state and actions as Qt's own line edit gives them, so that
    // screen readers and the window's other tests see the same field.
    void sameAsQtLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(bool, focused);
        QFETCH(QString, toolTip);
        QFETCH(QString, description);

        QWidget host;
        auto* ours = new TextField(&host);
        auto* qts = new QLineEdit(&host);
        auto* elsewhere = new QPushButton(&host);
        ours->move(0, 0);
        qts->move(0, 40);
        elsewhere->move(0, 80);
        for (QLineEdit* edit : {static_cast<QLineEdit*>(ours), qts}) {
            edit->setText(text);
            edit->setReadOnly(readOnly);
            edit->setToolTip(toolTip);
            edit->setAccessibleDescription(description);
            edit->setAccessibleName(QStringLiteral("Volume, cu.m"));
        }
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));

        // Each as it is with the focus, or without it.
        struct Seen {
            QAccessible::Role role;
            QStringList texts;
            quint64 state;
            QStringList actions;
            bool editable;
        };
        const auto seen = [&](QLineEdit* edit) {
            (focused ? static_cast<QWidget*>(edit) : elsewhere)->setFocus(Qt::TabFocusReason);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            return Seen{accessible->role(),
                {accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
                    accessible->text(QAccessible::Value)},
                stateBits(accessible->state()), accessible->actionInterface()->actionNames(),
                accessible->editableTextInterface() != nullptr};
        };
        const Seen ourSide = seen(ours);
        const Seen qtSide = seen(qts);
        QCOMPARE(ourSide.role, QAccessible::EditableText);
        QCOMPARE(ourSide.role, qtSide.role);
        QCOMPARE(ourSide.texts, qtSide.texts);
        QCOMPARE(ourSide.state, qtSide.state);
        QCOMPARE(ourSide.actions, qtSide.actions);
        QVERIFY(ourSide.editable && qtSide.editable);
    }

    void tabTellsTheFocusBeforeTheSelection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        // What the field reached holds, where it is not the result that converting 10 bbl wrote.
        QTest::addColumn<QString>("text");
        QTest::newRow("Tab from the cu.m result into the gal result")
            << "Text46" << false << "Text48" << QString();
        QTest::newRow("Shift+Tab from the gal result into the cu.m result")
            << "Text48" << true << "Text46" << QString();
        QTest::newRow("Tab from the gal result into the next row's input")
            << "Text48" << false << "Text44" << QStringLiteral("1,234.5");
        QTest::newRow("Tab from the gal result into an empty input")
            << "Text48" << false << "Text44" << QStringLiteral("");
    }

    // Tab tells assistive tools of the focus first, then of the text it selects, and of nothing
    // about the field it leaves: a screen reader reads each stop once, its name first.
    void tabTellsTheFocusBeforeTheSelection()
    {
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        QFETCH(QString, text);
        element<QLineEdit>("Text47")->setText(QStringLiteral("10"));
        QTest::mouseClick(element<QPushButton>("CmdBBL"), Qt::LeftButton);
        auto* left = element<QLineEdit>(qPrintable(from));
        auto* reached = element<QLineEdit>(qPrintable(to));
        if (!text.isNull()) {
            reached->setText(text);
        }
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        element<QPushButton>("CmdRESET")->setFocus(Qt::OtherFocusReason);
        left->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(left->hasSelectedText());

        // The offscreen platform has no bridge, so Qt sends no accessible events here: the signals
        // watched are those Qt emits at once before its Focus and TextSelectionChanged events.
        QStringList sent;
        QObject watcher;
        connect(qApp, &QApplication::focusChanged, &watcher, [&](QWidget* /*old*/, QWidget* now) {
            sent.append(QStringLiteral("focus ") + now->objectName());
        });
        for (QLineEdit* field : {left, reached}) {
            connect(field, &QLineEdit::selectionChanged, &watcher,
                [&sent, field] { sent.append(QStringLiteral("selection ") + field->objectName()); });
        }
        QTest::keyClick(left, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();

        QCOMPARE(QApplication::focusWidget(), reached);
        QCOMPARE(reached->selectedText(), reached->text());
        // The focus first, then the selection of the field reached, and nothing of the field left.
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first(), QStringLiteral("focus ") + to);
        QCOMPARE(sent.mid(1).removeAll(QStringLiteral("selection ") + to), sent.size() - 1);
        QVERIFY(reached->text().isEmpty() || sent.size() > 1);
        element<QPushButton>("CmdRESET")->setFocus(Qt::OtherFocusReason);
    }

    // Edits through the interface are the field's own: undone with Ctrl+Z, refused when read-only.
    void editsAsTheFieldsOwn()
    {
        auto* field = element<QLineEdit>("Text47");
        field->setText(QStringLiteral("10"));
        QAccessibleEditableTextInterface* editable
            = QAccessible::queryAccessibleInterface(field)->editableTextInterface();
        editable->replaceText(0, 2, QStringLiteral("250"));
        QCOMPARE(field->text(), QStringLiteral("250"));
        editable->insertText(3, QStringLiteral(".5"));
        editable->deleteText(0, 1);
        QCOMPARE(field->text(), QStringLiteral("50.5"));
        field->undo();
        QCOMPARE(field->text(), QStringLiteral("250.5"));

        field->setReadOnly(true);
        editable->replaceText(0, 5, QStringLiteral("1"));
        QCOMPARE(field->text(), QStringLiteral("250.5"));
        field->setReadOnly(false);
        field->clear();
    }
};

QTEST_MAIN(ScreenReaderInterfacesTest)
#include "screen_reader_interfaces_test.moc"
