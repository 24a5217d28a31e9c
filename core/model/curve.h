#pragma once
// The quadratic curve of arcs and parabolas, drawn as 19 straight segments through 20
// points. Pure geometry, so the tools and transforms can take a curve's bounds without a
// surface; the renderer draws the same points.
#include <array>

#include "core/base/rect.h"

namespace tabulon {

struct CurvePoint {
    double x = 0, y = 0;
};

// The 20 points, each coordinate rounded to a whole number. The control point: for a
// parabola whose middle point differs from both ends, the point that makes the curve pass
// through the middle point; otherwise the middle point itself (the curve bends towards it).
std::array<IntPoint, 20> CurvePoints(CurvePoint p0, CurvePoint middle, CurvePoint p2, bool isParabola);

// The smallest rectangle holding the 20 points.
RealRect CurveBounds(const std::array<IntPoint, 20>& points);

} // namespace tabulon
