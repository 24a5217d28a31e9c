/*
 * Checks the mapping between world units, device pixels and canvas pixels, and what zooming,
 * scrolling and grid snapping do to it. SetViewTransform derives the scale from the view window
 * and the page's pixel size; ZoomBy limits d.Zoom, and ApplyZoom fits the window to it. The
 * conversions and SnapToGridPoint then read that shared state from the document, so the tests set
 * zoom, window and offsets before they convert.
 */
#include "core/model/view_mapping.h"

#include <gtest/gtest.h>

#include "core/model/label_document.h"

namespace tabulon {
namespace {

// The limits are handed to ZoomBy with each call; these are the ones the tests use.
constexpr double kZoomMin = 1.0 / 4.0;
constexpr double kZoomMax = 4.0;

// A new document on the 96 pixels-per-inch screen every surface uses.
class ViewMappingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewDocument(d);
        ResetPageView(d, 8.5, 11.0);
    }

    // Starts from a copy of the present window and replaces the corners alone, so that its other
    // fields are carried along while the scale is worked out again.
    void SetWindow(double x1, double y1, double x2, double y2)
    {
        auto w = d.ViewWindow;
        w.X1 = x1, w.Y1 = y1, w.X2 = x2, w.Y2 = y2;
        SetViewTransform(d, w);
    }

    TLabelDocument d;
};

TEST_F(ViewMappingTest, ANewDocumentShowsTheLetterPageAtActualSize)
{
    // 8.5 x 11 inches at 96 pixels per inch: 816 x 1056 pixels; 1000 units = 96 pixels.
    EXPECT_EQ(d.PagePixelWidth, 816);
    EXPECT_EQ(d.PagePixelHeight, 1056);
    EXPECT_EQ(d.Viewport.X1, 0);
    EXPECT_EQ(d.Viewport.Y1, 0);
    EXPECT_EQ(d.Viewport.X2, 816);
    EXPECT_EQ(d.Viewport.Y2, 1056);
    EXPECT_DOUBLE_EQ(d.Viewport.PixelsPerUnitX, 0.096);
    EXPECT_DOUBLE_EQ(d.ViewWindow.UnitsPerPixelX, 8500.0 / 816.0);
    EXPECT_EQ(d.ViewWindow.X2, 8500);
    EXPECT_EQ(d.ViewWindow.Y2, 11000);
    EXPECT_EQ(d.Zoom, 1.0);

    // The last two rows pin the rounding to the nearest pixel: 5 x 0.096 = 0.48 gives 0 and 6 x
    // 0.096 = 0.576 gives 1.
    struct Case {
        double world;
        int32_t pixel;
    } cases[] = {{0, 0}, {1000, 96}, {2500, 240}, {8500, 816}, {-1000, -96}, {5, 0}, {6, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(WorldToDeviceX(d, c.world), c.pixel) << c.world;
        EXPECT_EQ(WorldToDeviceY(d, c.world), c.pixel) << c.world;
        EXPECT_EQ(WorldToCanvasX(d, c.world), c.pixel) << c.world;
    }
    EXPECT_EQ(WorldToDeviceY(d, 11000), 1056);
    EXPECT_EQ(CanvasToWorldX(d, 96), 1000);
    EXPECT_EQ(CanvasToWorldY(d, 240), 2500);
    EXPECT_EQ(CanvasToWorldX(d, 1), 10);  // 10.42 rounded: always whole units
    EXPECT_EQ(CanvasToWorldX(d, 816), 8500);
}

TEST_F(ViewMappingTest, CanvasCoordinatesSubtractTheDeviceOffset)
{
    d.DeviceOffsetX = 24;
    d.DeviceOffsetY = 50;
    // The offset affects the canvas value alone: 96 - 24 = 72 across and 96 - 50 = 46 down.
    EXPECT_EQ(WorldToDeviceX(d, 1000), 96);
    EXPECT_EQ(WorldToCanvasX(d, 1000), 72);
    EXPECT_EQ(WorldToCanvasY(d, 1000), 46);
}

TEST_F(ViewMappingTest, PixelsBeyond32767BecomePixelOne)
{
    // 341322 x 0.096 = 32766.912 still fits; 341323 x 0.096 = 32767.008 does not.
    struct Case {
        double world;
        int32_t pixel;
    } cases[] = {{341322, 32767}, {341323, 1}, {-341322, -32767}, {-341323, 1}, {1e12, 1}};
    // Out of range gives 1 for either sign, not the nearest limit. The device offset is still 0,
    // so both functions must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(WorldToDeviceX(d, c.world), c.pixel) << c.world;
        EXPECT_EQ(WorldToCanvasX(d, c.world), c.pixel) << c.world;
    }
    // The canvas applies the rule again after the offset: -341000 is device -32736, canvas
    // -32760; -341300 is device -32765, canvas -32789, out of range.
    d.DeviceOffsetX = 24;
    EXPECT_EQ(WorldToCanvasX(d, -341000), -32760);
    EXPECT_EQ(WorldToCanvasX(d, -341300), 1);
}

