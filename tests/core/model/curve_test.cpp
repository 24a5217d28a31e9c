#include "core/model/curve.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// A chord from (0, 0) to (38, 0) bent at (19, 19). For the parabola the control point is
// M + (M - (P0 + P2) / 2) = (19, 38); for the arc it is M itself. With t = k / 19 the curve
// B(t) = (1-t)^2 P0 + 2t(1-t) C + t^2 P2 works out by hand to x = 38 t = 2k and
// y = 2 Cy k (19 - k) / 361: parabola 4k(19-k)/19, arc 2k(19-k)/19 (never a half, as 19 is odd).
TEST(Curve, PointsOfAParabolaAndAnArcThroughTheSameMiddlePoint)
{
    const auto parabola = CurvePoints({0, 0}, {19, 19}, {38, 0}, true);
    const auto arc = CurvePoints({0, 0}, {19, 19}, {38, 0}, false);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(parabola[k].x, 2 * k) << k;
        EXPECT_EQ(arc[k].x, 2 * k) << k;
    }
    struct Row {
        int k, parabolaY, arcY;
    } rows[] = {
        {0, 0, 0},   {1, 4, 2},  // 72/19 = 3.79, 36/19 = 1.89
        {5, 15, 7},             // 280/19 = 14.74, 140/19 = 7.37
        {9, 19, 9},             // 360/19 = 18.95, 180/19 = 9.47
        {10, 19, 9},  {19, 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(parabola[r.k].y, r.parabolaY) << r.k;
        EXPECT_EQ(arc[r.k].y, r.arcY) << r.k;
    }
    // The parabola reaches its middle point's height; the arc only bends towards it.
    EXPECT_EQ(CurveBounds(parabola), (RealRect{0, 0, 38, 19}));
    EXPECT_EQ(CurveBounds(arc), (RealRect{0, 0, 38, 9}));
}

TEST(Curve, AParabolaWhoseMiddleIsAnEndIsDrawnLikeAnArc)
{
    EXPECT_EQ(CurvePoints({0, 0}, {0, 0}, {19, 38}, true), CurvePoints({0, 0}, {0, 0}, {19, 38}, false));
    EXPECT_EQ(CurvePoints({0, 0}, {19, 38}, {19, 38}, true),
              CurvePoints({0, 0}, {19, 38}, {19, 38}, false));
    EXPECT_NE(CurvePoints({0, 0}, {10, 30}, {19, 38}, true),
              CurvePoints({0, 0}, {10, 30}, {19, 38}, false));
}

TEST(Curve, BoundsHoldEveryPointAndNothingMore)
{
    // Ends at (100, 50) and (40, 90), bent down and left beyond both.
    const auto pts = CurvePoints({100, 50}, {20, 120}, {40, 90}, false);
    const RealRect b = CurveBounds(pts);
    int minX = pts[0].x, maxY = pts[0].y;
    for (const auto& p : pts) {
        EXPECT_LE(b.x1, p.x);
        EXPECT_GE(b.x2, p.x);
        EXPECT_LE(b.y1, p.y);
        EXPECT_GE(b.y2, p.y);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(b.x1, minX);
    EXPECT_EQ(b.y2, maxY);
    EXPECT_EQ(b.x2, 100);  // the start is the rightmost point
    EXPECT_EQ(b.y1, 50);   // and the highest
    EXPECT_LT(b.x1, 40);   // the bend reaches left of the end
}

} // namespace
} // namespace tabulon
