#pragma once

#include "windows/frm_options.h"
#include "windows/namefrm.h"
#include "windows/quizhall.h"
#include "windows/shell.h"

class Platform;

// The three windows of one run, each created once, and the way between them.
class Program : public Shell
{
public:
    explicit Program(Platform &host);

    // Opens the player entry window.
    void start();

    Platform &platform() override { return host; }
    Form &playerEntry() override { return entry; }
    Quizhall &gameWindow() override { return game; }
    Form &optionsDialog() override { return options; }
    QString nameBoxText(int index) const override;
    void returnToPlayerEntry() override;
    void formUnloaded() override;

private:
    Platform &host;
    namefrm entry;
    Quizhall game;
    frm_options options;
};