TEST_F(ViewMappingTest, ZoomByStaysWithinTheLimits)
{
    ZoomBy(d, 2.0, kZoomMin, kZoomMax);
    EXPECT_EQ(d.Zoom, 2.0);
    ZoomBy(d, 2.0, kZoomMin, kZoomMax);
    EXPECT_EQ(d.Zoom, 4.0);
    ZoomBy(d, 2.0, kZoomMin, kZoomMax);
    EXPECT_EQ(d.Zoom, 4.0);
    EXPECT_EQ(d.ViewWindow.X2, 8500.0 / 4.0);  // the page's quarter fills the pixel rectangle
    EXPECT_EQ(d.PagePixelWidth, 816);

    // Assigned directly, so the window still belongs to the old zoom until the next ZoomBy. At
    // 0.25 the window is 8500 / 0.25 = 34000 units wide and 1000 units shrink from 96 to 24
    // pixels.
    d.Zoom = 0.5;
    ZoomBy(d, 0.5, kZoomMin, kZoomMax);
    EXPECT_EQ(d.Zoom, 0.25);
    ZoomBy(d, 0.5, kZoomMin, kZoomMax);
    EXPECT_EQ(d.Zoom, 0.25);
    EXPECT_EQ(d.ViewWindow.X2, 34000);
    EXPECT_EQ(WorldToDeviceX(d, 1000), 24);
}

TEST_F(ViewMappingTest, ApplyZoomKeepsTheTopLeftCornerAndTheClipboardFramesWorldRectangle)
{
    // The window keeps its size of 8500 x 11000, so the scale stays the same and canvas pixel 96
    // is 1000 + 1000 = 2000 units.
    SetWindow(1000, 2000, 9500, 13000);  // scrolled one inch right, two down
    d.ClipboardFrame = {192, 288, 96, 192};  // corners in either order
    const RealRect world{CanvasToWorldX(d, 96), CanvasToWorldY(d, 192), CanvasToWorldX(d, 192),
                         CanvasToWorldY(d, 288)};
    EXPECT_EQ(world, (RealRect{2000, 4000, 3000, 5000}));

    // ApplyZoom takes the factor from d.Zoom. The frame is kept in pixels, so its world rectangle
    // has to be found with the old scale and turned back into pixels with the new one; it also
    // comes out with its corners in ascending order.
    d.Zoom = 2.0;
    ApplyZoom(d);
    EXPECT_EQ(d.ViewWindow.X1, 1000);
    EXPECT_EQ(d.ViewWindow.Y1, 2000);
    EXPECT_EQ(d.ViewWindow.X2, 1000 + 4250);
    EXPECT_EQ(d.ViewWindow.Y2, 2000 + 5500);
    // Twice the pixels: (2000 - 1000) x 0.192 = 192, (4000 - 2000) x 0.192 = 384, ...
    EXPECT_EQ(d.ClipboardFrame, (RealRect{192, 384, 384, 576}));
    EXPECT_EQ(CanvasToWorldX(d, d.ClipboardFrame.x1), world.x1);
    EXPECT_EQ(CanvasToWorldY(d, d.ClipboardFrame.y1), world.y1);
    EXPECT_EQ(CanvasToWorldX(d, d.ClipboardFrame.x2), world.x2);
    EXPECT_EQ(CanvasToWorldY(d, d.ClipboardFrame.y2), world.y2);
}

