// The window against its layout as typed here, independently of the layout tables in ui/: every
// group, row, caption, field and button at its place (twips / 15), with its fonts and colours; the
// side column, credits, pictures and menu bar; names, tooltips and tab order for the keyboard. Which
// fields, group and Convert button a row has is the conversion table's (core/), not typed again.
#include <memory>
#include <vector>

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "core/conversions.h"
#include "core/factor_accuracy.h"
#include "tests/expected_texts.h"
#include "tests/ui/quiet_services.h"
#include "tests/ui/window_checks.h"
#include "ui/form1.h"
#include "ui/identity/link_addresses.h"
#include "ui/layout/window_fonts.h"
#include "ui/widgets/group_frame.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/picture_label.h"

using namespace quillomat;
using test::quietServices;

namespace {

// Everything below is in twips, as the window's design gives it.

struct ExpectedGroup {
    // The object name, by which only() finds the widget and kExpectedRows refers to the group.
    const char* name;
    // The visible title. Assistive tools must find the group under the same words, and
    // conversionTable() uses them as the group of a row.
    const char* caption;
    // Left and top count from the corner of the central area, below the menu bar.
    int left;
    int top;
    int width;
    int height;
};

// Two columns: the left groups run from 120 to 7455, the right ones start at 10800 and end at
// 10800 + 6855 = 17655, which is 1177 pixels and so past the start width of 998.
const ExpectedGroup kExpectedGroups[] = {
    {"Area", "Area", 120, 480, 7335, 1335},
    {"Frame1", "Mass", 120, 1920, 7335, 975},
    {"Frame2", "Temperature", 120, 3000, 7335, 975},
    {"Frame3", "Pressure", 120, 4080, 7335, 975},
    {"Frame4", "Permeability", 120, 5160, 7335, 975},
    {"Frame5", "Density", 120, 6240, 7335, 975},
    {"Frame6", "Length", 10800, 480, 6855, 1335},
    {"Frame7", "Volume", 10800, 1920, 6855, 4215},
    {"Frame8", "Oil and Gas Output", 10800, 6240, 6855, 2175},
};

// One row from left to right, in the order of the conversion table, whose row it places: a field by
// its left ("1680 (1815 wide)" where it is wider), a label by its exact caption, left and width
// ("\"km2   =\" 1080/615"), the Convert button by its left. Which fields and button they are, and
// the group, are the table's row's: its input, then its outputs in order; its command; the group
// captioned as its group.
struct ExpectedRow {
    // Counts from the group's top edge, as the positions in elements count from its left edge;
    // parseRow() adds the group's own place.
    int top;
    // Tokens separated by "; ", so a caption must not contain that pair. Their order matters: the
    // first field is the input and the label after it the operator. The rows themselves stand in
    // the order of conversionTable() and of the Tab key, which two tests below compare by
    // position.
    const char* elements;
};

// clang-format off
const ExpectedRow kExpectedRows[] = {
    {240,  R"row(120; "km2   =" 1080/615; 1680; "hectare=" 2640/735; 3360; "acre=" 4320/495; 4800; "sq.mile" 5760/615; Convert 6480)row"},
    {600,  R"row(120; "m2      =" 1080/615; 1680; "ft2" 2640/495; Convert 6480)row"},
    {960,  R"row(120; "ft2      =" 1080/615; 1680; "m2" 2640/495; Convert 6480)row"},
    {240,  R"row(120; "lb        =" 1080/615; 1680; "kg" 2640/495; Convert 6480)row"},
    {600,  R"row(120; "kg       =" 1080/615; 1680; "lb (pound)" 2640/1095; Convert 6480)row"},
    {240,  R"row(120; "F         =" 1080/615; 1680; "C" 2640/495; Convert 6480)row"},
    {600,  R"row(120; "C         =" 1080/615; 1680; "F" 2640/1095; Convert 6480)row"},
    {240,  R"row(120; "kPa     =" 1080/615; 1680; "psi=" 2640/495; 3000; "kgf/cm2   =" 3960/975; 4800; "atm" 5760/495; Convert 6480)row"},
    {600,  R"row(120; "psi       =" 1080/615; 1680; "kPa=" 2640/495; 3000; "kgf/cm2   =" 3960/975; 4800; "bar" 5760/495; Convert 6480)row"},
    {240,  R"row(120; "darcy  =" 1080/615; 1680; "mD" 2640/495; Convert 6480)row"},
    {600,  R"row(120; "sq.cm  =" 1080/615; 1680 (1815 wide); "darcy" 3600/1095; Convert 6480)row"},
    {240,  R"row(120; "ppg     =" 1080/615; 1680; "g/cm3 (S.G.)" 2640/1695; Convert 6480)row"},
    {600,  R"row(120; "S.G     =" 1080/615; 1680; "ppg" 2640/1095; Convert 6480)row"},
    {240,  R"row(120; "m   =" 1080/495; 1440; "in  =" 2400/375; 2760; "ft  =" 3720/375; 4080; "yd" 5040/375; Convert 6000)row"},
    {600,  R"row(120; "in   =" 1080/495; 1440; "mm" 2400/375; Convert 6000)row"},
    {960,  R"row(120; "ft   =" 1080/495; 1440; "mm" 2400/375; Convert 6000)row"},
    {240,  R"row(120; "bbl    =" 1080/495; 1560; "cu.m=" 2520/495; 3000; "gal" 3960/375; Convert 6000)row"},
    {600,  R"row(120; "gal    =" 1080/495; 1560; "L" 2520/375; Convert 6000)row"},
    {960,  R"row(120; "cu.in =" 1080/495; 1560; "cm3" 2520/495; Convert 6000)row"},
    {1320, R"row(120; "cu.ft =" 1080/495; 1560; "m3" 2520/495; Convert 6000)row"},
    {1680, R"row(120; "cu.m =" 1080/495; 1560; "L =" 2520/255; 2760; "cu.ft =" 3720/495; 4200; "bbl" 5160/495; Convert 6000)row"},
    {2040, R"row(120; "mcf  =" 1080/495; 1560; "m3" 2520/495; Convert 6000)row"},
    {2400, R"row(120; "mmcf=" 1080/495; 1560; "m3" 2520/495; Convert 6000)row"},
    {2760, R"row(120; "bcf    =" 1080/495; 1560; "million m3" 2520/1095; Convert 6000)row"},
    {3120, R"row(120; "tcf    =" 1080/495; 1560; "billion m3" 2520/975; Convert 6000)row"},
    {240,  R"row(120; "bbl    =" 1080/495; 1560; "ton (crude oil)" 2520/1335; Convert 6000)row"},
    {600,  R"row(120; "mcfd=" 1080/495; 1560; "m3/d" 2520/1215; Convert 6000)row"},
    {960,  R"row(120; "mmcfd=" 1080/735; 1680; "million m3/d" 2640/1215; Convert 6000)row"},
    {1320, R"row(120; "bcfd  =" 1080/495; 1560; "billion m3/d" 2520/1215; Convert 6000)row"},
    {1680, R"row(120; "tcfd  =" 1080/495; 1560; "billion m3/d" 2520/1215; Convert 6000)row"},
};
// clang-format on

enum class Kind { Field, Label, Button };

// One parsed token of a row, already moved from the group's corner to that of the central area and
// turned into pixels, so that tests can compare it directly with inCentral().
struct Element {
    Kind kind;
    QString name; // fields and buttons; labels are named after the field before them
    QString caption; // labels
    QString group;
    QRect rect; // logical pixels in the central area
    // True for the first field of a row, which the user fills in; the row's other fields are
    // outputs.
    bool isInput = false;
    // True for the label straight after the input, such as "bbl    =". It is drawn bold and blue,
    // unlike the units.
    bool isOperator = false;
};

// A pixel is 15 twips: Frame7's 10800, 1920, 6855, 4215 becomes 720, 128, 457, 281. The divisions
// drop a remainder, so callers add offsets in twips before the call, not in pixels after it.
QRect pixels(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The expected group captioned as a row of the conversion table names its group.
const ExpectedGroup& expectedGroupOf(const ConversionRow& row)
{
    for (const ExpectedGroup& group : kExpectedGroups) {
        if (fromUtf8(row.group) == QLatin1String(group.caption)) {
            return group;
        }
    }
    qFatal("no group captioned %s in the expected layout", qPrintable(fromUtf8(row.group)));
}

// The names of the row's fields from left to right: its input, then its outputs.
QStringList fieldNames(const ConversionRow& row)
{
    QStringList names{QString::fromStdString(fieldName(row.input))};
    for (const ConversionOutput& output : row.outputs()) {
        names << QString::fromStdString(fieldName(output.field));
    }
    return names;
}

// The elements of the index-th expected row, named after the conversion table's index-th row.
std::vector<Element> parseRow(std::size_t index)
{
    static const QRegularExpression field(QStringLiteral(R"re(^(\d+)(?: \((\d+) wide\))?$)re"));
    static const QRegularExpression label(QStringLiteral(R"re(^"(.*)" (\d+)/(\d+)$)re"));
    static const QRegularExpression button(QStringLiteral(R"re(^Convert (\d+)$)re"));

    const auto table = conversionTable();
    if (table.size() != std::size(kExpectedRows)) {
        qFatal("the expected layout has %zu rows, the conversion table %zu", std::size(kExpectedRows),
            table.size());
    }
    const ConversionRow& tableRow = table[index];
    const ExpectedRow& row = kExpectedRows[index];
    const ExpectedGroup& group = expectedGroupOf(tableRow);
    const QStringList names = fieldNames(tableRow);
    std::vector<Element> elements;
    QString lastField;
    qsizetype fields = 0;
    for (const QString& token : QString::fromUtf8(row.elements).split(QStringLiteral("; "))) {
        Element element;
        element.group = QLatin1String(group.name);
        if (const auto match = field.match(token); match.hasMatch()) {
            const int width = match.hasCaptured(2) ? match.captured(2).toInt() : 975;
            if (fields == names.size()) {
                qFatal("the expected row of %s has more fields than the row",
                    qPrintable(fromUtf8(tableRow.command)));
            }
            element.kind = Kind::Field;
            element.name = names[fields++];
            element.rect = pixels(group.left + match.captured(1).toInt(), group.top + row.top, width, 270);
            element.isInput = lastField.isEmpty();
            lastField = element.name;
        } else if (const auto match = label.match(token); match.hasMatch()) {
            element.kind = Kind::Label;
            element.isOperator = elements.size() == 1;
            element.name
                = lastField + (element.isOperator ? QStringLiteral("Operator") : QStringLiteral("Unit"));
            element.caption = match.captured(1);
            element.rect = pixels(
                group.left + match.captured(2).toInt(), group.top + row.top, match.captured(3).toInt(), 255);
        } else if (const auto match = button.match(token); match.hasMatch()) {
            element.kind = Kind::Button;
            element.name = fromUtf8(tableRow.command);
            element.rect = pixels(group.left + match.captured(1).toInt(), group.top + row.top, 735, 255);
        } else {
            qFatal("cannot read \"%s\" in the expected layout", qPrintable(token));
        }
        elements.push_back(element);
    }
    return elements;
}

std::vector<Element> expectedElements(Kind kind)
{
    std::vector<Element> result;
    for (std::size_t index = 0; index < std::size(kExpectedRows); ++index) {
        for (const Element& element : parseRow(index)) {
            if (element.kind == kind) {
                result.push_back(element);
            }
        }
    }
    return result;
}

// The family a widget's text is drawn in: the Windows font the window names, or on this desktop its
// installed stand-in.
QString shownFamily(const QWidget& widget)
{
    // QFontInfo reports the font that was matched, while font().family() would give back the name
    // asked for even if no such font is installed.
    return QFontInfo(widget.font()).family();
}

// For the pointers that only() returns. It dereferences them, so a null has to be ruled out first.
QString shownFamily(const QWidget* widget)
{
    return shownFamily(*widget);
}

const QString kCalibri = QStringLiteral("Carlito");
const QString kSimSun = QStringLiteral("WenQuanYi Micro Hei");
const QString kMicrosoftYaHei = QStringLiteral("WenQuanYi Micro Hei");
const QString kArialBlack = QStringLiteral("DejaVu Sans");
// The title is drawn from its own font, cut down from the stand-in at build time, where the build made it.
#ifdef QUILLOMAT_TITLE_FONT_SUBSET
const QString kTitle = QStringLiteral("Quillomat Title");
#else
const QString kTitle = kMicrosoftYaHei;
#endif

// Reads the application's palette at the time of the call, so the expected colours follow the
// desktop's scheme instead of fixed values.
QColor systemColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

// A pixel of a grabbed widget, addressed in logical pixels at any screen scale.
QColor pixelAt(const QImage& image, QPoint logical)
{
    // A grab on a screen of scale 2 has twice the pixels each way: the logical point 10, 5 is read
    // at 20, 10. qRound() covers fractional scales.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

bool isRed(const QColor& color)
{
    // Loose limits, so that letters with softened edges still count in part. White, black and the
    // blue and green used elsewhere in the window fall outside them.
    return color.red() > 180 && color.green() < 90 && color.blue() < 90;
}

int redPixels(const QImage& image, const QRect& logical)
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside, hence the <=. One image pixel is
    // sampled for each logical one, so the count does not grow with the screen scale.
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            count += isRed(pixelAt(image, {x, y})) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private:
    // Destroyed with the test object, which QTEST_MAIN creates after the application, so the
    // window goes before QApplication does.
    std::unique_ptr<Form1> m_window;

    // The area below the menu bar that the elements stand in, inside the window's scroll area.
    [[nodiscard]] QWidget& central() const
    {
        return *m_window->findChild<QWidget*>(QStringLiteral("Client"));
    }

    template <typename Widget> [[nodiscard]] Widget* only(const QString& name) const
    {
        // Searches for QObject rather than Widget, so a second object with the same name is
        // noticed even if it is of another class. No match, several matches and one of the wrong
        // class all give null.
        const QList<QObject*> named = m_window->findChildren<QObject*>(name);
        if (named.size() != 1) {
            qWarning("%lld objects are named %s", static_cast<long long>(named.size()), qPrintable(name));
            return nullptr;
        }
        return qobject_cast<Widget*>(named.front());
    }

    // Translates through the parents in between, such as a group box, so a field inside a group
    // compares with a rectangle measured from the central area. The widget must be a descendant of
    // that area.
    [[nodiscard]] QRect inCentral(const QWidget& widget) const
    {
        return {widget.mapTo(&central(), QPoint(0, 0)), widget.size()};
    }

    // Serves fields_data(), labels_data() and convertButtons_data(), so those three tests fetch
    // from the same columns. The values must be streamed in the order in which the columns are
    // added.
    static void addElementRows(Kind kind)
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("special"); // fields: the input; labels: the operator
        for (const Element& element : expectedElements(kind)) {
            // The element's name is also the row's tag, so a single one can be run by name. For
            // buttons the last column is false and goes unread.
            QTest::newRow(qPrintable(element.name))
                << element.name << element.caption << element.group << element.rect
                << (kind == Kind::Field ? element.isInput : element.isOperator);
        }
    }

private slots:
    void initTestCase()
    {
        // Comes before the window is built, because the window's fonts are resolved once at the
        // start.
        registerFontSubstitutes();
        m_window = std::make_unique<Form1>(quietServices());
        m_window->show();
        m_window->activateWindow();
        // The focus and tab order tests need an active window; the wait here covers those that
        // follow.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void windowAtStart()
    {
        QCOMPARE(
            m_window->windowTitle(), QStringLiteral("Quillomat V") + QString::fromUtf8(expected::kRelease));
        QVERIFY(!m_window->windowIcon().isNull());
        // 14970 x 9855 twips divided by 15, the menu bar not counted.
        QCOMPARE(central().size(), QSize(998, 657));
        QCOMPARE(shownFamily(central()), kCalibri);
        QCOMPARE(central().font().pointSizeF(), 9.0);
        QCOMPARE(central().palette().color(QPalette::Window), QColor(Qt::white));
        // A plain child widget paints its palette's window colour when this is set; the palette
        // alone would not make the area white.
        QVERIFY(central().autoFillBackground());
        // The right-hand groups reach past the start size: only an enlarged window shows them whole.
        auto* volume = only<QWidget>(QStringLiteral("Frame7"));
        QVERIFY(volume);
        // Frame7 ends 1177 pixels from the left, so its last pixel is 1176, against a width of
        // 998.
        QVERIFY(inCentral(*volume).right() >= central().width());
    }

    void everyFieldIsPlacedOnce()
    {
        // One extra slot lets a field number serve as the index; slot 0 stays unused.
        std::vector<int> placed(kFieldCount + 1, 0);
        for (const Element& field : expectedElements(Kind::Field)) {
            // mid(4) cuts off "Text", so "Text47" counts in slot 47. at() throws on a number
            // beyond kFieldCount instead of writing past the end.
            ++placed.at(field.name.mid(4).toUInt());
        }
        for (int number = 1; number <= kFieldCount; ++number) {
            QVERIFY2(
                placed[number] == 1, qPrintable(QStringLiteral("Text%1 in the expected layout").arg(number)));
        }
        // Together with fields(), which looks up each listed name, this rules out a line edit that
        // the expected layout does not know.
        QCOMPARE(m_window->findChildren<QLineEdit*>().size(), kFieldCount);
    }

    void fields_data() { addElementRows(Kind::Field); }

    void fields()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QRect, rect);
        QFETCH(bool, special);
        auto* field = only<QLineEdit>(name);
        QVERIFY(field);
        QVERIFY(field->isVisible());
        // Holds for outputs as well: the user may type into them too.
        QVERIFY(!field->isReadOnly());
        // Depends on the shared window being untouched, or cleared again by the test that filled
        // it.
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->parentWidget()->objectName(), group);
        QCOMPARE(inCentral(*field), rect);
        // No caption covers the field's edges, where several overlap it by a few pixels.
        const QRect place = field->geometry();
        // In the first Pressure row "psi=" ends at 2640 + 495 = 3135 while Text21 starts at 3000,
        // an overlap of nine pixels. childAt() returns the topmost child, so the field must be
        // stacked above the label.
        for (const QPoint corner :
            {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            QCOMPARE(field->parentWidget()->childAt(corner), field);
        }
        QCOMPARE(shownFamily(field), kSimSun);
        QCOMPARE(field->font().pointSizeF(), 9.0);
        // Widgets inherit the font of their parent, and the group's is bold, so the field needs a
        // weight of its own.
        QVERIFY(!field->font().bold());

        // Inputs have blue text on the usual field background; outputs sit on "3D light".
        const bool isInput = special;
        const QColor background = systemColor(isInput ? QPalette::Base : QPalette::Midlight);
        QCOMPARE(field->palette().color(QPalette::Text),
            isInput ? QColor(0, 0, 255) : systemColor(QPalette::Text));
        QCOMPARE(field->palette().color(QPalette::Base), background);
        const QImage picture = field->grab().toImage();
        // The palette alone does not prove what is drawn. The field is empty, so its middle pixel
        // is background, and name() compares the plain RGB value.
        QCOMPARE(pixelAt(picture, field->rect().center()).name(), background.name());
    }

