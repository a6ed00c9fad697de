#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "windows/fontsubstitutions.h"
#include "windows/program.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizhall"));
    // ties the windows to the installed desktop entry and its icon
    QGuiApplication::setDesktopFileName(QStringLiteral("quizhall"));
    // the program ends when its last window unloads, not when one hides
    app.setQuitOnLastWindowClosed(false);
    FontSubstitutions::install();

    const CommandLine line = CommandLine::parse(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::ShowHelp) {
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::WrongUse) {
        std::fprintf(stderr, "quizhall: %s\n\n%s", qPrintable(line.problem), qPrintable(CommandLine::helpText()));
        return 2;
    }

    DesktopPlatform platform;
    platform.setQuestionFolder(line.bank_folder);
    Program program(platform);
    program.start();
    return app.exec();
}
