#include "app/desktopplatform.h"
#include "windows/fontsubstitutions.h"
#include "windows/program.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizhall"));
    // ties the windows to the installed desktop entry and its icon
    QGuiApplication::setDesktopFileName(QStringLiteral("quizhall"));
    // the program ends when its last window unloads, not when one hides
    app.setQuitOnLastWindowClosed(false);
    FontSubstitutions::install();
    // a file size limit then fails the settings write with its cause instead
    // of ending the program half-way
    std::signal(SIGXFSZ, SIG_IGN);

    DesktopPlatform platform;
    Program program(platform);
    program.start();
    return app.exec();
}
