#pragma once

#include <array>

class MediaControl;
class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The game window's controls as designed. Arrays are indexed as the
// controls are numbered: answers from 0, score frames by player number.
struct QuizhallControls
{
    QMainWindow *window = nullptr;
    QWidget *client = nullptr; // the designed client area, at the top-left

    QLabel *lbl_title = nullptr;
    QLabel *lbl_PROG = nullptr;
    QLabel *lbl_score_board = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lbl_name = nullptr;
    QLabel *lbl_question = nullptr;
    QPushButton *cmd_next = nullptr;
    QWidget *Shape1 = nullptr;
    std::array<QPushButton *, 4> cmd_choice{};
    std::array<QLabel *, 4> lbl_choice{};
    QLabel *lbl_status = nullptr;
    QLabel *lbl_reference = nullptr;
    std::array<QGroupBox *, 6> frm_score{};   // 1 to 5
    std::array<QLabel *, 6> lbl_score{};      // 1 to 5
    std::array<QLabel *, 6> lbl_percent{};    // 1 to 5
    MediaControl *sound = nullptr;

    QAction *file_menu_new = nullptr;
    QAction *file_menu_exit = nullptr;
    QAction *menu_settings_options = nullptr;

    static QuizhallControls build();

    // Draws the controls once, unseen, and every printable character in the
    // fonts of the labels and frames: the fonts, their glyphs, the pictures
    // at their size and the style's own are then ready for the first paint.
    void drawAhead() const;
};
