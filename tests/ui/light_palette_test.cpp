// The light palette held to Qt's: Fusion's standard palette off Windows, role for role; on Windows
// our own light Windows palette, which agrees with Qt's Windows style wherever that style has the
// colours of a light Windows desktop.
#include <memory>
#include <span>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "ui/layout/light_palette.h"

using namespace quillomat;

Q_DECLARE_METATYPE(QPalette::ColorGroup)
Q_DECLARE_METATYPE(QPalette::ColorRole)

namespace {

QPalette standardPalette(const QString& style)
{
    const std::unique_ptr<QStyle> made(QStyleFactory::create(style));
    return made != nullptr ? made->standardPalette() : QPalette();
}

// The roles the window draws with: its captions and the share picture's ground (Window and
// WindowText), the fields, their selection and the tooltips of earlier results, the buttons' faces,
// bevels and texts.
constexpr QPalette::ColorRole kWindowRoles[]
    = {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::PlaceholderText,
        QPalette::Highlight, QPalette::HighlightedText, QPalette::Button, QPalette::ButtonText,
        QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow};

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void addRows(std::span<const QPalette::ColorRole> roles, std::span<const QPalette::ColorGroup> groups)
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");
    for (const QPalette::ColorGroup group : groups) {
        for (const QPalette::ColorRole role : roles) {
            QTest::addRow("group %d, role %d", int(group), int(role)) << group << role;
        }
    }
}

} // namespace

class LightPaletteTest : public QObject {
    Q_OBJECT

private slots:
    // Off Windows the window's colours are Fusion's on a light desktop; on Windows a light Windows
    // desktop's.
    void isFusionsStandardPalette_data() { addRows(kWindowRoles, kGroups); }

    void isFusionsStandardPalette()
    {
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, role);
#ifdef Q_OS_WIN
        const QPalette expected = windowsLightPalette();
#else
        const QPalette expected = standardPalette(QStringLiteral("Fusion"));
#endif
        QCOMPARE(lightPalette().color(group, role), expected.color(group, role));
    }

    // Qt's Windows style has a palette of its own (Windows 2000's grey faces, a navy highlight), so
    // only these roles of a light Windows desktop are Qt's: black texts on white fields, white light
    // bevels and white selected text, while the window is active or not.
    void windowsPaletteAgreesWithQtsWindowsStyle_data()
    {
        static constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Text,
            QPalette::ButtonText, QPalette::Base, QPalette::Light, QPalette::HighlightedText};
        static constexpr QPalette::ColorGroup kEnabled[] = {QPalette::Active, QPalette::Inactive};
        addRows(kRoles, kEnabled);
    }

    void windowsPaletteAgreesWithQtsWindowsStyle()
    {
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, role);
        const QPalette windows = standardPalette(QStringLiteral("Windows"));
        QVERIFY(windows != QPalette());
        QCOMPARE(windowsLightPalette().color(group, role), windows.color(group, role));
    }

    // Either palette draws dark text on light ground, enabled or not.
    void bothPalettesAreLight()
    {
        for (const QPalette& palette : {lightPalette(), windowsLightPalette()}) {
            for (const QPalette::ColorGroup group : kGroups) {
                QVERIFY(palette.color(group, QPalette::Base).lightness()
                    > palette.color(group, QPalette::Text).lightness());
                QVERIFY(palette.color(group, QPalette::Window).lightness()
                    > palette.color(group, QPalette::WindowText).lightness());
                QVERIFY(palette.color(group, QPalette::Button).lightness()
                    > palette.color(group, QPalette::ButtonText).lightness());
            }
        }
    }
};

QTEST_MAIN(LightPaletteTest)
#include "light_palette_test.moc"
