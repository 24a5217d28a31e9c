/*
 * Samples a quadratic Bezier curve at 20 evenly spaced parameter values, both ends included, and
 * finds the box around the samples.
 */
#include "core/model/curve.h"

#include <algorithm>

#include "core/base/rounding.h"

namespace tabulon {

std::array<IntPoint, 20> CurvePoints(CurvePoint p0, CurvePoint m, CurvePoint p2, bool isParabola)
{
    CurvePoint c = m;
    const bool atEnd = (m.x == p0.x && m.y == p0.y) || (m.x == p2.x && m.y == p2.y);
    if (isParabola && !atEnd) {
        // Mirrors the chord's centre through the middle point. With x values 0, 8 and 10 the
        // centre is 5 and the control point 8 + 3 = 11; halfway along, the curve is then at 0 +
        // 5.5 + 2.5 = 8, the middle point.
        c.x = RoundHalfEven(m.x + (m.x - (p0.x + p2.x) / 2.0));
        c.y = RoundHalfEven(m.y + (m.y - (p0.y + p2.y) / 2.0));
    }
    std::array<IntPoint, 20> pts;
    const double step = 1.0 / 19.0;
    for (int k = 0; k < 20; ++k) {
        const double t = k * step;
        const double u = 1.0 - t;
        const double b0 = u * u, b1 = 2.0 * t * u, b2 = t * t;
        pts[k] = {RoundToInt32(b0 * p0.x + b1 * c.x + b2 * p2.x),
                  RoundToInt32(b0 * p0.y + b1 * c.y + b2 * p2.y)};
    }
    return pts;
}

RealRect CurveBounds(const std::array<IntPoint, 20>& points)
{
    RealRect r{2147483647.0, 2147483647.0, -2147483647.0, -2147483647.0};
    for (const auto& p : points) {
        r.x1 = std::min(r.x1, double(p.x));
        r.y1 = std::min(r.y1, double(p.y));
        r.x2 = std::max(r.x2, double(p.x));
        r.y2 = std::max(r.y2, double(p.y));
    }
    return r;
}

} // namespace tabulon
