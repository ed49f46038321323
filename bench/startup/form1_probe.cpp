// Start-up probe: the calculator's window, started as the program starts it.
#include <QApplication>

#include "bench/startup/first_paint.h"
#include "bench/startup/probe_application.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quillomat::bench::prepareApplication();
    quillomat::registerFontSubstitutes();

    quillomat::Form1 window;
    QApplication::setWindowIcon(window.windowIcon());
    quillomat::bench::exitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
