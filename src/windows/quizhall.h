#pragma once

#include "windows/form.h"
#include "windows/namefrm.h"
#include "core/onebased.h"
#include "windows/quizhalllayout.h"
#include "core/randomsource.h"

#include <QString>

// The game window: it holds a whole game, its settings, questions, players
// and scores, and runs the game from the first question to the winner.
class Quizhall : public Form
{
public:
    // entry: the window that holds the players' names; options: the options dialog
    Quizhall(Platform &platform, namefrm &entry, Form &options);

    // The settings lines and the settings file in use, shared with the
    // options dialog.
    QString level_setting;
    QString config_file;
    QString sound_setting;

    // Writes sound_setting and level_setting to the file that Apply writes,
    // which is then the file in use. False when the write failed; that
    // failure has been reported and ends the program.
    bool write_config();

    // Builds the controls of the next game window while the players type
    // their names, and draws them unseen, so that Enter only fills them in.
    void prepare();

    ~Quizhall() override;

protected:
    QWidget *createControls() override;
    bool Form_Load() override;
    void controlsDestroyed() override;

private:
    void get_player_names();
    void determine_file_names();
    bool load_config();
    bool load_questions();
    void post_questions();

    void cmd_choice_Click(qint16 Index);
    void correct();
    void incorrect();
    void cmd_next_Click();
    void winner();

    void play_sound(const QString &file_name);
    void close_sound();

    void file_menu_new_Click();
    void file_menu_exit_Click();
    void menu_settings_options_Click();

    void recordAnswer(qint16 p, qint16 q);
    // What screen readers read for the answer buttons and a score frame.
    void nameAnswerButtons();
    void nameScoreFrame(qint16 p);
    // Opens the player entry window again, then closes this one.
    void returnToPlayerEntry();

    namefrm &entry_window;
    Form &options_dialog;

    QuizhallControls controls;
    QuizhallControls prepared; // built ahead, never shown
    RandomSource random;

    qint16 level_offset = 0;
    OneBased<qint16, 100> record_number;
    OneBased<QByteArray, 100> question_record;
    OneBased<QString, 5> question_file;
    qint16 file_index = 0;
    QString app_folder;
    QString config_write_file; // config_file, or the player's own where the folder cannot be written
    double high_score = 0;
    qint16 winner_index = 0;
    OneBased<QString, 100> question_text;
    OneBased<QString, 100> choice_a;
    OneBased<QString, 100> choice_b;
    OneBased<QString, 100> choice_c;
    OneBased<QString, 100> choice_d;
    OneBased<QString, 100> answer_key;
    OneBased<QString, 100> answer_ref;
    qint16 question_count = 0;
    qint16 player_count = 0;
    OneBased<QString, 5> player_name;
    OneBased<QString, 5> correct_count;
    qint16 current_player = 0;
    qint16 current_question = 0;
    OneBased<qint16, 5> answered_count;
};
