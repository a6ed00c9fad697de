#include "windows/quizhalllayout.h"

#include "windows/accessibility.h"
#include "windows/controls.h"
#include "sound/mediacontrol.h"
#include "windows/roundedrectangle.h"
#include "windows/twips.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor DarkBlue(0, 0, 192);
const QColor Green(0, 255, 0);
const QColor Teal(0, 128, 128);

QFont rockwell(double points, bool italic = false) { return Controls::font(QStringLiteral("Rockwell"), points, italic); }
QFont sansSerif(double points) { return Controls::font(QStringLiteral("MS Sans Serif"), points); }
QFont timesRoman(double points) { return Controls::font(QStringLiteral("Times New Roman"), points); }

} // namespace

QuizhallControls QuizhallControls::build()
{
    QuizhallControls c;
    c.window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowCloseButtonHint);
    c.window->setObjectName(QStringLiteral("Quizhall"));
    c.window->setWindowTitle(QStringLiteral("Quizhall"));
    c.window->setWindowIcon(
        Controls::icon({QStringLiteral(":/icons/quizhall-32"), QStringLiteral(":/icons/quizhall-16")}));

    QMenuBar *menus = c.window->menuBar();
    QMenu *fileMenu = menus->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("file_menu"));
    c.file_menu_new = fileMenu->addAction(QStringLiteral("&New Game"));
    c.file_menu_new->setObjectName(QStringLiteral("file_menu_new"));
    c.file_menu_exit = fileMenu->addAction(QStringLiteral("E&xit"));
    c.file_menu_exit->setObjectName(QStringLiteral("file_menu_exit"));
    QMenu *settingsMenu = menus->addMenu(QStringLiteral("&Settings"));
    settingsMenu->setObjectName(QStringLiteral("menu_settings"));
    c.menu_settings_options = settingsMenu->addAction(QStringLiteral("&Options"));
    c.menu_settings_options->setObjectName(QStringLiteral("menu_settings_options"));

    // A maximised window keeps the designed client area at its top-left on black.
    auto *central = new QWidget(c.window);
    Controls::setBackground(central, Black);
    c.window->setCentralWidget(central);
    c.client = new QWidget(central);
    c.client->setObjectName(QStringLiteral("client"));
    c.client->setGeometry(QRect(QPoint(0, 0), Twips::size(9570, 5805)));
    Controls::setBackground(c.client, Black);
    central->setMinimumSize(c.client->size());
    QWidget *w = c.client;

    // Created back to front: pictures, then labels, then buttons and frames.
    c.Image1 = new QLabel(w);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setGeometry(Twips::rect(0, 720, 6285, 2280));
    c.Image1->setScaledContents(true);
    c.Image1->setPixmap(Controls::picture(QStringLiteral(":/images/quizhall")));

    c.Shape1 = new RoundedRectangle(DarkBlue, w);
    c.Shape1->setObjectName(QStringLiteral("Shape1"));
    c.Shape1->setGeometry(Twips::rect(360, 3000, 5895, 2055));

    c.lbl_title = Controls::label(w, {"lbl_title", {120, 0, 2655, 495}, QStringLiteral("Quizhall"),
                                      Controls::MenuText, Blue, rockwell(21.75, true)});
    c.lbl_PROG = Controls::label(w, {"lbl_PROG", {2760, 240, 2415, 255},
                                     QStringLiteral("Programmed By:  K. Dale"), Black, Yellow, {}});
    c.lbl_score_board = Controls::label(w, {"lbl_score_board", {6360, 240, 3135, 375}, QStringLiteral("Score Board"),
                                            Black, Blue, rockwell(15.75), Qt::AlignHCenter});
    c.lbl_name = Controls::label(w, {"lbl_name", {1080, 720, 4215, 375}, {}, Black, Green, sansSerif(12)});
    c.lbl_question = Controls::label(w, {"lbl_question", {1080, 1200, 4215, 1095}, {}, std::nullopt, Black,
                                         timesRoman(12)});
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "lbl_choice_" + QByteArray::number(i);
        c.lbl_choice[i] = Controls::label(w, {name.constData(), {960, 3120 + 480 * i, 4900, 375}, {}, DarkBlue,
                                              Yellow, timesRoman(14.25)});
    }
    c.lbl_status = Controls::label(w, {"lbl_status", {480, 5160, 5655, 255}, {}, Controls::WindowText, Yellow,
                                       sansSerif(9.75), Qt::AlignHCenter});
    Accessibility::setRole(c.lbl_status, QAccessible::Notification);
    c.lbl_reference = Controls::label(w, {"lbl_reference", {480, 5520, 5655, 255}, {}, Controls::WindowText,
                                          Yellow, sansSerif(9.75), Qt::AlignHCenter});

    c.cmd_next = Controls::button(w, "cmd_next", {2280, 2520, 1815, 375}, QStringLiteral("&Next Question"));
    static const char *const choiceCaptions[4] = {"(&A)", "(&B)", "(&C)", "(&D)"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "cmd_choice_" + QByteArray::number(i);
        c.cmd_choice[i] = Controls::button(w, name.constData(), {480, 3120 + 480 * i, 375, 375},
                                           QString::fromLatin1(choiceCaptions[i]));
    }
    for (int p = 1; p <= 5; ++p) {
        const QByteArray frameName = "frm_score_" + QByteArray::number(p);
        c.frm_score[p] = Controls::frame(w, frameName.constData(), {6480, 720 + 960 * (p - 1), 3015, 975},
                                         QStringLiteral("Frame1"), Controls::MenuText, Yellow, sansSerif(12));
        const QByteArray scoreName = "lbl_score_" + QByteArray::number(p);
        c.lbl_score[p] = Controls::label(c.frm_score[p], {scoreName.constData(), {240, 480, 1935, 375},
                                                          QStringLiteral("Label1"), Controls::ButtonText, Teal,
                                                          sansSerif(9.75)});
        const QByteArray percentName = "lbl_percent_" + QByteArray::number(p);
        c.lbl_percent[p] = Controls::label(c.frm_score[p], {percentName.constData(), {2160, 480, 735, 255},
                                                            QStringLiteral("Label1"), Black, Yellow, sansSerif(8.25),
                                                            Qt::AlignRight});
        c.frm_score[p]->hide();
    }

    // Only the command buttons take the focus, in their designed order.
    QWidget::setTabOrder(c.cmd_choice[0], c.cmd_choice[3]);
    QWidget::setTabOrder(c.cmd_choice[3], c.cmd_choice[2]);
    QWidget::setTabOrder(c.cmd_choice[2], c.cmd_choice[1]);
    QWidget::setTabOrder(c.cmd_choice[1], c.cmd_next);
    c.cmd_choice[0]->setFocus();

    c.sound = new MediaControl(c.window);
    c.sound->setObjectName(QStringLiteral("sound"));

    // A fixed border: the window is as big as the menu bar and the client area.
    c.window->setFixedSize(c.window->sizeHint().expandedTo(
        QSize(c.client->width(), c.client->height() + menus->sizeHint().height())));
    return c;
}

void QuizhallControls::drawAhead() const
{
    const qreal ratio = window->devicePixelRatioF();
    QPixmap canvas(window->size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    // the window lays out its client area only once shown: drawn by itself,
    // and the frames, hidden until a game shows them, each by itself too
    client->render(&canvas);
    for (QGroupBox *frame : frm_score) {
        if (frame)
            frame->render(&canvas);
    }

    // every printable character in each font, for the texts a game puts in
    QString printable;
    for (char16_t code = u' '; code < u'\x7f'; ++code)
        printable.append(QChar(code));
    QList<QFont> fonts;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!fonts.contains(control->font()))
            fonts.append(control->font());
    }
    QPainter painter(&canvas);
    for (const QFont &font : std::as_const(fonts)) {
        painter.setFont(font);
        painter.drawText(QPoint(0, canvas.height() / 2), printable);
    }
}
