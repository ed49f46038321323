// The message box as FormServices::system() shows it, for the texts that quote what was typed: the
// text in the box, the box within the screen, the closing quote in sight, nothing on stderr, and
// text that can be selected and copied. Each row leaves a screenshot message-<row>.png in the build
// tree.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/conversions.h"
#include "tests/expected_texts.h"
#include "tests/ui/element_links.h"
#include "ui/commands/error_messages.h"
#include "ui/commands/web_links.h"
#include "ui/platform/message_box.h"

using namespace quillomat;

namespace {

QStringList messagesSeen;

void recordMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    messagesSeen.append(text);
}

// Qt's messages while the box is built, shown and drawn.
class RecordedMessages {
public:
    RecordedMessages()
        : m_previous(qInstallMessageHandler(recordMessage))
    {
        messagesSeen.clear();
    }
    ~RecordedMessages() { qInstallMessageHandler(m_previous); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    // The offscreen platform's own note about window hints says nothing of the box's text.
    [[nodiscard]] static QStringList aboutText()
    {
        QStringList seen = messagesSeen;
        seen.removeIf([](const QString& text) { return text.contains(QLatin1String("propagateSizeHints")); });
        return seen;
    }

private:
    QtMessageHandler m_previous;
};

NumberConventions arSa()
{
    NumberConventions conventions;
    conventions.negativeSign = "\u061C-";
    conventions.positiveSign = "\u061C+";
    return conventions;
}

// message-<row>.png, or message-<row>@2x.png at twice the scale, which runs beside it.
QString screenshotPath(const QWidget& box, QString row)
{
    const QString scale = box.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
    return QStringLiteral(QUILLOMAT_SCREENSHOT_DIR "/message-%1%2.png").arg(row.replace(' ', '-'), scale);
}

// The widest box QMessageBox makes of text on this screen: a plain one whose text asks for the
// whole screen.
int widestBox(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillomat"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        return -1;
    }
    messageTextLabel(box)->setMinimumWidth(box.screen()->availableGeometry().width());
    box.setText(text);
    return box.frameGeometry().width();
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxShowsTheQuoteWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("arabicLocale");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("explanation"); // of the spelled characters, after the message

