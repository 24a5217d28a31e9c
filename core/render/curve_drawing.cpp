/*
 * Draws a curve as straight segments between neighbouring points and can report the box around
 * them.
 */
#include "core/render/curve_drawing.h"

#include "core/model/curve.h"

namespace tabulon {

void DrawCurve(Surface& surface, IntPoint p0, IntPoint middle, IntPoint p2, bool isParabola,
               RealRect* bounds)
{
    const auto points = CurvePoints({double(p0.x), double(p0.y)},
                                    {double(middle.x), double(middle.y)},
                                    {double(p2.x), double(p2.y)}, isParabola);
    // Adding to k instead of subtracting from size() keeps an empty list from wrapping around to a
    // huge count.
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        surface.MoveTo(points[k].x, points[k].y);
        surface.LineTo(points[k + 1].x, points[k + 1].y);
    }
    if (bounds) *bounds = CurveBounds(points);
}

} // namespace tabulon
