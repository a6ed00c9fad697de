#pragma once

#include <QString>

class Form;
class Platform;
class Quizhall;

// The program's windows as the handlers of each window reach the others.
class Shell
{
public:
    virtual ~Shell() = default;

    virtual Platform &platform() = 0;

    virtual Form &playerEntry() = 0;
    virtual Quizhall &gameWindow() = 0;
    virtual Form &optionsDialog() = 0;

    // The text of the player entry window's name box player(index), 0 to 4,
    // while that window is loaded.
    virtual QString nameBoxText(int index) const = 0;

    // Loads and shows the player entry window, then unloads the game window.
    virtual void returnToPlayerEntry() = 0;

    // Called by every unload; the program ends when no form is loaded.
    virtual void formUnloaded() = 0;
};
