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

// The middle point (21, 19) lies off the middle of the chord (0, 0)-(39, 0) in x. The control
// point's x is 21 + (21 - 19.5) = 22.5, which rounds to even: 22 (23 rounded half up, 22.5
// unrounded); its y is 19 + 19 = 38. With t = k / 19, x = (2k(19-k) Cx + 39 k^2) / 361 and
// y = 2k(19-k) 38 / 361; the rows are where 22, 22.5 and 23 give different points.
TEST(Curve, AParabolaWhoseMiddleIsOffTheChordsMiddleRoundsItsControlPointToEven)
{
    const auto pts = CurvePoints({0, 0}, {21, 19}, {39, 0}, true);
    const struct {
        int k, x, y;
    } rows[] = {
        {5, 11, 15},   // x 4055/361 = 11.23 (11.43 for 22.5, 11.62 for 23); y 14.74
        {6, 13, 16},   // x 4836/361 = 13.40 (13.61 for 22.5); y 16.42
        {17, 35, 7},   // x 12767/361 = 35.37 (35.55 for 23); y 7.16
        {0, 0, 0},     {19, 39, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(pts[r.k].x, r.x);
        EXPECT_EQ(pts[r.k].y, r.y);
    }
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
