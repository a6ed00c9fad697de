#pragma once

#include <QString>
#include <QStringList>

// What the program is asked to do by its command line.
struct CommandLine
{
    enum class Action { Play, ShowHelp, WrongUse };

    Action action = Action::Play;
    QString bank_folder; // absolute; empty: the program's own bank
    QString problem;     // for WrongUse: what is wrong, in a line

    // arguments as QCoreApplication gives them, the program first, with the
    // toolkit's own options taken out already.
    static CommandLine parse(const QStringList &arguments);

    static QString helpText();
};
