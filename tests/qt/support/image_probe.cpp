/*
 * Scans test images pixel by pixel, after clipping the area to the image. The two bounds functions
 * share one search and differ in what counts as ink. Colours are compared without alpha, so a
 * background has to be given as 0xFFFFFF, not 0xFFFFFFFF.
 */
#include "qt/support/image_probe.h"

#include <algorithm>
#include <string>

namespace tabulon {

namespace {

QRect Bounds(const QImage& image, QRect area, const std::function<bool(QRgb)>& ink)
{
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    // The bounds start inside out, so the first ink pixel sets all four. For columns 0 to 9 left
    // starts at 10 and right at -1; if nothing matches, right stays below left and the result is a
    // null rectangle.
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!ink(RgbAt(image, x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return QRect();
    // QRect counts both corners as inside, so a single pixel gives a width of 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect InkBounds(const QImage& image, QRgb background, QRect area)
{
    return Bounds(image, area, [background](QRgb c) { return c != background; });
}

QRect DarkBounds(const QImage& image, QRect area)
{
    return Bounds(image, area, [](QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; });
}

// A null area counts nothing here; it does not stand for the whole image as in the bounds
// functions.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QRgb)>& test)
{
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += test(RgbAt(image, x, y)) ? 1 : 0;
    }
    return n;
}

std::string Picture(const QImage& image, QRect area, QRgb background)
{
    area &= image.rect();
    // The leading line end puts the first row on a line of its own in the failure message.
    std::string s = "\n";
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) s += RgbAt(image, x, y) == background ? '.' : '#';
        s += '\n';
    }
    return s;
}

} // namespace tabulon
