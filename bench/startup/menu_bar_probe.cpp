// Start-up probe: an empty QMainWindow of a given size with a menu bar of one item, as a window
// with a menu bar at least costs. The real-display harness stands our window beside it.
#include <QMainWindow>
#include <QMenuBar>

#include "bench/startup/probe_application.h"

int main(int argc, char* argv[])
{
    return quillomat::bench::runWindowOfArgumentSize(argc, argv, [](QMainWindow& window) {
        window.menuBar()->addAction(QStringLiteral("About"));
        window.setCentralWidget(new QWidget);
    });
}
