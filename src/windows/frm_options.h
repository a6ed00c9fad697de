#pragma once

#include "windows/form.h"

#include <QString>

class Quizhall;
class QPushButton;
class QRadioButton;

// The options dialog: the sound cue on or off and one of three levels.
class frm_options : public Form
{
public:
    // game: the window whose settings it changes; entry: the window a new level starts from
    frm_options(Platform &platform, Quizhall &game, Form &entry);

protected:
    QWidget *createControls() override;
    bool Form_Load() override;
    void controlsDestroyed() override;

private:
    void cmd_apply_Click();
    void cmd_cancel_Click();

    // The lines chosen at the last Apply of this run.
    QString chosen_sound;
    QString chosen_level;

    Quizhall &game_window;
    Form &entry_window;

    QRadioButton *opt_on = nullptr;
    QRadioButton *opt_off = nullptr;
    QRadioButton *opt_beginner = nullptr;
    QRadioButton *opt_intermediate = nullptr;
    QRadioButton *opt_expert = nullptr;
    QPushButton *cmd_apply = nullptr;
    QPushButton *cmd_cancel = nullptr;
};
