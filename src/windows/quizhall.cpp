#include "windows/quizhall.h"

#include "windows/accessibility.h"
#include "windows/controls.h"
#include "core/datafiles.h"
#include "sound/mediacontrol.h"
#include "windows/platform.h"
#include "core/questiondraw.h"
#include "core/questionrecord.h"
#include "core/scoring.h"
#include "core/settinglines.h"
#include "core/settingsfile.h"
#include "core/settingslocation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <utility>

namespace {

const QString AnswerLetters[4] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                  QStringLiteral("d")};
constexpr int ScreenWidthToMaximise = 9600; // a screen 640 pixels wide

} // namespace

Quizhall::Quizhall(Platform &platform, namefrm &entry, Form &options)
    : Form(platform)
    , entry_window(entry)
    , options_dialog(options)
{
}

Quizhall::~Quizhall()
{
    delete prepared.window;
}

void Quizhall::prepare()
{
    if (isLoaded() || prepared.window)
        return;
    prepared = QuizhallControls::build();
    prepared.drawAhead();
}

QWidget *Quizhall::createControls()
{
    controls = prepared.window ? std::exchange(prepared, {}) : QuizhallControls::build();
    for (int i = 0; i < 4; ++i)
        onSignal(controls.cmd_choice[i], &QPushButton::clicked, [this, i] { cmd_choice_Click(qint16(i)); });
    onSignal(controls.cmd_next, &QPushButton::clicked, [this] { cmd_next_Click(); });
    onSignal(controls.file_menu_new, &QAction::triggered, [this] { file_menu_new_Click(); });
    onSignal(controls.file_menu_exit, &QAction::triggered, [this] { file_menu_exit_Click(); });
    onSignal(controls.menu_settings_options, &QAction::triggered, [this] { menu_settings_options_Click(); });
    return controls.window;
}

void Quizhall::controlsDestroyed()
{
    controls = {};
}

bool Quizhall::Form_Load()
{
    centre();
    if (platform.screenSizeTwips().width() == ScreenWidthToMaximise) {
        controls.window->setMinimumSize(0, 0);
        controls.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        controls.window->setWindowState(Qt::WindowMaximized);
    }

    // The first empty name box ends the list of players.
    player_count = 5;
    for (int box = 1; box <= 4; ++box) {
        if (entry_window.playerText(box).isEmpty()) {
            player_count = qint16(box);
            break;
        }
    }
    for (qint16 p = 1; p <= player_count; ++p) {
        answered_count[p] = 0;
        correct_count[p] = QStringLiteral("0");
        controls.frm_score[p]->setVisible(true);
    }
    current_question = 1;
    current_player = 1;

    get_player_names();
    determine_file_names();
    if (!load_config())
        return false;
    if (!load_questions())
        return false;
    post_questions();
    return true;
}

void Quizhall::get_player_names()
{
    for (qint16 p = 1; p <= player_count; ++p)
        player_name[p] = entry_window.playerText(p - 1);
    for (qint16 p = 1; p <= player_count; ++p) {
        controls.frm_score[p]->setTitle(Controls::literalCaption(player_name[p]));
        controls.lbl_score[p]->setText(Scoring::scoreLine(correct_count[p], answered_count[p]));
        controls.lbl_percent[p]->setText(Scoring::formatPercent(1));
        nameScoreFrame(p);
    }
}

void Quizhall::determine_file_names()
{
    const DataFiles files
        = DataFiles::in(platform.applicationFolder(), u'/').withQuestionsIn(platform.questionFolder(), u'/');
    for (int i = 1; i <= 5; ++i)
        question_file[i] = files.question_files[std::size_t(i - 1)];
    const SettingsLocation::Files settings = SettingsLocation::choose(files.config_file, platform.ownSettingsFile());
    config_file = settings.read;
    config_write_file = settings.write;
    app_folder = files.app_folder;
    file_index = 1;
}

