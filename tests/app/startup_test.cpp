// What the program decides without a window: the command line it accepts, and the one line it
// prints where Qt finds no display.
#include <QTest>

#include "app/command_line.h"
#include "app/platform_start_guard.h"

using namespace quillomat;

// Lets the test table carry an action in a column of its own, since addColumn and QFETCH handle a
// column's type through Qt's metatype system. The macro specialises a Qt template, so it has to
// stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// Qt's fatal message where it can open no platform.
const char* const kQtFatal = "This application failed to start because no Qt platform plugin could be "
                             "initialized. Reinstalling the application may fix this problem.\n\n"
                             "Available platform plugins are: xcb.";

} // namespace

// Feeds argument lists to parseCommandLine and Qt's messages to noDisplayLine, and compares the
// results with exact texts. Qt Test pairs slots by name: commandLine_data fills a table and
// commandLine then runs once per row, and noDisplay works the same way, while helpAndVersion has
// no table and runs once. A reworded message therefore has to be changed in the rows here too.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Before Qt reads the command line, for --help and --version; after, for what Qt left.
    void commandLine_data()
    {
        // Names and types have to match the QFETCH lines in commandLine, and a row streams its
        // values in this column order. An empty error goes with a run, help or version.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("error");
        using A = CommandLine::Action;
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << A::Run << "";
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << "";
        QTest::newRow("-h") << QStringList{"-h"} << A::Help << "";
        // The version option comes first here, so the result depends on rank and not on order.
        QTest::newRow("help beats version") << QStringList{"-v", "--help"} << A::Help << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << "";
        QTest::newRow("-v") << QStringList{"-v"} << A::Version << "";
        // "xcb" and "x y" are values of the options before them; taken for arguments of the
        // program, they would give an error instead of the version.
        QTest::newRow("version among Qt's options and their values")
            << QStringList{"-platform", "xcb", "-style=Fusion", "--reverse", "-qwindowtitle", "x y", "-v"}
            << A::Version << "";
        // -display takes the next word as its value but -nograb takes none, so -v must still count
        // as an option.
        QTest::newRow("an X11 option and version")
            << QStringList{"-display", ":3", "-nograb", "-v"} << A::Version << "";
        // Alone, -x is an error (two rows down); a request for help outranks it.
        QTest::newRow("help beside an option that may be Qt's") << QStringList{"-x", "--help"} << A::Help << "";
        QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << A::Error
            << "quillomat: unknown option '--frobnicate'; see quillomat --help";
        QTest::newRow("unknown single-dash word") << QStringList{"-x"} << A::Error
            << "quillomat: unknown option '-x'; see quillomat --help";
        QTest::newRow("unknown option with a value") << QStringList{"--colour=red"} << A::Error
            << "quillomat: unknown option '--colour=red'; see quillomat --help";
        // Not split into -h and -v: the whole word is looked up and reported.
        QTest::newRow("letters are no group of options") << QStringList{"-hv"} << A::Error
            << "quillomat: unknown option '-hv'; see quillomat --help";
        // The value is ignored, not reported as an error.
        QTest::newRow("a value for help") << QStringList{"--help=1"} << A::Help << "";
        QTest::newRow("an argument") << QStringList{"some-unknown-argument"} << A::Error
            << "quillomat: unexpected argument 'some-unknown-argument' (the program takes none); see quillomat --help";
        // After "--" even --help is a plain argument, and the message names it rather than the
        // "--".
        QTest::newRow("an argument after --") << QStringList{"--", "--help"} << A::Error
            << "quillomat: unexpected argument '--help' (the program takes none); see quillomat --help";
        // clang-format on
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, error);
        // The parser expects the program's name as the first entry, so the rows list only what
        // follows it.
        const CommandLine parsed = parseCommandLine(QStringList{"quillomat"} + arguments);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.error, error);
        // The error is one line without its line end, unlike the version and help texts, which end
        // in one.
        QVERIFY(!parsed.error.contains(QLatin1Char('\n')));
    }

    void helpAndVersion()
    {
        // Compared whole, so a new version number has to be entered here too.
        QCOMPARE(versionText(), QStringLiteral("quillomat 223.12.0002\n"));
        const QString help = helpText();
        QVERIFY(help.startsWith(QStringLiteral("Usage: quillomat")));
        QVERIFY(help.endsWith(QLatin1Char('\n')));
        for (const char* shown : {"-h, --help", "-v, --version", "no arguments", "-platform"}) {
            // The second argument puts the missing text into the failure message.
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        }
    }

    // Qt's own warnings before its fatal message, as Qt 6.4 writes them; Qt 6.8 adds its advice on
    // libxcb-cursor0 after the xcb plugin's reason, whatever that is.
    void noDisplay_data()
    {
        // The warnings stand in the order in which Qt gives them, and "line" is the whole line
        // expected.
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("line");
        const QString noWayland = QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"");
        const QString noPlugin = QStringLiteral("quillomat: no display to open the window on: Qt's Wayland "
                                                "plugin is missing (install the package qt6-wayland)");
        // clang-format off
        QTest::newRow("no DISPLAY") << QStringList{"could not connect to display "}
            << "quillomat: no display to open the window on (DISPLAY is not set)";
        // With a name after "display" the warning is quoted; with nothing after it, as in the row
        // above, the line says that DISPLAY is not set.
        QTest::newRow("a display nobody serves") << QStringList{"could not connect to display :5"}
            << "quillomat: no display to open the window on (could not connect to display :5)";
        // Both warnings apply, and the missing plugin is named rather than the unset DISPLAY.
        QTest::newRow("Wayland session, no plugin, no DISPLAY")
            << QStringList{noWayland, "could not connect to display "} << noPlugin;
        QTest::newRow("QT_QPA_PLATFORM=wayland-egl, no plugin")
            << QStringList{R"(Could not find the Qt platform plugin "wayland-egl" in "")"} << noPlugin;
        // Here a display was named, so the failed connection outranks the missing Wayland plugin.
        QTest::newRow("no plugin, but an X display nobody serves")
            << QStringList{noWayland, "could not connect to display :5"}
            << "quillomat: no display to open the window on (could not connect to display :5)";
        // Only Wayland plugins lead to the advice to install a package; another name has its
        // warning quoted as it is.
        QTest::newRow("a platform that does not exist")
            << QStringList{R"(Could not find the Qt platform plugin "nowhere" in "")"}
            << R"(quillomat: no display to open the window on (Could not find the Qt platform plugin "nowhere" in ""))";
        const QString xcbCursor = QStringLiteral(
            "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.");
        // The advice comes last but must not displace the reason before it.
        QTest::newRow("Qt 6.8, no DISPLAY") << QStringList{"could not connect to display ", xcbCursor}
            << "quillomat: no display to open the window on (DISPLAY is not set)";
        QTest::newRow("Qt 6.8, a display nobody serves")
            << QStringList{"could not connect to display :5", xcbCursor}
            << "quillomat: no display to open the window on (could not connect to display :5)";
        QTest::newRow("Qt 6.8, Wayland session, no plugin, no DISPLAY")
            << QStringList{noWayland, "could not connect to display ", xcbCursor} << noPlugin;
        // With no other reason given, the advice itself is quoted.
        QTest::newRow("Qt 6.8, the advice alone") << QStringList{xcbCursor}
            << "quillomat: no display to open the window on (" + xcbCursor + ")";
        // A warning of blanks counts as none. The line then takes kQtFatal up to its first line
        // break, which leaves out the list of available plugins.
        QTest::newRow("no warning: Qt's own first line") << QStringList{"  "}
            << "quillomat: no display to open the window on (This application failed to start because no "
               "Qt platform plugin could be initialized. Reinstalling the application may fix this problem.)";
        // clang-format on
    }

    void noDisplay()
    {
        QFETCH(QStringList, warnings);
        QFETCH(QString, line);
        QCOMPARE(noDisplayLine(warnings, QString::fromLatin1(kQtFatal)), line);
    }
};

// Runs on a QCoreApplication, so the test itself needs no display or platform plugin.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