TEST_F(ViewMappingTest, AZeroPixelExtentLeavesTheUnitsPerPixel)
{
    d.PageExtent.X2 = 0;  // a page without width
    auto w = d.ViewWindow;
    // With 0 pixels there is nothing to divide by, so the 7 passed in must survive, while the
    // vertical value is worked out as usual.
    w.UnitsPerPixelX = 7.0;
    w.Spare[2] = 123.0;  // carried along
    SetViewTransform(d, w);
    EXPECT_EQ(d.PagePixelWidth, 0);
    EXPECT_EQ(d.ViewWindow.UnitsPerPixelX, 7.0);
    EXPECT_DOUBLE_EQ(d.ViewWindow.UnitsPerPixelY, 11000.0 / 1056.0);
    EXPECT_EQ(d.ViewWindow.Spare[2], 123.0);
}

TEST_F(ViewMappingTest, SnappingMovesToTheNearestGridPointFromThePageOrigin)
{
    d.SnapToGrid = 1;
    d.GridPixelX = d.GridPixelY = 24;  // 250 units at 96 pixels per inch
    struct Case {
        int32_t x, y, sx, sy;
        const char* calculation;
    } cases[] = {
        {37, 14, 48, 24, "385 / 250 -> 2 -> 500 -> 48; 146 / 250 -> 1 -> 250 -> 24"},
        {11, 11, 0, 0, "115 / 250 -> 0"},
        {130, 200, 120, 192, "1354 -> 5 -> 1250 -> 120; 2083 -> 8 -> 2000 -> 192"},
        {48, 24, 48, 24, "a grid point stays"},
    };
    for (const auto& c : cases) {
        // SnapToGridPoint changes its arguments in place, so each row works on copies.
        int32_t x = c.x, y = c.y;
        SnapToGridPoint(d, x, y);
        EXPECT_EQ(x, c.sx) << c.calculation;
        EXPECT_EQ(y, c.sy) << c.calculation;
    }
    // At 200 % scrolled to x = 1100, the multiples still count from the page origin:
    // pixel 10 is 1152 units -> 1250 -> (1250 - 1100) x 0.192 = 28.8 -> 29.
    d.Zoom = 2.0;
    // The window is 4250 units wide to match the zoom of 2. Its left edge is no multiple of 250,
    // which matters: counted from that edge, pixel 10 would be 52 units and snap to pixel 0
    // instead of 29.
    SetWindow(1100, 0, 1100 + 4250, 5500);
    int32_t x = 10, y = 10;
    SnapToGridPoint(d, x, y);
    EXPECT_EQ(x, 29);
    EXPECT_EQ(y, 0);
}

TEST_F(ViewMappingTest, SnappingNeedsTheSwitchAndADrawnGrid)
{
    struct Case {
        uint8_t snap;
        double gridPixel, grid;
        bool moves;
        const char* why;
    } cases[] = {
        {0, 24, 250, false, "snapping off"},
        {1, 0, 250, false, "grid never drawn"},
        {1, 3, 250, true, "too dense to draw still snaps"},
        {1, 24, 0, false, "no spacing, no grid points"},
    };
    for (const auto& c : cases) {
        d.SnapToGrid = c.snap;
        d.GridPixelX = d.GridPixelY = c.gridPixel;
        d.GridX = d.GridY = c.grid;
        int32_t x = 37, y = 14;
        SnapToGridPoint(d, x, y);
        // The point (37, 14) lies off the 250-unit grid, so snapping that takes place must move
        // it.
        EXPECT_EQ(x != 37 || y != 14, c.moves) << c.why;
    }
}

} // namespace
} // namespace tabulon
