/*
 * Turns the process's arguments into a decision for main to act on, and builds the texts that
 * --help and --version print. argumentsOf decodes argv, and parseCommandLine reduces the list to
 * an action, with an error line when something is refused. Nothing here prints or exits, and no
 * state is kept between calls, so main can parse once before QApplication exists and again on what
 * Qt leaves.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include "app/version.h"
#include "core/group_list.h"
#include "ui/identity/release_text.h"

namespace quillomat {

namespace {

// The help's longest line.
constexpr qsizetype kHelpWidth = 86;

// The first argument that names option (spelt -option, --option or with "=value"), as typed.
QString asTyped(const QStringList& arguments, const QString& option)
{
    // Starts at 1 to skip the program's name. For the option foo, "--foo=1" loses two dashes and
    // its value to match, and comes back whole.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        qsizetype dashes = 0;
        while (dashes < argument.size() && dashes < 2 && argument[dashes] == QLatin1Char('-')) {
            ++dashes;
        }
        if (dashes > 0 && argument.mid(dashes).section(QLatin1Char('='), 0, 0) == option) {
            return argument;
        }
    }
    return QLatin1Char('-') + option;
}

// text in lines of at most width characters, broken at its blanks.
QString wrapped(const QString& text, qsizetype width)
{
    QString lines;
    // Index in lines where the current line begins, so lines.size() - lineStart is that line's
    // length so far.
    qsizetype lineStart = 0;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (lines.size() > lineStart) {
            // The 1 counts the joining blank: at width 86, a line of 80 takes a word of 5 but not
            // of 6. A word longer than width is never split and overruns its line.
            const bool fits = lines.size() - lineStart + 1 + word.size() <= width;
            lines += fits ? QLatin1Char(' ') : QLatin1Char('\n');
            if (!fits) {
                lineStart = lines.size();
            }
        }
        lines += word;
    }
    return lines;
}

CommandLine refused(const QString& what)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    // No newline here, since writeError adds it.
    result.error = QStringLiteral("quillomat: %1; see quillomat --help").arg(what);
    return result;
}

} // namespace

QStringList argumentsOf(int argc, const char* const argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are words with one dash ("-platform"), so ours are read the same way: "-v" is
    // the option v, never the letters of a group.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // A failed parse has named the unknown options; --help=1 counts as --help.
    parser.parse(arguments);

    CommandLine result;
    // Help and version come before the refusals, so "-platform xcb --help" still gives Help.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
    } else if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // Checked before positional arguments, so a leftover "-foo bar" is reported as '-foo', not
        // 'bar'.
        return refused(QStringLiteral("unknown option '%1'").arg(asTyped(arguments, unknown.front())));
    } else if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("unexpected argument '%1' (the program takes none)")
                           .arg(parser.positionalArguments().front()));
    }
    return result;
}

QString helpText()
{
    const QString purpose = QStringLiteral(QUILLOMAT_PRODUCT_NAME
                                " is a calculator for the unit conversions of oil and gas work: ")
        + QString::fromStdString(groupList()) + QLatin1Char('.');
    // Only purpose is wrapped, as its length depends on groupList(); the lines below are broken by
    // hand. wrapped adds no final newline, hence the leading "\n" that follows.
    return QStringLiteral("Usage: quillomat [Qt options]\n\n") + wrapped(purpose, kHelpWidth)
        + QStringLiteral("\n"
                         "It opens one window; type a number into a row's first field and click Convert.\n"
                         "It takes no arguments and reads no files.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help       print this help and exit\n"
                         "  -v, --version    print the version and exit\n"
                         "\n"
                         "Qt's own options, such as -platform xcb or -style Fusion, go to Qt.\n");
}

QString versionText()
{
    // The newline belongs here because writeOutput adds none.
    return QStringLiteral("quillomat %1\n").arg(QString::fromLatin1(build::kVersionText));
}

} // namespace quillomat
