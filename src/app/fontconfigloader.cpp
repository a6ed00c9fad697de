#include "app/fontconfigloader.h"

#include <fontconfig/fontconfig.h>

// fontconfig publishes its configuration atomically: should the toolkit ask
// before the thread is done, it reads its own copy and one is dropped.
FontConfigLoader::FontConfigLoader()
    : thread([] { FcInit(); })
{
}

FontConfigLoader::~FontConfigLoader()
{
    wait();
}

void FontConfigLoader::wait()
{
    if (thread.joinable())
        thread.join();
}
