#include "windows/roundedrectangle.h"

#include <QPainter>

RoundedRectangle::RoundedRectangle(const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedRectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    const qreal radius = qMin(width(), height()) / 6.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
