#pragma once

#include "windows/frm_options.h"
#include "windows/namefrm.h"
#include "windows/quizhall.h"

#include <QMetaObject>

class Platform;

// The three windows of one run, each created once and each given the
// windows it opens or reads.
class Program
{
public:
    explicit Program(Platform &host);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Opens the player entry window.
    void start();

    namefrm &playerEntry() { return entry; }
    Quizhall &gameWindow() { return game; }
    frm_options &optionsDialog() { return options; }

private:
    // The program ends when no window is loaded.
    void formUnloaded();

    Platform &host;
    namefrm entry;
    Quizhall game;
    frm_options options;
    QMetaObject::Connection cache_release;
};
