// Start-up probe: an empty QMainWindow of a given size, started the same way as the calculator's
// window. What it costs is the floor that the toolkit sets.
#include <QMainWindow>

#include "bench/startup/probe_application.h"

int main(int argc, char* argv[])
{
    return quillomat::bench::runWindowOfArgumentSize(
        argc, argv, [](QMainWindow& window) { window.setCentralWidget(new QWidget); });
}