    void labels_data() { addElementRows(Kind::Label); }

    // The row captions, a plain-text label each: words, place, font and colours, drawn from the
    // left, and read by assistive tools as static text where it stands.
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QRect, rect);
        QFETCH(bool, special);
        auto* label = only<QLabel>(name);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->parentWidget()->objectName(), group);
        QCOMPARE(inCentral(*label), rect);
        QVERIFY(label->alignment() & Qt::AlignLeft);

        // Operators are bold blue, units plain in the usual text colour; both on white but "kPa=".
        const bool isOperator = special;
        QCOMPARE(shownFamily(label), kCalibri);
        QCOMPARE(label->font().pointSizeF(), 9.0);
        QCOMPARE(label->font().bold(), isOperator);
        QCOMPARE(label->palette().color(QPalette::WindowText),
            isOperator ? QColor(0, 0, 255) : systemColor(QPalette::WindowText));
        // Text20Unit is the "kPa=" after Text20 in the second Pressure row, the one caption that
        // sits on the button colour.
        const QColor background
            = name == QLatin1String("Text20Unit") ? systemColor(QPalette::Button) : Qt::white;
        QCOMPARE(label->palette().color(QPalette::Window), background);
        QVERIFY(label->autoFillBackground());
        const QImage picture = label->grab().toImage();
        // The top right corner is free of ink because the text starts at the left, so this pixel
        // shows the background that was really painted.
        QCOMPARE(pixelAt(picture, {label->width() - 1, 0}).name(), background.name());
        // Drawn from the left: the ink lies in the caption's first few pixels, not its last.
        bool inked = false;
        // Stops at the first pixel that is not background. A "C" drawn at the right of its
        // 33-pixel label would leave the first eight columns blank and fail here.
        for (int y = 0; y < label->height() && !inked; ++y) {
            for (int x = 0; x < 8 && !inked; ++x) {
                inked = pixelAt(picture, {x, y}) != background;
            }
        }
        QVERIFY(inked);

        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label);
        QVERIFY(text);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), caption);
        // Tools work in screen coordinates, so the label's corner is mapped to the screen.
        QCOMPARE(text->rect(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
    }

    // To assistive tools each group is one panel, named after it and found once in the whole tree;
    // its row captions are static texts directly in it, row by row and left to right.
    void groupsInTheAccessibleTree()
    {
        QHash<QString, QList<QAccessibleInterface*>> panelsByName;
        // Nodes still to visit. takeLast() makes the list a stack, so the walk goes deep first;
        // the visiting order does not matter, since panels are collected by name.
        QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(m_window.get())};
        QVERIFY(open.front());
        while (!open.isEmpty()) {
            QAccessibleInterface* node = open.takeLast();
            const QAccessible::Role role = node->role();
            // Three roles are collected although a group must have the first, so a wrapper with
            // another panel role and the same name is counted too and fails the size check below.
            if (role == QAccessible::Grouping || role == QAccessible::Pane || role == QAccessible::Client) {
                panelsByName[node->text(QAccessible::Name)] << node;
            }
            for (int index = 0; index < node->childCount(); ++index) {
                open << node->child(index);
            }
        }

        for (const ExpectedGroup& group : kExpectedGroups) {
            const QString caption = QLatin1String(group.caption);
            const QList<QAccessibleInterface*> panels = panelsByName.value(caption);
            // Zero means that a tool cannot find the group, two or more that it would meet the
            // same name again.
            QVERIFY2(panels.size() == 1,
                qPrintable(QStringLiteral("%1 panels named %2").arg(panels.size()).arg(caption)));
            QAccessibleInterface* panel = panels.front();
            QCOMPARE(panel->role(), QAccessible::Grouping);
            // Ties the panel to the group box itself, not to some inner widget that carries its
            // caption.
            QCOMPARE(panel->object(), only<QObject>(QLatin1String(group.name)));

            QStringList read;
            // Looks at direct children, so a caption nested one level deeper would be missing from
            // the list. Children with other roles, such as the fields and buttons, are passed
            // over.
            for (int index = 0; index < panel->childCount(); ++index) {
                QAccessibleInterface* child = panel->child(index);
                if (child->role() == QAccessible::StaticText) {
                    read << child->text(QAccessible::Name);
                }
            }
            QStringList expected;
            for (const Element& element : expectedElements(Kind::Label)) {
                if (element.group == QLatin1String(group.name)) {
                    expected << element.caption;
                }
            }
            // Compares order as well as words. For Frame2 the list is "F         =", "C", "C
            // =", "F".
            QCOMPARE(read, expected);
        }
    }

    void convertButtons_data() { addElementRows(Kind::Button); }

    void convertButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QRect, rect);
        auto* button = only<QPushButton>(name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Convert"));
        QCOMPARE(button->parentWidget()->objectName(), group);
        QCOMPARE(inCentral(*button), rect);
        QCOMPARE(shownFamily(button), kCalibri);
        // As with the fields, the bold of the group's caption must not pass down to the button.
        QVERIFY(!button->font().bold());
        // Enter must not press a Convert button.
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }

    // The expected rows are the conversion table's, one for one: a field for the row's input and
    // each output, and the row's group among the expected groups.
    void rowsFollowTheConversionTable()
    {
        const auto table = conversionTable();
        QCOMPARE(table.size(), std::size(kExpectedRows));
        for (std::size_t index = 0; index < table.size(); ++index) {
            QStringList fields;
            for (const Element& element : parseRow(index)) {
                if (element.kind == Kind::Field) {
                    fields << element.name;
                }
            }
            QCOMPARE(fields, fieldNames(table[index]));
            QCOMPARE(
                QString::fromLatin1(expectedGroupOf(table[index]).caption), fromUtf8(table[index].group));
        }
    }

    void groups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        for (const ExpectedGroup& group : kExpectedGroups) {
            QTest::newRow(group.name) << QString::fromLatin1(group.name) << QString::fromLatin1(group.caption)
                                      << pixels(group.left, group.top, group.width, group.height);
        }
    }

    void groups()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        auto* group = only<QGroupBox>(name);
        QVERIFY(group);
        QVERIFY(group->isVisible());
        QCOMPARE(group->title(), caption);
        // A direct child of the central area, so not nested in another group.
        QCOMPARE(group->parentWidget(), &central());
        QCOMPARE(inCentral(*group), rect);
        QCOMPARE(shownFamily(group), kCalibri);
        QCOMPARE(group->font().pointSizeF(), 9.0);
        QVERIFY(group->font().bold());
        // The caption is drawn red along the top edge, and nothing else in the group is red.
        const QImage picture = group->grab().toImage();
        const int captionHeight = QFontMetrics(group->font()).height();
        // More than 20 red pixels in the top band means letters and not a stray dot.
        QVERIFY(redPixels(picture, {0, 0, group->width(), captionHeight}) > 20);
        // Starts two pixels below the caption's height to leave out ink that reaches lower, and is
        // shortened by as much, so it ends at the group's bottom edge.
        QCOMPARE(
            redPixels(picture, {0, captionHeight + 2, group->width(), group->height() - captionHeight - 2}),
            0);
    }

    void sideButtons_data()
    {
        // The three buttons stand one above the other, 720 twips or 48 pixels apart, in the gap
        // between the columns: 8280 + 1335 = 9615 lies left of the right column's 10800.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        // clang-format off
        QTest::newRow("CmdRESET") << "CmdRESET" << "Reset" << pixels(8280, 2520, 1335, 495);
        QTest::newRow("Command1") << "Command1" << "Report Bugs" << pixels(8280, 3240, 1335, 495);
        QTest::newRow("CmdExit") << "CmdExit" << "Exit" << pixels(8280, 3960, 1335, 495);
        // clang-format on
    }

    void sideButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        auto* button = only<QPushButton>(name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), caption);
        QCOMPARE(inCentral(*button), rect);
        QCOMPARE(shownFamily(button), kArialBlack);
        QCOMPARE(button->font().pointSizeF(), 9.0);
        QVERIFY(button->font().bold());
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
        // The caption fits the button in the stand-in font.
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) < button->width() - 4);
    }

    void textLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        const QColor green(0, 128, 0);
        // clang-format off
        QTest::newRow("Label2") << "Label2" << pixels(3405, 120, 8085, 390) << QColor(Qt::black) << true;
        QTest::newRow("Label9") << "Label9" << pixels(600, 7920, 3855, 255) << green << false;
        QTest::newRow("Label8") << "Label8" << pixels(600, 8160, 3975, 255) << green << false;
        QTest::newRow("Label7") << "Label7" << pixels(360, 8400, 4335, 255) << green << false;
        // Runs from 240 to 4815, so it overhangs the outline, which runs from 360 to 4695, by 120
        // twips or 8 pixels on both sides.
        QTest::newRow("Label77") << "Label77" << pixels(240, 8640, 4575, 255)
                                 << systemColor(QPalette::Highlight) << true;
        // clang-format on
    }

    void textLabels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        auto* label = only<QLabel>(name);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(inCentral(*label), rect);
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(label->font().bold(), bold);
        // Every credit fits on its one line in the stand-in font.
        QVERIFY(!label->text().contains(QLatin1Char('\n')));
        // Label9, for instance, has 3855 twips, or 257 pixels, for the version line; a longer text
        // would be cut off.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    }

    void textLabelContents()
    {
        const QString title = only<QLabel>(QStringLiteral("Label2"))->text();
        QVERIFY(title.startsWith(QStringLiteral("Quillomat   ")));
        // The name and three spaces fill positions 0 to 11, so position 12 is the first character
        // after them. The size is tested first because at() requires a valid index.
        QVERIFY(title.size() > 12 && title.at(12).script() == QChar::Script_Han);
        QCOMPARE(shownFamily(only<QLabel>(QStringLiteral("Label2"))), kTitle);
        QCOMPARE(only<QLabel>(QStringLiteral("Label2"))->font().pointSizeF(), 14.25);
        // The space after the last full stop is part of the text.
        QCOMPARE(only<QLabel>(QStringLiteral("Label9"))->text(),
            QStringLiteral("Version: ") + QString::fromUtf8(expected::kRelease) + QStringLiteral(". "));
        QCOMPARE(only<QLabel>(QStringLiteral("Label8"))->text(),
            QStringLiteral("E-mail: ") + QStringLiteral(QUILLOMAT_CONTACT_EMAIL));
        const QString rights = only<QLabel>(QStringLiteral("Label7"))->text();
        QVERIFY(rights.contains(QStringLiteral("2012")));
        QVERIFY(rights.contains(QStringLiteral("Tavrin")));
        QCOMPARE(only<QLabel>(QStringLiteral("Label77"))->text(),
            QStringLiteral("A Tavrin gadget built for quick unit conversion."));
        QCOMPARE(shownFamily(only<QLabel>(QStringLiteral("Label77"))), kCalibri);
    }

    // The red outline runs unbroken past the credits labels, which are as wide as it or wider.
    void creditsOutline()
    {
        auto* outline = only<QWidget>(QStringLiteral("Shape1"));
        QVERIFY(outline);
        QCOMPARE(inCentral(*outline), pixels(360, 7800, 4335, 1935));
        // Without this the outline would take the mouse events of whatever lies beneath it.
        QVERIFY(outline->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Grabs the whole area and not the outline alone, because a label stacked above the
        // outline would cover it just in the combined picture.
        const QImage picture = central().grab().toImage();
        const QRect box = inCentral(*outline);
        for (const char* name : {"Label7", "Label77"}) {
            // Halfway down the label is where its white background would cut the outline. Label7
            // has the same left and width as the outline, and Label77 sticks out on both sides.
            const int y = inCentral(*only<QWidget>(QLatin1String(name))).center().y();
            QVERIFY2(isRed(pixelAt(picture, {box.left(), y})), name);
            QVERIFY2(isRed(pixelAt(picture, {box.right(), y})), name);
        }
    }

    void pictures_data()
    {
        // The banner ends at 4800 + 14025 = 18825 twips, or 1255 pixels, so the start width cuts
        // it off. Its expected rectangle is still the full one, as size and place do not depend on
        // what is in view.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // clang-format off
        QTest::newRow("Image1 banner") << "Image1" << pixels(4800, 8760, 14025, 975);
        QTest::newRow("Image2 logo") << "Image2" << pixels(1080, 8880, 3000, 750);
        QTest::newRow("Image3 share") << "Image3" << pixels(7920, 4560, 2160, 480);
        // clang-format on
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        auto* picture = only<QWidget>(name);
        QVERIFY(picture);
        auto* decoration = qobject_cast<PictureLabel*>(picture);
        auto* button = qobject_cast<PictureButton*>(picture);
        QVERIFY(decoration != nullptr || button != nullptr);
        QVERIFY(picture->isVisible());
        QCOMPARE(inCentral(*picture), rect);
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!picture->accessibleName().isEmpty());
        // Drawn from its file, not blank.
        QVERIFY(test::showsAPicture(picture->grab().toImage()));
    }

    void pictureClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release"); // relative to the picture
        QTest::addColumn<int>("clicks");
        // clang-format off
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(70, 16) << 1;
        // The picture is 2160 / 15 = 144 pixels wide and 32 high: 70, 16 lies near its middle, and
        // x = 200 is past its right edge.
        QTest::newRow("dragged off before release") << Qt::LeftButton << QPoint(200, 16) << 0;
        QTest::newRow("right button") << Qt::RightButton << QPoint(70, 16) << 0;
        // clang-format on
    }

    void pictureClick()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        auto* share = only<PictureButton>(QStringLiteral("Image3"));
        QVERIFY(share);
        // Created just before the press, so it counts the clicks of this data row and no earlier
        // ones.
        QSignalSpy spy(share, &PictureButton::clicked);
        QTest::mousePress(share, button, {}, QPoint(70, 16));
        QTest::mouseRelease(share, button, {}, release);
        QCOMPARE(spy.count(), clicks);
    }

    void menuBar()
    {
        const QList<QAction*> actions = m_window->menuBar()->actions();
        // Names and captions are paired by position, in the order of the bar. Check4updates is
        // shown as "Updates".
        const QStringList names{"About", "Contact", "RigzoneConversion", "Check4updates", "Exit"};
        const QStringList captions{"About", "Contact", "Rigzone Conversion", "Updates", "Exit"};
        // Ends the test before the loop if the lengths differ, since the loop uses one index for
        // three lists.
        QCOMPARE(actions.size(), names.size());
        for (qsizetype index = 0; index < actions.size(); ++index) {
            QCOMPARE(actions[index]->objectName(), names[index]);
            QCOMPARE(actions[index]->text(), captions[index]);
            QVERIFY2(actions[index]->menu() == nullptr, "acts on click, with no drop-down list");
            QVERIFY(actions[index]->isVisible());
        }
        QVERIFY(m_window->menuBar()->isVisible());
    }

    // The central area stays 14970 x 9855 twips when the menu bar turns out taller than its size
    // hint said while the window was built, and when it grows while the window is shown.
    void centralAreaKeepsItsSizeWhenTheMenuBarGrows()
    {
        // The other tests want the shared window active again once this one's window is gone.
        const auto reactivate = qScopeGuard([this] {
            // Runs on each way out of the test, also after a failed check has returned early.
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        });
        // Declared after the guard, so it is destroyed first: the shared window is activated when
        // this one is already gone.
        Form1 window(quietServices());
        QMenuBar& bar = *window.menuBar();
        // Taken before the font changes: this is the height the window could know of while it was
        // built.
        const int hinted = bar.sizeHint().height();
        QFont font = bar.font();
        font.setPointSizeF(font.pointSizeF() * 2);
        bar.setFont(font);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Retries because the layout may settle in later events.
        QTRY_COMPARE(window.centralWidget()->size(), QSize(998, 657));
        QVERIFY2(bar.height() > hinted, "the larger font made the menu bar taller");

        const int shown = bar.height();
        // Three times the original font size by now, and this time with the window on screen.
        font.setPointSizeF(font.pointSizeF() * 1.5);
        bar.setFont(font);
        QTRY_VERIFY(bar.height() > shown);
        QTRY_COMPARE(window.centralWidget()->size(), QSize(998, 657));
        // The window takes up the difference: it grows with the bar, and the central area gives
        // nothing away.
        QCOMPARE(window.height(), 657 + bar.height());
    }

    // At 17655 twips wide every group and Convert button shows whole, where it stands at the start size.
    void wideWindowShowsEverything()
    {
        QList<QWidget*> widgets;
        for (const ExpectedGroup& group : kExpectedGroups) {
            widgets << only<QWidget>(QLatin1String(group.name));
        }
        for (const Element& button : expectedElements(Kind::Button)) {
            widgets << only<QWidget>(button.name);
        }
        // Holds the rectangles at the start size, at the same index as their widgets.
        QList<QRect> before;
        for (QWidget* widget : widgets) {
            QVERIFY(widget);
            before << inCentral(*widget);
        }

        const QSize start = m_window->size();
        // Adds the missing width to the window instead of setting 1177 outright, so it holds even
        // if window and central area differ in width. From 998 it adds 179.
        m_window->resize(start.width() + 1177 - central().width(), start.height());
        QTRY_COMPARE(central().width(), 1177);
        for (qsizetype index = 0; index < widgets.size(); ++index) {
            const QRect now = inCentral(*widgets[index]);
            QCOMPARE(now, before[index]);
            // The right groups end exactly at 1177, so at this width there is no pixel to spare.
            QVERIFY2(central().rect().contains(now), qPrintable(widgets[index]->objectName()));
            // An empty region would mean that the widget is hidden or wholly covered.
            QVERIFY(!widgets[index]->visibleRegion().isEmpty());
        }
        // Gives the shared window its start size back for the tests that follow.
        m_window->resize(start);
        QTRY_COMPARE(central().size(), QSize(998, 657));
    }

    // An output is named after its row: "<group>, <input unit> to <output unit>".
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        // The names use the unit captions without padding or equals sign: "cu.m=" appears here as
        // "cu.m".
        QTest::addColumn<QString>("accessibleName");
        // clang-format off
        QTest::newRow("bbl input") << "Text47" << "Volume, bbl, input";
        QTest::newRow("bbl Convert") << "CmdBBL" << "Volume, bbl, Convert";
        QTest::newRow("cu.m output") << "Text46" << "Volume, bbl to cu.m";
        QTest::newRow("gal output") << "Text48" << "Volume, bbl to gal";
        QTest::newRow("km2 input") << "Text1" << "Area, km2, input";
        QTest::newRow("sq.mile output") << "Text4" << "Area, km2 to sq.mile";
        QTest::newRow("pound output") << "Text12" << "Mass, kg to lb (pound)";
        QTest::newRow("Fahrenheit input") << "Text16" << "Temperature, F, input";
        QTest::newRow("Celsius output") << "Text15" << "Temperature, F to C";
        QTest::newRow("yard output") << "Text36" << "Length, m to yd";
        QTest::newRow("crude Convert") << "CmdBBLTON" << "Oil and Gas Output, bbl, Convert";
        // The rows that give the same unit, told apart by their input.
        QTest::newRow("m3 from cu.ft") << "Text45" << "Volume, cu.ft to m3";
        QTest::newRow("m3 from mcf") << "Text54" << "Volume, mcf to m3";
        QTest::newRow("m3 from mmcf") << "Text56" << "Volume, mmcf to m3";
        QTest::newRow("L from gal") << "Text43" << "Volume, gal to L";
        QTest::newRow("L from cu.m") << "Text51" << "Volume, cu.m to L";
        QTest::newRow("mm from in") << "Text38" << "Length, in to mm";
        QTest::newRow("mm from ft") << "Text40" << "Length, ft to mm";
        QTest::newRow("kgf/cm2 from kPa") << "Text21" << "Pressure, kPa to kgf/cm2";
        QTest::newRow("kgf/cm2 from psi") << "Text23" << "Pressure, psi to kgf/cm2";
        QTest::newRow("billion m3/d from bcfd") << "Text69" << "Oil and Gas Output, bcfd to billion m3/d";
        QTest::newRow("billion m3/d from tcfd") << "Text71" << "Oil and Gas Output, tcfd to billion m3/d";
        // clang-format on
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        auto* widget = only<QWidget>(name);
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), accessibleName);
        // The property on the widget is not enough: a tool reads the name through this interface.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }

    // No two of the 71 fields and 30 Convert buttons share a name, so that a tool's user can tell
    // every one from every other.
    void everyFieldAndConvertButtonHasANameOfItsOwn()
    {
        // Collects the holders instead of stopping at the first clash, so the message can list the
        // elements that share a name.
        QHash<QString, QStringList> holders; // name -> the elements that carry it
        int fields = 0;
        for (const Kind kind : {Kind::Field, Kind::Button}) {
            for (const Element& element : expectedElements(kind)) {
                const QString name = only<QWidget>(element.name)->accessibleName();
                QVERIFY2(!name.isEmpty(), qPrintable(element.name));
                holders[name] << element.name;
                fields += kind == Kind::Field ? 1 : 0;
            }
        }
        // Shows that the loop really saw all fields; with an empty list the check for clashes
        // would pass without testing anything.
        QCOMPARE(fields, kFieldCount);
        for (auto holder = holders.cbegin(); holder != holders.cend(); ++holder) {
            QVERIFY2(holder.value().size() == 1,
                qPrintable(
                    holder.key() + QStringLiteral(" names ") + holder.value().join(QStringLiteral(", "))));
        }
    }

    // Each output shows what its factor is worth; tools read the tooltip as its description.
    void outputTooltips()
    {
        for (const ConversionRow& row : conversionTable()) {
            // Inputs have no tooltip: the text speaks of a factor, which belongs to an output.
            QVERIFY(only<QWidget>(QString::fromStdString(fieldName(row.input)))->toolTip().isEmpty());
            for (const ConversionOutput& output : row.outputs()) {
                auto* field = only<QWidget>(QString::fromStdString(fieldName(output.field)));
                QVERIFY(field);
                QCOMPARE(field->toolTip(), QString::fromStdString(outputDescription(row, output)));
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
                // Qt gives the tooltip as the description when a widget has none of its own, so
                // the two must agree.
                QCOMPARE(accessible->text(QAccessible::Description), field->toolTip());
            }
        }
        // A mistake inside outputDescription() would pass the loop above unseen, so one tooltip is
        // also compared with fixed texts.
        QCOMPARE(only<QWidget>(QStringLiteral("Text46"))->toolTip(),
            QString::fromUtf8(expected::kCuMFormula) + QLatin1Char('\n')
                + QString::fromUtf8(expected::kCuMAccuracy));
    }

    // Tab walks the screen: left column top to bottom, then the right; in a row the input, its
    // Convert button, then its outputs; then the side buttons and the share picture.
    void tabOrder()
    {
        QStringList expected;
        for (std::size_t index = 0; index < std::size(kExpectedRows); ++index) {
            QStringList fields;
            QString button;
            for (const Element& element : parseRow(index)) {
                if (element.kind == Kind::Field) {
                    fields << element.name;
                } else if (element.kind == Kind::Button) {
                    button = element.name;
                }
            }
            expected << fields.front() << button << fields.mid(1);
        }
        expected << "CmdRESET"
                 << "Command1"
                 << "CmdExit"
                 << "Image3";

        auto* first = only<QWidget>(expected.front());
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList visited{first->objectName()};
        for (qsizetype step = 1; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void fieldStore_data()
    {
        QTest::addColumn<QString>("name");
        // Bytes and not a QString, because the store works in UTF-8.
        QTest::addColumn<QByteArray>("text");
        // clang-format off
        QTest::newRow("result") << "Text46" << QByteArray(" 1.59");
        QTest::newRow("negative") << "Text12" << QByteArray("-4.41");
        // U+202F is one character in the field and three bytes in the store.
        QTest::newRow("no-break group separator") << "Text1" << QByteArray("1\u202f000,5");
        // The emoji lies beyond 16 bits: two QChars in the field and four bytes in UTF-8, which
        // both conversions must keep together.
        QTest::newRow("Chinese and an emoji") << "Text71" << QByteArray("油气 \U0001F6E2");
        QTest::newRow("empty") << "Text28" << QByteArray("");
        // Too long to show whole, which gives the cursor check in fieldStore() its meaning.
        QTest::newRow("longer than the field") << "Text32" << QByteArray(" 8.3454342129421");
        // clang-format on
    }

    // Writing replaces a field's text at once and reading returns it as UTF-8, for the right field.
    void fieldStore()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        // The name leads to both sides: its number gives the id for the store, the name itself the
        // widget. An id that reached another field would make the comparison fail.
        const FieldId id = fieldFromNumber(name.mid(4).toInt());
        auto* field = only<QLineEdit>(name);
        QVERIFY(field);
        FieldStore& store = *m_window;

        // Something to replace, so that a write that added to the field would show.
        field->setText(QStringLiteral("old text"));
        store.write(id, text.toStdString());
        QCOMPARE(field->text(), QString::fromUtf8(text));
        QCOMPARE(QByteArray::fromStdString(store.read(id)), text);
        // The cursor at the start keeps the sign and first digits in view: a result longer than
        // the field must read " 8.34543", not "342129421".
        QCOMPARE(field->cursorPosition(), 0);

        // As typed or pasted by the user.
        field->clear();
        // insert() puts the text in at the cursor, as an edit by the user does, and so takes
        // another path than write().
        field->insert(QString::fromUtf8(text));
        QCOMPARE(QByteArray::fromStdString(store.read(id)), text);
        // Leaves the field empty on the shared window.
        field->clear();
    }

    // The Windows font names reach installed fonts of the same role.
    void fontSubstitutes_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("installed");
        // clang-format off
        QTest::newRow("Calibri") << "Calibri" << "Carlito";
        QTest::newRow("SimSun") << "SimSun" << "WenQuanYi Micro Hei";
        // A font may be asked for by its Chinese name as well as its Latin one, so both must lead
        // to the same family.
        QTest::newRow("SimSun, Chinese name") << QStringLiteral("宋体") << "WenQuanYi Micro Hei";
        QTest::newRow("Microsoft YaHei") << "Microsoft YaHei" << "WenQuanYi Micro Hei";
        QTest::newRow("Microsoft YaHei, Chinese name") << QStringLiteral("微软雅黑") << "WenQuanYi Micro Hei";
        QTest::newRow("Arial Black") << "Arial Black" << "DejaVu Sans";
        // clang-format on
    }

    void fontSubstitutes()
    {
        QFETCH(QString, requested);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(QFont(requested)).family(), installed);
    }

    void windowFontsAreTheNamedOnes()
    {
        QCOMPARE(QFontInfo(windowFont()).family(), QStringLiteral("Carlito"));
        QVERIFY(QFontInfo(groupCaptionFont()).bold());
        QVERIFY(QFontInfo(sideButtonFont()).bold());
        QCOMPARE(QFontInfo(titleFont()).family(), kTitle);
        // The whole font comes last in the list, so that a character the cut-down one lacks can be
        // drawn from it. Where no cut-down font was built, both names are the same.
        QCOMPARE(titleFont().families().last(), kMicrosoftYaHei);
        // Resolved once at start: every font asks for a family the font database holds, never for
        // a missing Windows name that each widget would send through fontconfig's fallbacks again.
        const QStringList installed = QFontDatabase::families();
        for (const QFont& font :
            {windowFont(), groupCaptionFont(), fieldFont(), sideButtonFont(), titleFont()}) {
            QVERIFY2(installed.contains(font.family()), qPrintable(font.family()));
        }
    }

    // The title's own font holds every character of the title, and one beyond it still shows from
    // the whole font rather than as a box.
    void titleFontCoversTheTitle()
    {
        const QString title = only<QLabel>(QStringLiteral("Label2"))->text();
        // Built from the title's one family, without the fallback that titleFont() lists.
        QFont own(kTitle);
        own.setPointSizeF(titleFont().pointSizeF());
        const QFontMetrics ownMetrics(own);
        // Goes by code points and not by QChar, so a character stored as two QChars would be
        // looked up whole.
        for (const char32_t character : title.toUcs4()) {
            // On failure the message is the code point in hexadecimal, since the character itself
            // may not be drawable.
            QVERIFY2(ownMetrics.inFontUcs4(character), qPrintable(QString::number(character, 16)));
        }
        QVERIFY(QFontMetrics(titleFont()).inFontUcs4(U'米'));
        QVERIFY(QFontMetrics(titleFont()).horizontalAdvance(QStringLiteral("米")) > 0);
    }

    // Pictures of the window, at the start size and enlarged to show the whole banner, for a person
    // to look at; no test compares them, as fonts differ between machines.
    void screenshots()
    {
        // Typical contents, to show how numbers and text sit in the fields.
        FieldStore& store = *m_window;
        // Written straight to the store and not computed, so the picture does not depend on the
        // conversions. Text32 is longer than its field, Text28 is the wide field, and Text70 holds
        // Chinese.
        const std::pair<FieldId, const char*> contents[] = {
            {FieldId::Text47, "10"},
            {FieldId::Text46, " 1.59"},
            {FieldId::Text48, " 420"},
            {FieldId::Text11, "-2"},
            {FieldId::Text12, "-4.41"},
            {FieldId::Text27, "1"},
            {FieldId::Text28, " 98100000"},
            {FieldId::Text31, "1"},
            {FieldId::Text32, " 8.3454342129421"},
            {FieldId::Text1, "1E306"},
            {FieldId::Text70, "油气"},
        };
        for (const auto& [field, text] : contents) {
            store.write(field, text);
        }

        // The suffix keeps pictures from a scaled screen apart from those taken at scale 1.
        const QString scale = m_window->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
        const QString directory = QStringLiteral(QUILLOMAT_SCREENSHOT_DIR) + QLatin1Char('/');
        // save() returns false if the file cannot be written, so the directory must exist before
        // the test runs.
        QVERIFY(m_window->grab().save(directory + QStringLiteral("form1") + scale + QStringLiteral(".png")));

        const QSize start = m_window->size();
        // The banner ends at 1255 pixels, and 15 more leave a margin to its right. As in
        // wideWindowShowsEverything(), the difference is added to the window's width.
        m_window->resize(start.width() + 1255 + 15 - central().width(), start.height());
        // At least 1255 will do, as that already shows the whole banner.
        QTRY_VERIFY(central().width() >= 1255);
        QVERIFY(
            m_window->grab().save(directory + QStringLiteral("form1-full") + scale + QStringLiteral(".png")));
        // Size and contents go back to the start state, as the window is shared.
        m_window->resize(start);
        resetFields(store);
    }
};

// Runs the slots on one test object, initTestCase() first and the others in the order of their
// declaration, which is what lets them share the window.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
