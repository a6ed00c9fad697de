#include "windows/program.h"

#include "windows/platform.h"

Program::Program(Platform &host)
    : host(host)
    , entry(*this)
    , game(*this)
    , options(*this)
{
}

void Program::start()
{
    if (entry.load())
        entry.show();
}

QString Program::nameBoxText(int index) const
{
    return entry.playerText(index);
}

void Program::returnToPlayerEntry()
{
    if (entry.load())
        entry.show();
    game.unload();
}

void Program::formUnloaded()
{
    if (!entry.isLoaded() && !game.isLoaded() && !options.isLoaded())
        host.endProgram();
}
