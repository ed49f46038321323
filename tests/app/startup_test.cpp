// What the program decides before it opens a display: the command line it accepts, and whether a
// platform Qt would try can open the window.
#include <QTest>

#include "app/command_line.h"
#include "app/display_check.h"

using namespace quillomat;

Q_DECLARE_METATYPE(CommandLine::Action)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("error");
        using A = CommandLine::Action;
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << A::Run << "";
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << "";
        QTest::newRow("-h") << QStringList{"-h"} << A::Help << "";
        QTest::newRow("help beats version") << QStringList{"-v", "--help"} << A::Help << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << "";
        QTest::newRow("-v") << QStringList{"-v"} << A::Version << "";
        QTest::newRow("Qt's options with their values")
            << QStringList{"-platform", "offscreen", "-style=Fusion", "--reverse", "-qwindowtitle", "x y"} << A::Run << "";
        QTest::newRow("an X11 option and version")
            << QStringList{"-display", ":3", "-nograb", "-v"} << A::Version << "";
        QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << A::Error
            << "quillomat: unknown option '--frobnicate'; see quillomat --help";
        QTest::newRow("unknown single-dash word") << QStringList{"-x", "--help"} << A::Error
            << "quillomat: unknown option '-x'; see quillomat --help";
        QTest::newRow("unknown option with a value") << QStringList{"--colour=red"} << A::Error
            << "quillomat: unknown option '--colour=red'; see quillomat --help";
        QTest::newRow("letters are no group of options") << QStringList{"-hv"} << A::Error
            << "quillomat: unknown option '-hv'; see quillomat --help";
        QTest::newRow("an argument") << QStringList{"some-unknown-argument"} << A::Error
            << "quillomat: unexpected argument 'some-unknown-argument' (the program takes none); see quillomat --help";
        QTest::newRow("an argument after --") << QStringList{"--", "--help"} << A::Error
            << "quillomat: unexpected argument '--help' (the program takes none); see quillomat --help";
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << A::Error
            << "quillomat: missing value after '-platform'; see quillomat --help";
        // clang-format on
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, error);
        const CommandLine parsed = parseCommandLine(QStringList{"quillomat"} + arguments);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.error, error);
        QVERIFY(!parsed.error.contains(QLatin1Char('\n')));
    }

    void optionsTheDisplayCheckReads()
    {
        const CommandLine parsed = parseCommandLine(
            {"quillomat", "-platform", "wayland", "-display", ":7", "-platformpluginpath", "/opt/qt"});
        QCOMPARE(parsed.platform, QStringLiteral("wayland"));
        QVERIFY(parsed.displayNamed);
        QCOMPARE(parsed.platformPluginPath, QStringLiteral("/opt/qt"));
        const CommandLine plain = parseCommandLine({"quillomat"});
        QVERIFY(plain.platform.isEmpty());
        QVERIFY(!plain.displayNamed);
    }

    void helpAndVersion()
    {
        QCOMPARE(versionText(), QStringLiteral("quillomat 223.12.0002\n"));
        const QString help = helpText();
        QVERIFY(help.startsWith(QStringLiteral("Usage: quillomat")));
        QVERIFY(help.endsWith(QLatin1Char('\n')));
        for (const char* shown : {"-h, --help", "-v, --version", "no arguments", "-platform"}) {
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        }
    }

    void display_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<bool>("xDisplay");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QString>("problem");
        const QString noDisplay
            = QStringLiteral("quillomat: no display to open the window on (DISPLAY is not set)");
        const QString noPlugin
            = QStringLiteral("quillomat: no display to open the window on: Qt's Wayland plugin "
                             "is missing (install the package qt6-wayland)");
        // clang-format off
        QTest::newRow("X11 session") << "" << "" << "xcb" << true << false << "";
        QTest::newRow("nothing at all") << "" << "" << "xcb" << false << true << noDisplay;
        QTest::newRow("Wayland session") << "" << "" << "wayland;xcb" << false << true << "";
        QTest::newRow("Wayland only, no plugin") << "" << "" << "wayland;xcb" << false << false << noPlugin;
        QTest::newRow("Wayland with XWayland, no plugin") << "" << "" << "wayland;xcb" << true << false << "";
        QTest::newRow("QT_QPA_PLATFORM=xcb, no DISPLAY") << "" << "xcb" << "wayland;xcb" << false << true << noDisplay;
        QTest::newRow("QT_QPA_PLATFORM=offscreen") << "" << "offscreen" << "xcb" << false << false << "";
        QTest::newRow("QT_QPA_PLATFORM with arguments") << "" << "wayland-egl:x" << "xcb" << true << false << noPlugin;
        QTest::newRow("-platform beats the environment") << "offscreen" << "xcb" << "xcb" << false << false << "";
        QTest::newRow("-platform xcb without DISPLAY") << "xcb" << "offscreen" << "xcb" << false << false << noDisplay;
        QTest::newRow("a list, one usable") << "" << "wayland;offscreen" << "xcb" << false << false << "";
        QTest::newRow("Windows: nothing to check") << "" << "" << "" << false << false << "";
        // clang-format on
    }

    void display()
    {
        QFETCH(QString, option);
        QFETCH(QString, variable);
        QFETCH(QString, defaults);
        QFETCH(bool, xDisplay);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, problem);
        const std::optional<QString> found
            = displayProblem({option, variable, defaults, xDisplay, waylandPlugin});
        QCOMPARE(found.value_or(QString()), problem);
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
