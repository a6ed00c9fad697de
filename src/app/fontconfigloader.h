#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// toolkit connects to the display; the first text would otherwise wait for
// it. Construct it before the application object, wait before the first
// window.
class FontConfigLoader
{
public:
    FontConfigLoader();
    ~FontConfigLoader();
    FontConfigLoader(const FontConfigLoader &) = delete;
    FontConfigLoader &operator=(const FontConfigLoader &) = delete;

    void wait();

private:
    std::thread thread;
};
