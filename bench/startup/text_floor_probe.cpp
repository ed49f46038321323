// Start-up probe: the empty window of the same size with the least text a window shows, one label
// and a menu bar item in the application's font. Beside the empty window it shows what starting the
// font system and drawing any text costs, before anything of the calculator's own.
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/startup/probe_application.h"

int main(int argc, char* argv[])
{
    return quillomat::bench::runWindowOfArgumentSize(argc, argv, [](QMainWindow& window) {
        window.menuBar()->addAction(QStringLiteral("About"));
        auto* central = new QWidget;
        auto* label = new QLabel(QStringLiteral("Quillomat"), central);
        label->move(8, 8);
        window.setCentralWidget(central);
    });
}
