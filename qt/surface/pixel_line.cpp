/*
 * Steps from pixel to pixel with an integer error term (Bresenham's method), collecting those that
 * fall in a dash and stopping before the end pixel.
 */
#include "qt/surface/pixel_line.h"

#include <algorithm>
#include <cstdlib>

namespace tabulon {

namespace {

bool InDash(long step, const QList<qreal>& dashes, long cycle)
{
    // With dashes {3, 3}, step 4 passes the first dash with 1 left over, which falls in entry 1, a
    // gap.
    long pos = step % cycle;
    for (qsizetype i = 0; i < dashes.size(); ++i) {
        const long length = static_cast<long>(dashes[i]);
        if (pos < length) return i % 2 == 0;
        pos -= length;
    }
    return false;
}

} // namespace

QPolygon PixelLine(IntPoint from, IntPoint to, const QList<qreal>& dashes)
{
    long cycle = 0;
    for (qreal d : dashes) cycle += static_cast<long>(d);
    const long dx = std::labs(long(to.x) - from.x), dy = -std::labs(long(to.y) - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    QPolygon pixels;
    pixels.reserve(qsizetype(std::max(dx, -dy)));
    long err = dx + dy;
    long x = from.x, y = from.y;
    for (long step = 0; x != to.x || y != to.y; ++step) {
        if (cycle == 0 || InDash(step, dashes, cycle)) pixels << QPoint(int(x), int(y));
        // Both tests can hold in one step, which makes it diagonal: (0, 0) to (3, 1) gives (0, 0),
        // (1, 0) and (2, 1).
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

} // namespace tabulon
