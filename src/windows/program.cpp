#include "windows/program.h"

#include "windows/platform.h"

// The windows hold references to each other that are only used once the
// program runs, so the order of construction does not matter.
Program::Program(Platform &host)
    : host(host)
    , entry(host, game)
    , game(host, entry, options)
    , options(host, game, entry)
{
    for (Form *form : std::initializer_list<Form *>{&entry, &game, &options})
        form->on_unloaded = [this] { formUnloaded(); };
}

void Program::start()
{
    if (!entry.load())
        return;
    entry.show();
    host.afterFirstDrawn(*entry.widget(), [this] { game.prepare(); });
}

void Program::formUnloaded()
{
    if (!entry.isLoaded() && !game.isLoaded() && !options.isLoaded())
        host.endProgram();
}
