/*
 * Checks the rectangle and point helpers against numbers worked out by hand. The bounds tests get
 * an object from Box, put the numbers in its record's bounds and leave its points at zero. The
 * point list test does the reverse, with zero bounds and points set one by one, so the expected
 * box can only come from the points. Table rows are named in the failure output by index or by
 * their inputs.
 */
#include "core/model/geometry.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

std::unique_ptr<TLabelObject> Box(double x1, double y1, double x2, double y2)
{
    return NewObject(okRectangle, x1, y1, x2, y2, 4, kPointSize);
}

TEST(Geometry, NormalizeBoundsExchangesTheEndsOfAnAxisTheWrongWayRound)
{
    // The axes are put right independently: {30, 20, 10, 40} has only x exchanged, {30, 40, 10,
    // 20} has both, and equal ends stay as they are.
    struct Case {
        RealRect in, out;
    } cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{30, 20, 10, 40}, {10, 20, 30, 40}},
        {{10, 40, 30, 20}, {10, 20, 30, 40}},
        {{30, 40, 10, 20}, {10, 20, 30, 40}},
        {{-5, 7, -5, 7}, {-5, 7, -5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - cases));
        auto o = Box(c.in.x1, c.in.y1, c.in.x2, c.in.y2);
        NormalizeBounds(*o);
        EXPECT_EQ(o->Rec.Bounds.Value(), c.out);
    }
}

TEST(Geometry, RectIsEmptyOnlyWhenItIsOnePoint)
{
    EXPECT_TRUE(RectIsEmpty({}));
    EXPECT_TRUE(RectIsEmpty({5, 6, 5, 6}));
    EXPECT_FALSE(RectIsEmpty({5, 6, 5, 9}));  // a vertical line is not empty
    EXPECT_FALSE(RectIsEmpty({5, 6, 8, 6}));
}

TEST(Geometry, MidpointRoundsHalvesToEven)
{
    // The halves go to the even neighbour on both sides of zero: 0.5 gives 0, 2.5 gives 2, 3.5
    // gives 4 and -1.5 gives -2. In the last row the sum 90001 is itself beyond 16 bits, and
    // 45000.5 gives 45000.
    struct Case {
        double a, b;
        int32_t mid;
    } cases[] = {
        {0, 10, 5}, {0, 1, 0}, {1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {-1, 0, 0}, {-3, 0, -2},
        {100, 601, 350}, {40000, 50001, 45000},  // wider than 16 bits
    };
    for (const auto& c : cases) EXPECT_EQ(Midpoint(c.a, c.b), c.mid) << c.a << ", " << c.b;
}

TEST(Geometry, OrderedRectTakesTheSmallerAndLargerOfEachAxis)
{
    // The smaller x and the smaller y come from different corners here, so picking one whole
    // corner as the first would fail.
    EXPECT_EQ(OrderedRect({50, 10}, {20, 80}), (RealRect{20, 10, 50, 80}));
    EXPECT_EQ(OrderedRect({20, 80}, {50, 10}), (RealRect{20, 10, 50, 80}));
    EXPECT_EQ(OrderedRect(RealRect{9, 9, 1, 1}), (RealRect{1, 1, 9, 9}));
}

TEST(Geometry, PointInBoundsIncludesTheEdges)
{
    auto o = Box(100, 200, 300, 400);
    struct Case {
        double x, y;
        bool in;
    } cases[] = {
        {200, 300, true}, {100, 200, true}, {300, 400, true}, {100, 300, true},
        {300, 250, true}, {99, 300, false}, {301, 300, false}, {200, 199, false},
        {200, 401, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PointInBounds(*o, c.x, c.y), c.in) << c.x << ", " << c.y;
    // A box stored the wrong way round is still tested by its min and max.
    o->Rec.Bounds.Assign({300, 400, 100, 200});
    EXPECT_TRUE(PointInBounds(*o, 200, 300));
}

TEST(Geometry, BoundsInsideCountsABoxTouchingTheRectanglesEdge)
{
    auto o = Box(100, 200, 300, 400);
    // In the last four rows one edge lies a single unit inside the box, such as 101 against x1 =
    // 100 or 399 against y2 = 400, so each side is tested alone.
    struct Case {
        RealRect r;
        bool inside;
    } cases[] = {
        {{0, 0, 1000, 1000}, true},
        {{100, 200, 300, 400}, true},   // exactly the box
        {{300, 400, 100, 200}, true},   // dragged the other way
        {{100, 0, 1000, 1000}, true},   // touching on the left
        {{101, 0, 1000, 1000}, false},
        {{0, 0, 299, 1000}, false},
        {{0, 201, 1000, 1000}, false},
        {{0, 0, 1000, 399}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundsInside(*o, c.r.x1, c.r.y1, c.r.x2, c.r.y2), c.inside)
            << c.r.x1 << " " << c.r.y1 << " " << c.r.x2 << " " << c.r.y2;
    }
}

TEST(Geometry, PointListBoundsSpanThePointsOrTheDrawnCurve)
{
    auto poly = NewObject(okPolygon, 0, 0, 0, 0, 3, kPointSize);
    poly->SetPoint(0, 50, 10);
    poly->SetPoint(1, -20, 70);
    poly->SetPoint(2, 30, 90);
    EXPECT_EQ(PointListBounds(*poly), (RealRect{-20, 10, 50, 90}));

    // The arc of the curve test: chord (0, 0) - (38, 0) bent towards (19, 19) reaches y = 9.
    auto arc = NewObject(okArc, 0, 0, 0, 0, 3, kPointSize);
    arc->SetPoint(0, 0, 0);
    arc->SetPoint(1, 19, 19);
    arc->SetPoint(2, 38, 0);
    EXPECT_EQ(PointListBounds(*arc), (RealRect{0, 0, 38, 9}));
    // Only the kind changes. The same three stored points now give the higher curve, so the bounds
    // follow the kind as well as the points.
    arc->Rec.Kind = okParabola;
    EXPECT_EQ(PointListBounds(*arc), (RealRect{0, 0, 38, 19}));

    // A text block holds characters, not points, so the result is the zero rectangle and not the
    // recorded box (1, 2, 3, 4).
    auto text = NewObject(okText, 1, 2, 3, 4, kTextBlockSize, 1);
    EXPECT_EQ(PointListBounds(*text), RealRect{});
}

} // namespace
} // namespace tabulon
