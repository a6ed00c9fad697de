#include "windows/namefrm.h"

#include "windows/accessibility.h"
#include "windows/controls.h"
#include "windows/twips.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor LightYellow(255, 255, 128);

constexpr int BoxTops[5] = {1560, 1920, 2280, 2640, 3000};
constexpr int BoxHeights[5] = {270, 270, 255, 255, 270};

} // namespace

namefrm::namefrm(Platform &platform, Form &game)
    : Form(platform)
    , game_window(game)
{
}

QString namefrm::playerText(int index) const
{
    return player[std::size_t(index)] ? player[std::size_t(index)]->text() : QString();
}

QWidget *namefrm::createControls()
{
    auto *window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("namefrm"));
    Accessibility::setRole(window, QAccessible::Window);
    window->setWindowTitle(QStringLiteral("Input Player's Names"));
    window->setWindowIcon(Controls::icon({QStringLiteral(":/icons/namefrm-32")}));
    window->setFixedSize(Twips::size(4740, 4845));
    Controls::setBackground(window, Black);

    // The picture lies under the name boxes and OK; the labels are drawn on it.
    auto *Picture1 = new QLabel(window);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(120, 240, 4455, 4815));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(Controls::picture(QStringLiteral(":/images/namefrm")));
    Picture1->setFocusPolicy(Qt::TabFocus);
    Controls::setBackground(Picture1, Black);

    Controls::label(Picture1, {"Label6", {1080, 600, 2415, 615}, QStringLiteral("Input Player's Names"),
                               std::nullopt, Navy, Controls::font(QStringLiteral("Modern No. 20"), 14.25, true, 800),
                               Qt::AlignHCenter});
    const QFont numberFont = Controls::font(QStringLiteral("Script MT Bold"), 12);
    static const char *const numberNames[5] = {"Label7", "Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 5; ++i)
        Controls::label(Picture1, {numberNames[i], {1200, 1320 + 360 * i, 255, 255}, QStringLiteral("%1.").arg(i + 1),
                                   std::nullopt, Controls::ButtonText, numberFont, Qt::AlignRight});

    const QFont boxFont = Controls::font(QStringLiteral("Rockwell"), 12);
    for (int i = 0; i < 5; ++i) {
        auto *box = new QLineEdit(window);
        box->setObjectName(QStringLiteral("player_%1").arg(i));
        // the numbers beside the boxes are drawn on the picture, apart from them
        box->setAccessibleName(QStringLiteral("Player %1").arg(i + 1));
        box->setGeometry(Twips::rect(1800, BoxTops[i], 1575, BoxHeights[i]));
        box->setFrame(false);
        box->setFont(boxFont);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, LightYellow);
        palette.setColor(QPalette::Text, Controls::WindowText);
        box->setPalette(palette);
        player[std::size_t(i)] = box;
    }

    cmd_ok = Controls::button(window, "cmd_ok", {2040, 3480, 1095, 495}, QStringLiteral("OK"));
    cmd_ok->setDefault(true);
    onSignal(cmd_ok, &QPushButton::clicked, [this] { cmd_ok_Click(); });
    // OK is the default button: Enter anywhere in the window clicks it.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, window);
        onSignal(shortcut, &QShortcut::activated, [this] { cmd_ok_Click(); });
    }

    for (int i = 0; i < 4; ++i)
        QWidget::setTabOrder(player[std::size_t(i)], player[std::size_t(i + 1)]);
    QWidget::setTabOrder(player[4], cmd_ok);
    QWidget::setTabOrder(cmd_ok, Picture1);
    player[0]->setFocus();
    return window;
}

void namefrm::controlsDestroyed()
{
    player = {};
    cmd_ok = nullptr;
}

bool namefrm::Form_Load()
{
    centre();
    return true;
}

void namefrm::cmd_ok_Click()
{
    if (player[0]->text().isEmpty())
        return;
    if (!game_window.load())
        return;
    unload();
    game_window.show();
}
