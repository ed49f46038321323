/*
 * Sets the application's identity and runs a QMainWindow that the caller's fill populates, ending
 * at the first painted frame or, with --stay-open, staying in the event loop.
 */
#include "bench/startup/probe_application.h"

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QMainWindow>

#include "bench/startup/first_paint.h"

namespace quillomat::bench {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quillomat"));
    QApplication::setOrganizationName(QStringLiteral("Tavrin"));
}

int runWindowOfArgumentSize(int argc, char* argv[], const std::function<void(QMainWindow&)>& fill)
{
    // Qt takes the options it knows out of argc and argv here, so the checks below see only the
    // rest.
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    const bool stayOpen = argc == 3 && std::strcmp(argv[2], "--stay-open") == 0;
    if ((argc != 2 && !stayOpen) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0
        || height <= 0) {
        std::fprintf(stderr, "usage: %s <width>x<height> [--stay-open]\n", argv[0]);
        return 2;
    }
    prepareApplication();

    QMainWindow window;
    fill(window);
    window.resize(width, height);
    if (!stayOpen) {
        // Installed before show(), so that the first paint cannot slip past the filter.
        exitAfterFirstPaint(window);
    }
    window.show();
    return QApplication::exec();
}

} // namespace quillomat::bench
