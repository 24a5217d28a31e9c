/*
 * Tests the mapping from logical to device coordinates. Each axis subtracts the window origin,
 * scales by viewport extent over window extent and adds the viewport origin. Separate calls scale
 * lengths and convert measurements back, and SetExtent guards the extents.
 */
#include "core/surface/window_mapping.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

WindowMapping Mapping(IntPoint windowOrg, IntPoint windowExt, IntPoint viewportOrg, IntPoint viewportExt)
{
    WindowMapping m;
    m.windowOrg = windowOrg;
    m.windowExt = windowExt;
    m.viewportOrg = viewportOrg;
    m.viewportExt = viewportExt;
    return m;
}

TEST(WindowMapping, MapsEachAxisByItsOwnRatio)
{
    struct Case {
        const char* what;
        WindowMapping mapping;
        IntPoint logical;
        IntPoint device;
    };
    const Case cases[] = {
        {"identity", WindowMapping{}, {-7, 12}, {-7, 12}},
        // the header's worked example
        {"worked example", Mapping({0, 0}, {1000, 500}, {40, 10}, {200, -100}), {500, 250}, {140, -40}},
        {"window origin", Mapping({100, 200}, {1, 1}, {0, 0}, {1, 1}), {100, 200}, {0, 0}},
        {"viewport origin", Mapping({0, 0}, {1, 1}, {30, 40}, {1, 1}), {1, 2}, {31, 42}},
        {"both origins and a scale", Mapping({10, 10}, {2, 4}, {5, 5}, {6, 2}), {12, 18}, {11, 9}},
        {"mirrored x", Mapping({0, 0}, {-100, 100}, {0, 0}, {100, 100}), {25, 25}, {-25, 25}},
        // 1/3 of 100 = 33.33 and 2/3 = 66.67, to the nearest pixel
        {"thirds", Mapping({0, 0}, {3, 3}, {0, 0}, {100, 100}), {1, 2}, {33, 67}},
        // 2.5 and 3.5 go to the even neighbour
        {"halves", Mapping({0, 0}, {2, 2}, {0, 0}, {5, 7}), {1, 1}, {2, 4}},
    };
    // For "both origins and a scale", x is (12 - 10) x 6 / 2 + 5 = 11 and y is (18 - 10) x 2 / 4 +
    // 5 = 9.
    for (const auto& c : cases) {
        EXPECT_EQ(c.mapping.Map(c.logical), c.device) << c.what;
    }
}

TEST(WindowMapping, LengthsScaleWithoutTheirSignAndMeasurementsComeBack)
{
    const WindowMapping m = Mapping({5, 5}, {1000, -1000}, {0, 0}, {250, 500});
    EXPECT_EQ(m.ScaleX(40), 10);
    // The y ratio is 500 / -1000, yet a length comes out positive; UnscaleY below keeps the sign.
    // The origins play no part in either.
    EXPECT_EQ(m.ScaleY(40), 20);
    EXPECT_EQ(m.ScaleX(-40), 10);
    EXPECT_EQ(m.ScaleX(0), 0);
    EXPECT_EQ(m.UnscaleX(10), 40);
    EXPECT_EQ(m.UnscaleY(20), -40);
}

TEST(WindowMapping, IdentityOnlyWhenNothingMoves)
{
    EXPECT_TRUE(WindowMapping{}.IsIdentity());
    // Origins need not be zero; it is enough that window and viewport agree.
    EXPECT_TRUE(Mapping({3, 4}, {7, 7}, {3, 4}, {7, 7}).IsIdentity());
    EXPECT_FALSE(Mapping({3, 4}, {7, 7}, {3, 5}, {7, 7}).IsIdentity());
    EXPECT_FALSE(Mapping({0, 0}, {7, 7}, {0, 0}, {7, -7}).IsIdentity());
}

TEST(WindowMapping, ZeroExtentsAreRefusedAndHugeResultsHeld)
{
    IntPoint extent{10, 20};
    SetExtent(extent, 0, 5);
    EXPECT_EQ(extent, (IntPoint{10, 20}));
    // One zero refuses the pair, so the valid 5 is not stored either.
    SetExtent(extent, 5, 0);
    EXPECT_EQ(extent, (IntPoint{10, 20}));
    SetExtent(extent, -5, 6);
    EXPECT_EQ(extent, (IntPoint{-5, 6}));

    // Unlimited, x would be (32767 + 32768) x 32767 = 2147385345; the result is held at the limit,
    // with its sign kept for y.
    const WindowMapping m = Mapping({-32768, -32768}, {1, 1}, {0, 0}, {32767, -32767});
    EXPECT_EQ(m.MapX(32767), kMaxDeviceCoordinate);
    EXPECT_EQ(m.MapY(32767), -kMaxDeviceCoordinate);
    EXPECT_EQ(m.ScaleX(32767), kMaxDeviceCoordinate);
}

} // namespace
} // namespace tabulon