        const QString alm(QChar(0x061C));
        const QString fsi(QChar(0x2068));
        const QString pdi(QChar(0x2069));
        // No font here draws Devanagari, so its digits are spelled; a desktop with such a font (Windows
        // has Nirmala UI) shows them as typed.
        const QString devanagari = QStringLiteral("\u0967\u0968\u0969");
        const QString devanagariQuote = QFontDatabase::families(QFontDatabase::Devanagari).isEmpty()
            ? QStringLiteral("<U+0967><U+0968><U+0969>")
            : devanagari;
        const QString devanagariExplanation = devanagariQuote == devanagari
            ? QString()
            : QStringLiteral(" (<U+0967> is a character that no installed font draws.)");
        const QString direction
            = QStringLiteral(" (<U+%1> is a character that changes the direction of the text around it.)");
        // clang-format off
        QTest::newRow("ar_SA minus") << alm + "-\u0661\u0662x" << true << fsi + alm + "-\u0661\u0662x" + pdi << "";
        QTest::newRow("ar_SA minus elsewhere") << alm + "-12" << false << "<U+061C>-12" << direction.arg("061C");
        QTest::newRow("U+200B inside") << "1\u200B2" << false << "1<U+200B>2"
            << " (<U+200B> is a character that shows nothing.)";
        QTest::newRow("U+200F inside") << "1\u200F2" << false << "1<U+200F>2" << direction.arg("200F");
        QTest::newRow("CR LF") << "1\r\n2" << false << "1<CR><LF>2" << " (<CR> is a carriage return and <LF> a line feed.)";
        QTest::newRow("BEL") << "1\a2" << false << "1<U+0007>2" << " (<U+0007> is a control character.)";
        QTest::newRow("NUL") << QStringLiteral("1") + QChar(0) + "2" << false << "1<U+0000>2"
            << " (<U+0000> is a control character.)";
        QTest::newRow("40 U+202E") << QString(40, QChar(0x202E)) << false << "<U+202E><U+202E><U+202E><U+202E>\u2026"
            << direction.arg("202E");
        QTest::newRow("Devanagari digits") << devanagari << false << devanagariQuote << devanagariExplanation;
        // clang-format on
    }

    void boxShowsTheQuoteWhole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, arabicLocale);
        QFETCH(QString, quote);
        QFETCH(QString, explanation);
        const std::string typedText = typed.toStdString();
        const QString text = conversionErrorText(ConversionError(13), {rowForCommand("CmdSQKM"), typedText},
            arabicLocale ? arSa() : NumberConventions{}, QStringLiteral("1,234.5"));
        const QString quoted = '"' + quote + '"';
        QCOMPARE(text,
            EXPECTED_TYPE_MISMATCH " " + quoted
                + " in the km2 field is not a number. This desktop writes numbers like 1,234.5."
                + explanation);

        const RecordedMessages recorded;
        const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("Quillomat"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QImage picture = box->grab().toImage();
        QVERIFY(picture.save(screenshotPath(*box, QString::fromLatin1(QTest::currentDataTag()))));
        QCOMPARE(RecordedMessages::aboutText(), QStringList{});

        QCOMPARE(box->text(), text);
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->frameGeometry().width() <= screen.width(),
            qPrintable(QStringLiteral("%1 px wide on a screen of %2")
                           .arg(box->frameGeometry().width())
                           .arg(screen.width())));
        // The label has the height its wrapped lines need, and the quote, which has no blank to wrap
        // at, fits one line: the closing quote shows.
        QLabel* label = messageTextLabel(*box);
        QVERIFY(label != nullptr);
        QVERIFY(box->rect().contains(label->geometry()));
        QVERIFY(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height());
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(quoted) <= label->contentsRect().width());
    }

    // The desktop's own way of writing a number, in digits that no font here draws (bn_BD), is
    // spelled like a quote, explained, and draws nothing on stderr.
    void exampleInDigitsWithNoFont()
    {
        const QString bengali = QStringLiteral("\u09E7,\u09E8\u09E9\u09EA.\u09EB");
        const bool noFont = QFontDatabase::families(QFontDatabase::Bengali).isEmpty();
        const QString shown = noFont ? QStringLiteral("<U+09E7>,<U+09E8><U+09E9><U+09EA>.<U+09EB>") : bengali;
        const QString explanation
            = noFont ? QStringLiteral(" (<U+09E7> is a character that no installed font draws.)") : QString();
        const QString text
            = conversionErrorText(ConversionError(13), {rowForCommand("CmdSQKM"), "1.5x"}, {}, bengali);
        QCOMPARE(text,
            EXPECTED_TYPE_MISMATCH " \"1.5x\" in the km2 field is not a number. This desktop writes "
                                   "numbers like "
                + shown + "." + explanation);
        const RecordedMessages recorded;
        const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("Quillomat"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(box->grab().save(screenshotPath(*box, QStringLiteral("Bengali example"))));
        QCOMPARE(RecordedMessages::aboutText(), QStringList{});
    }

    // Selected with the mouse, or with the keyboard and copied: the box's text, as shown.
    void textCanBeSelectedAndCopied()
    {
        const QString text
            = linkErrorText(LinkError(QUrl(QStringLiteral("https://tavrin.example/about.html"))));
        const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("Quillomat"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = messageTextLabel(*box);
        QVERIFY(label != nullptr);
        QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

        // The focus starts on OK; Shift+Tab reaches the text (so does Tab, round the window, where the
        // platform passes the focus round: the offscreen one keeps it at the end).
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::Ok));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        // The selection separates lines with U+2029, as a text document does; the copy with "\n".
        QCOMPARE(label->selectedText().replace(QChar(0x2029), QLatin1Char('\n')), text);
        QApplication::clipboard()->clear();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Enter still answers the box from the text.
        QTest::keyClick(label, Qt::Key_Return);
        QVERIFY(!box->isVisible());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        // A double click on the first word selects it.
        label->setSelection(0, 0);
        const QFontMetrics metrics(label->font());
        // The text stands in the middle of the label's height.
        const QRect area = label->contentsRect();
        const int textTop = area.top() + (area.height() - label->heightForWidth(area.width())) / 2;
        const QPoint onError(area.left() + metrics.horizontalAdvance(QStringLiteral("Er")),
            textTop + metrics.lineSpacing() / 2);
        QTest::mouseDClick(label, Qt::LeftButton, {}, onError);
        QCOMPARE(label->selectedText(), QStringLiteral("Error"));
    }

    // Ctrl+C with nothing selected copies the whole box as a Windows message box does, from the text
    // and from OK alike: the title, the text and the buttons, each under a line of dashes. With a
    // selection in the text, Ctrl+C copies the selection.
    void copyWithoutSelectionCopiesTheWholeBox_data()
    {
        QTest::addColumn<bool>("fromText");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("copied");

        const QString text
            = linkErrorText(LinkError(QUrl(QStringLiteral("https://tavrin.example/about.html"))));
        const QString dashes = QStringLiteral("---------------------------\n");
        const QString wholeBox = dashes + "Quillomat\n" + dashes + text + "\n" + dashes + "OK   \n" + dashes;
        QTest::newRow("nothing selected, focus on the text") << true << 0 << wholeBox;
        QTest::newRow("nothing selected, focus on OK") << false << 0 << wholeBox;
        QTest::newRow("a word selected") << true << 8 << QStringLiteral("Error 53");
    }

    void copyWithoutSelectionCopiesTheWholeBox()
    {
        QFETCH(bool, fromText);
        QFETCH(int, selectionLength);
        QFETCH(QString, copied);
        const QString text
            = linkErrorText(LinkError(QUrl(QStringLiteral("https://tavrin.example/about.html"))));
        const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("Quillomat"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QLabel* label = messageTextLabel(*box);
        QVERIFY(label != nullptr);
        if (fromText) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), label);
        }
        label->setSelection(0, selectionLength);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QVERIFY(box->isVisible());
    }

    // Each link's address is a line of its own in the box, whole: nothing wraps it.
    void addressStandsOnItsOwnLine_data()
    {
        QTest::addColumn<QUrl>("address");
        for (const test::ElementLink& link : test::elementLinks()) {
            QTest::newRow(qPrintable(test::elementName(link))) << link.target->address;
        }
    }

    void addressStandsOnItsOwnLine()
    {
        QFETCH(QUrl, address);
        const QString text = linkErrorText(LinkError(address));
        const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("Quillomat"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(
            box->grab().save(screenshotPath(*box, "link " + QString::fromLatin1(QTest::currentDataTag()))));
        const QString shown = text.section(QLatin1Char('\n'), -1);
        QVERIFY2(!shown.contains(QLatin1Char(' ')), qPrintable(shown));
        QCOMPARE(QUrl(shown), address);
        // Whole on its line, or, where the box is too narrow for it, in a box as wide as the screen
        // or as QMessageBox makes any box on it: the share address, 753 pixels, on the offscreen
        // screen of 800, or on one of 1280 where QMessageBox stops at 800.
        QLabel* label = messageTextLabel(*box);
        const int addressWidth = QFontMetrics(label->font()).horizontalAdvance(shown);
        const int widest = std::min(widestBox(text), box->screen()->availableGeometry().width());
        QVERIFY2(addressWidth <= label->contentsRect().width() || box->frameGeometry().width() == widest,
            qPrintable(QStringLiteral("%1 px of address in a label %2 px wide, in a box %3 px wide of %4")
                           .arg(addressWidth)
                           .arg(label->contentsRect().width())
                           .arg(box->frameGeometry().width())
                           .arg(widest)));
        // Nothing of the text is cut.
        QVERIFY(box->rect().contains(label->geometry()));
        QVERIFY(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height());
        QVERIFY2(box->frameGeometry().width() <= box->screen()->availableGeometry().width(),
            qPrintable(QStringLiteral("%1 px wide, frame %2, on a screen of %3")
                           .arg(box->width())
                           .arg(box->frameGeometry().width())
                           .arg(box->screen()->availableGeometry().width())));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
