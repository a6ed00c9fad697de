#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are designed in twips; Qt lays out in device-independent pixels,
// which are 15 twips at 96 dots per inch.
namespace Twips {

constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips * 2 + (twips >= 0 ? PerPixel : -PerPixel)) / (2 * PerPixel);
}

constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A rectangle of a layout table: left, top, width and height in twips.
constexpr QRect rect(QRect twips)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}

constexpr QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

} // namespace Twips