bool Quizhall::load_config()
{
    const SettingsFile::Read read = SettingsFile::read(config_file);
    if (!read.ok()) {
        platform.fail(read.error);
        return false;
    }
    sound_setting = read.sound;
    level_setting = read.level;
    return true;
}

bool Quizhall::write_config()
{
    QString error = SettingsLocation::makeFolderFor(config_write_file);
    if (error.isEmpty())
        error = SettingsFile::write(config_write_file, sound_setting, level_setting);
    if (!error.isEmpty()) {
        platform.fail(error);
        return false;
    }
    config_file = config_write_file;
    return true;
}

bool Quizhall::load_questions()
{
    level_offset = SettingLines::levelOffset(level_setting, level_offset);
    question_count = qint16(player_count * 10);

    DataFiles files;
    for (int i = 1; i <= 5; ++i)
        files.question_files[std::size_t(i - 1)] = question_file[i];
    const TimeOfDay clock = [this] { return platform.timeOfDay(); };
    const QuestionDraw::Drawn drawn
        = QuestionDraw::drawAndRead(files, random, clock, question_count, level_offset);
    if (!drawn.ok()) {
        platform.fail(drawn.error);
        return false;
    }
    file_index = drawn.next_file_index;

    for (qint16 i = 1; i <= question_count; ++i) {
        record_number[i] = drawn.record_numbers[i - 1];
        question_record[i] = drawn.records[i - 1];
        const QuestionRecord record = QuestionRecord::split(question_record[i]);
        question_text[i] = record.question;
        choice_a[i] = record.choices[0];
        choice_b[i] = record.choices[1];
        choice_c[i] = record.choices[2];
        choice_d[i] = record.choices[3];
        answer_key[i] = record.key;
        answer_ref[i] = record.reference;
    }
    return true;
}

void Quizhall::post_questions()
{
    for (QPushButton *button : controls.cmd_choice)
        button->setEnabled(true);
    controls.cmd_next->setEnabled(false);
    controls.lbl_question->setText(question_text[current_question]);
    controls.lbl_choice[0]->setText(choice_a[current_question]);
    controls.lbl_choice[1]->setText(choice_b[current_question]);
    controls.lbl_choice[2]->setText(choice_c[current_question]);
    controls.lbl_choice[3]->setText(choice_d[current_question]);
    nameAnswerButtons();
    controls.lbl_name->setText(QStringLiteral("Current Player:  ") + player_name[current_player]);
    controls.lbl_status->clear();
    controls.lbl_reference->clear();
}

void Quizhall::cmd_choice_Click(qint16 Index)
{
    if (controls.lbl_choice[Index]->text().isEmpty())
        return;
    close_sound();
    if (answer_key[current_question] == AnswerLetters[Index])
        correct();
    else
        incorrect();
    for (QPushButton *button : controls.cmd_choice)
        button->setEnabled(false);
    controls.cmd_next->setEnabled(true);
    // the focus would otherwise fall on a disabled button
    controls.cmd_next->setFocus();
    // last, so that the verdict is heard after the button that took the focus
    Accessibility::announce(controls.lbl_status);
}

void Quizhall::correct()
{
    const qint16 p = current_player;
    const qint16 q = current_question;
    correct_count[p] = QString::number(correct_count[p].toInt() + 1);
    controls.lbl_status->setText(QStringLiteral("That is Correct!"));
    recordAnswer(p, q);
}

void Quizhall::incorrect()
{
    const qint16 p = current_player;
    const qint16 q = current_question;
    controls.lbl_status->setText(QStringLiteral("That is Incorrect.  The correct answer is ") + answer_key[q]
                                 + u'.');
    recordAnswer(p, q);
}

