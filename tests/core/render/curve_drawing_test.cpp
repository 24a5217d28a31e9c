#include "core/render/curve_drawing.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "support/recording_surface.h"

namespace tabulon {
namespace {

TEST(CurveDrawingTest, NineteenSegmentsEachWithItsOwnMoveAndLine)
{
    RecordingSurface s;
    RealRect bounds;
    DrawCurve(s, {0, 0}, {50, 100}, {100, 0}, false, &bounds);
    ASSERT_EQ(s.log.size(), 38u);
    for (size_t k = 0; k < 19; ++k) {
        EXPECT_EQ(s.log[2 * k].rfind("MoveTo", 0), 0u);
        EXPECT_EQ(s.log[2 * k + 1].rfind("LineTo", 0), 0u);
        // Each segment starts where the one before ended.
        if (k > 0) EXPECT_EQ(s.log[2 * k].substr(7), s.log[2 * k - 1].substr(7));
    }
    EXPECT_EQ(s.log.front(), "MoveTo 0,0");
    EXPECT_EQ(s.log.back(), "LineTo 100,0");
}

TEST(CurveDrawingTest, ParabolaPassesThroughItsMiddlePointArcBendsTowardsIt)
{
    // Control point of the parabola: M + (M - (P0 + P2) / 2) = (50, 200). At t = 9/19:
    // (1-t)^2 = 0.27701, 2t(1-t) = 0.49861, t^2 = 0.22438, so
    // parabola y = 0.49861 x 200 = 99.72 -> 100, x = 0.49861 x 50 + 0.22438 x 100 = 47.37 -> 47;
    // arc (control point M) y = 0.49861 x 100 = 49.86 -> 50.
    RecordingSurface parabola, arc;
    RealRect pb, ab;
    DrawCurve(parabola, {0, 0}, {50, 100}, {100, 0}, true, &pb);
    DrawCurve(arc, {0, 0}, {50, 100}, {100, 0}, false, &ab);
    EXPECT_EQ(parabola.log[17], "LineTo 47,100");
    EXPECT_EQ(arc.log[17], "LineTo 47,50");
    EXPECT_EQ(pb, (RealRect{0, 0, 100, 100}));
    EXPECT_EQ(ab, (RealRect{0, 0, 100, 50}));
}

TEST(CurveDrawingTest, ParabolaWithItsMiddleOnAnEndIsDrawnLikeAnArc)
{
    for (const IntPoint m : {IntPoint{0, 0}, IntPoint{100, 0}}) {
        RecordingSurface parabola, arc;
        DrawCurve(parabola, {0, 0}, m, {100, 0}, true);
        DrawCurve(arc, {0, 0}, m, {100, 0}, false);
        EXPECT_EQ(parabola.log, arc.log);
    }
    // A middle point on the chord but not at an end still gets its own control point.
    RecordingSurface parabola, arc;
    DrawCurve(parabola, {0, 0}, {10, 40}, {100, 0}, true);
    DrawCurve(arc, {0, 0}, {10, 40}, {100, 0}, false);
    EXPECT_NE(parabola.log, arc.log);
}

} // namespace
} // namespace tabulon
