#include "windows/platform.h"

#include <QWidget>
#include <QWindow>

QMargins Platform::toolkitFrame(QWidget &window)
{
    window.winId();
    return window.windowHandle()->frameMargins();
}
