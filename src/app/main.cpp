#include "app/desktopplatform.h"
#include "windows/fontsubstitutions.h"
#include "windows/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizhall"));
    // ties the windows to the installed desktop entry and its icon
    QGuiApplication::setDesktopFileName(QStringLiteral("quizhall"));
    // the program ends when its last window unloads, not when one hides
    app.setQuitOnLastWindowClosed(false);
    FontSubstitutions::install();

    DesktopPlatform platform;
    Program program(platform);
    program.start();
    return app.exec();
}
