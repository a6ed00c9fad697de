#include "windows/frm_options.h"

#include "windows/accessibility.h"
#include "windows/controls.h"
#include "windows/platform.h"
#include "windows/quizhall.h"
#include "core/settinglines.h"
#include "windows/twips.h"

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton *option(QWidget *frame, const char *name, QRect twips, const QString &caption)
{
    auto *button = new QRadioButton(caption, frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Twips::rect(twips));
    return button;
}

} // namespace

frm_options::frm_options(Platform &platform, Quizhall &game, Form &entry)
    : Form(platform)
    , game_window(game)
    , entry_window(entry)
{
}

QWidget *frm_options::createControls()
{
    auto *window = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("frm_options"));
    Accessibility::setRole(window, QAccessible::Dialog);
    window->setWindowTitle(QStringLiteral("Options"));
    window->setWindowIcon(Controls::icon({QStringLiteral(":/icons/options-32")}));
    window->resize(Twips::size(4020, 2565));

    QGroupBox *frm_sound = Controls::frame(window, "frm_sound", {120, 240, 1575, 1215}, QStringLiteral("Sound"));
    opt_on = option(frm_sound, "opt_on", {120, 360, 855, 255}, QStringLiteral("&On"));
    opt_off = option(frm_sound, "opt_off", {120, 720, 855, 375}, QStringLiteral("O&ff"));
    QGroupBox *frm_level = Controls::frame(window, "frm_level", {1920, 120, 1815, 1815}, QStringLiteral("Level"));
    opt_beginner = option(frm_level, "opt_beginner", {120, 240, 1335, 375}, QStringLiteral("&Beginner"));
    opt_intermediate = option(frm_level, "opt_intermediate", {120, 720, 1455, 375}, QStringLiteral("&Intermediate"));
    opt_expert = option(frm_level, "opt_expert", {120, 1200, 1215, 375}, QStringLiteral("&Expert"));
    cmd_apply = Controls::button(window, "cmd_apply", {1920, 2040, 1815, 495}, QStringLiteral("&Apply New Settings"));
    cmd_cancel = Controls::button(window, "cmd_cancel", {240, 2040, 1215, 495}, QStringLiteral("&Cancel"));

    QWidget::setTabOrder(opt_on, opt_off);
    QWidget::setTabOrder(opt_off, opt_beginner);
    QWidget::setTabOrder(opt_beginner, opt_intermediate);
    QWidget::setTabOrder(opt_intermediate, opt_expert);
    QWidget::setTabOrder(opt_expert, cmd_apply);
    QWidget::setTabOrder(cmd_apply, cmd_cancel);

    onSignal(cmd_apply, &QPushButton::clicked, [this] { cmd_apply_Click(); });
    onSignal(cmd_cancel, &QPushButton::clicked, [this] { cmd_cancel_Click(); });
    return window;
}

void frm_options::controlsDestroyed()
{
    opt_on = opt_off = opt_beginner = opt_intermediate = opt_expert = nullptr;
    cmd_apply = cmd_cancel = nullptr;
}

bool frm_options::Form_Load()
{
    centre();
    const Quizhall &game = game_window;
    if (game.sound_setting == SettingLines::SoundOn)
        opt_on->setChecked(true);
    if (game.sound_setting == SettingLines::SoundOff)
        opt_off->setChecked(true);
    if (game.level_setting == SettingLines::LevelBeginner)
        opt_beginner->setChecked(true);
    if (game.level_setting == SettingLines::LevelIntermediate)
        opt_intermediate->setChecked(true);
    if (game.level_setting == SettingLines::LevelExpert)
        opt_expert->setChecked(true);
    return true;
}

void frm_options::cmd_apply_Click()
{
    if (platform.askYesNo(QStringLiteral("Are you sure you want to change the settings?"),
                          QStringLiteral("Change Settings?"))
        == Platform::Answer::No)
        return;

    chosen_sound = opt_on->isChecked() ? SettingLines::SoundOn : SettingLines::SoundOff;
    if (opt_beginner->isChecked())
        chosen_level = SettingLines::LevelBeginner;
    else if (opt_intermediate->isChecked())
        chosen_level = SettingLines::LevelIntermediate;
    else if (opt_expert->isChecked())
        chosen_level = SettingLines::LevelExpert;

    Quizhall &game = game_window;
    if (chosen_level != game.level_setting) {
        if (platform.askYesNo(QStringLiteral("You have changed level settings. In order to continue, you must "
                                             "restart your game.  Continue?"),
                              QStringLiteral("Continue?"))
            == Platform::Answer::No)
            return;
        game.sound_setting = chosen_sound;
        game.level_setting = chosen_level;
        if (!game.write_config())
            return;
        game.unload();
        if (entry_window.load())
            entry_window.show();
        unload();
        return;
    }

    game.sound_setting = chosen_sound;
    game.level_setting = chosen_level;
    if (!game.write_config())
        return;
    unload();
}

void frm_options::cmd_cancel_Click()
{
    unload();
}
