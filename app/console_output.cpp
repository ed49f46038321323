#include "app/console_output.h"

#include <cstdio>

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quillomat {

namespace {

// A Windows program without a console window has no stdout of its own: it writes to the console of
// the command prompt that started it, unless its output is already going to a file or a pipe.
void reachConsole()
{
#ifdef Q_OS_WIN
    static bool tried = false;
    if (tried) {
        return;
    }
    tried = true;
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

void write(std::FILE* stream, const QString& text)
{
    reachConsole();
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

void writeOutput(const QString& text)
{
    write(stdout, text);
}

void writeError(const QString& line)
{
    write(stderr, line + QLatin1Char('\n'));
}

} // namespace quillomat
