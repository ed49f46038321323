// Start-up probe: an empty QMainWindow of a given size, started the same way as the calculator's
// window. What it costs is the floor that the toolkit sets.
#include <cstdio>

#include <QApplication>
#include <QMainWindow>

#include "bench/startup/first_paint.h"
#include "bench/startup/probe_application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s <width>x<height>\n", argv[0]);
        return 2;
    }
    quillomat::bench::prepareApplication();

    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(width, height);
    quillomat::bench::exitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
