#include "windows/form.h"

#include "windows/platform.h"
#include "windows/twips.h"

#include <QCloseEvent>
#include <QEvent>

// The title bar's close button unloads the form, without asking.
class FormCloseFilter : public QObject
{
public:
    explicit FormCloseFilter(Form &form, QObject *parent)
        : QObject(parent)
        , form(form)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched == form.window) {
            event->accept();
            form.unload();
            return true;
        }
        return false;
    }

private:
    Form &form;
};

Form::Form(Platform &platform)
    : platform(platform)
{
}

Form::~Form()
{
    delete window.data();
}

bool Form::load()
{
    Q_ASSERT(!isLoaded());
    window = createControls();
    window->installEventFilter(new FormCloseFilter(*this, window));
    if (!Form_Load()) {
        unload();
        return false;
    }
    return true;
}

void Form::show()
{
    if (window)
        window->show();
}

void Form::showModal()
{
    if (!window)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void Form::unload()
{
    if (!window)
        return;
    QWidget *dying = window;
    window = nullptr;
    controlsDestroyed();
    dying->hide();
    dying->deleteLater();
    if (on_unloaded)
        on_unloaded();
}

void Form::centre()
{
    const QSize screen = platform.screenSizeTwips();
    // With its platform window made, the window knows its frame, where the platform tells it.
    window->winId();
    const QRect frame = window->frameGeometry();
    const double top = (screen.height() - Twips::fromPixels(frame.height())) / 2.0;
    const double left = (screen.width() - Twips::fromPixels(frame.width())) / 2.0;
    window->move(qRound(left / Twips::PerPixel), qRound(top / Twips::PerPixel));
}