// What a right and a wrong answer have in common once the verdict is shown:
// the reference, the player's score, the turn and the question count.
void Quizhall::recordAnswer(qint16 p, qint16 q)
{
    controls.lbl_reference->setText(QStringLiteral("The answer can be found in ") + answer_ref[q]);
    answered_count[p] = qint16(answered_count[p] + 1);
    controls.lbl_score[p]->setText(Scoring::scoreLine(correct_count[p], answered_count[p]));
    controls.lbl_percent[p]->setText(Scoring::formatPercent(Scoring::ratio(correct_count[p], answered_count[p])));
    nameScoreFrame(p);
    current_player = p + 1 > player_count ? 1 : qint16(p + 1);
    current_question = qint16(q + 1);
}

// Screen readers read each answer button with its letter and its answer.
void Quizhall::nameAnswerButtons()
{
    for (int i = 0; i < 4; ++i)
        controls.cmd_choice[i]->setAccessibleName(Accessibility::answerName(i, controls.lbl_choice[i]->text()));
}

void Quizhall::nameScoreFrame(qint16 p)
{
    controls.frm_score[p]->setAccessibleName(Accessibility::scoreName(
        player_name[p], controls.lbl_score[p]->text(), controls.lbl_percent[p]->text()));
}

void Quizhall::cmd_next_Click()
{
    if (current_question > question_count) {
        winner();
        return;
    }
    close_sound();
    post_questions();
    controls.cmd_choice[0]->setFocus();
    if (SettingLines::soundIsOn(sound_setting))
        play_sound(QStringLiteral("doorlock.wav"));
}

void Quizhall::winner()
{
    controls.cmd_next->setEnabled(false);
    for (QLabel *label : {controls.lbl_question, controls.lbl_choice[0], controls.lbl_choice[1],
                          controls.lbl_choice[2], controls.lbl_choice[3], controls.lbl_name, controls.lbl_status,
                          controls.lbl_reference})
        label->clear();
    nameAnswerButtons();

    QList<double> ratios;
    for (qint16 p = 1; p <= player_count; ++p)
        ratios.append(Scoring::ratio(correct_count[p], answered_count[p]));
    const Scoring::Result result = Scoring::findWinner(ratios);
    high_score = result.high_score;
    winner_index = result.winner_index;

    const QString title = QStringLiteral("Would you like to start a new game?");
    QString text;
    if (result.tie_count > 1)
        text = QStringLiteral("We have a tie with a high score of ") + Scoring::formatPercent(high_score)
               + QStringLiteral(" Would you like to play a new game?");
    else
        text = player_name[winner_index] + QStringLiteral(" wins with a score of ")
               + Scoring::formatPercent(high_score) + QStringLiteral(" Would you like to start a new game?");

    if (platform.askYesNo(text, title) == Platform::Answer::No) {
        platform.endProgram();
        return;
    }
    returnToPlayerEntry();
}

void Quizhall::play_sound(const QString &file_name)
{
    if (!SettingLines::soundIsOn(sound_setting))
        return;
    controls.sound->setFileName(app_folder + file_name);
    controls.sound->setDeviceType(QStringLiteral("WaveAudio"));
    controls.sound->setCommand(QStringLiteral("open"));
    controls.sound->setCommand(QStringLiteral("play"));
}

void Quizhall::close_sound()
{
    if (SettingLines::soundIsOn(sound_setting))
        controls.sound->setCommand(QStringLiteral("Close"));
}

void Quizhall::file_menu_new_Click()
{
    if (platform.askYesNo(QStringLiteral("Are you sure you would like to start a New Game?"),
                                  QStringLiteral("New Game?"))
        == Platform::Answer::No)
        return;
    returnToPlayerEntry();
}

void Quizhall::file_menu_exit_Click()
{
    platform.endProgram();
}

void Quizhall::menu_settings_options_Click()
{
    if (options_dialog.load())
        options_dialog.showModal();
}

void Quizhall::returnToPlayerEntry()
{
    if (entry_window.load()) {
        entry_window.show();
        platform.afterFirstDrawn(*entry_window.widget(), [this] { prepare(); });
    }
    unload();
}
