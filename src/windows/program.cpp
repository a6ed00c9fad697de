#include "windows/program.h"

#include "windows/platform.h"

#include <QAbstractEventDispatcher>
#include <QPixmapCache>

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
    // The toolkit ages its pixmap cache on a timer that wakes the program
    // 30 s after a paint, and every 10 s after that while the cache shrinks.
    // Emptied whenever the program is about to sleep, the cache stops the
    // timer; the next paint draws its few pixmaps anew.
    cache_release = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                     [] { QPixmapCache::clear(); });
}

Program::~Program()
{
    QObject::disconnect(cache_release);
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
