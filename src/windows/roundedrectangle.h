#pragma once

#include <QColor>
#include <QWidget>

// A filled rounded rectangle with a thin outline, drawn behind other controls.
class RoundedRectangle : public QWidget
{
public:
    RoundedRectangle(const QColor &fill, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill;
};
