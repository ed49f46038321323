// Start-up probe: the calculator's window, started as the program starts it.
#include <memory>

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "bench/startup/first_paint.h"
#include "bench/startup/probe_application.h"
#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/qt_translations.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quillomat::bench::prepareApplication();
    quillomat::registerFontSubstitutes();
    // Qt's own words in the desktop's language, as the program loads them (none under C or English).
    const std::unique_ptr<QTranslator> qtWords = quillomat::installQtTranslation(QLocale::system());

    quillomat::Form1 window;
    QApplication::setWindowIcon(window.windowIcon());
    quillomat::bench::exitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
