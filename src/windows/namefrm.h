#pragma once

#include "windows/form.h"

#include <array>

class QLineEdit;
class QPushButton;

// The player entry window: up to five names, then OK.
class namefrm : public Form
{
public:
    // game: the window that OK opens
    namefrm(Platform &platform, Form &game);

    // The text of name box player(index), 0 to 4; empty while not loaded.
    QString playerText(int index) const;

protected:
    QWidget *createControls() override;
    bool Form_Load() override;
    void controlsDestroyed() override;

private:
    void cmd_ok_Click();

    Form &game_window;

    std::array<QLineEdit *, 5> player{};
    QPushButton *cmd_ok = nullptr;
};
