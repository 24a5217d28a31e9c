#pragma once
// Arcs and parabolas on a surface: the quadratic curve through CurvePoints as 19 segments.
#include "core/base/rect.h"
#include "core/surface/surface.h"

namespace tabulon {

// Draws the curve from p0 to p2 bent by middle (device points), each of the 19 segments
// with its own move and line. When bounds is given it receives the smallest rectangle
// holding the 20 points.
void DrawCurve(Surface& surface, IntPoint p0, IntPoint middle, IntPoint p2, bool isParabola,
               RealRect* bounds = nullptr);

} // namespace tabulon
