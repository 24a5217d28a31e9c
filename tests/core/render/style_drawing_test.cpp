/*
 * Checks how an object style becomes a pen and a brush on the surface. DeviceScale gives the
 * factor by which a style's pen width is multiplied: viewport pixels over page pixels, times the
 * zoom except in print. SelectStylePenBrush applies it, selects both tools and returns them, and
 * RestorePenBrush puts stock tools back afterwards. The tables vary one style setting or mapping
 * at a time and compare both the returned tools and the surface's state.
 */
#include "core/render/style_drawing.h"

#include <gtest/gtest.h>

#include "support/drawing_fixture.h"

namespace tabulon {
namespace {

using testing::DrawingFixture;

class StyleDrawingTest : public DrawingFixture {
protected:
    // A print cell mapping: the page of 8500 world units across 2550 device pixels
    // (300 dots per inch), as the page composition points the viewport at a cell.
    void MapPageAt300Dpi()
    {
        // The scale factors are stored in both directions, so the viewport and the view window
        // have to change together to stay inverse to each other.
        doc.Viewport = {0, 0, 2550, 3300, 2550.0 / 8500.0, 3300.0 / 11000.0};
        doc.ViewWindow.UnitsPerPixelX = 8500.0 / 2550.0;
        doc.ViewWindow.UnitsPerPixelY = 11000.0 / 3300.0;
    }
};

TEST_F(StyleDrawingTest, DeviceScaleIsViewportOverPagePixelsAndZoomOnlyOffPrint)
{
    // 816 pixels of page at 96 dpi (8.5 in): the canvas at 100 % has scale 1.
    EXPECT_EQ(doc.PagePixelWidth, 816);
    // The viewport is as wide as the page here, 816 / 816 = 1.
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModeCanvas), 1.0);

    doc.Zoom = 2.0;
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModeCanvas), 2.0);
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModeDatabase), 2.0);
    // The zoom is still 2.0 at this point; print mode is what leaves it out.
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModePrint), 1.0);

    // 2550 / 816 = 3.125: printer pixels over screen pixels, the zoom left out.
    MapPageAt300Dpi();
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModePrint), 3.125);
    // Both factors apply off the printer: 3.125 x 2.0 = 6.25.
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModeCanvas), 6.25);
}

struct PenCase {
    const char* name;
    int32_t penWidth;
    // The number stored in the style; the rows below pair 0 with solid, 2 with dot and 3 with
    // dash-dot.
    int32_t penStyle;
    double zoom;
    int mode;
    // Chooses between the 300 dpi page mapping and the plain screen one.
    bool at300Dpi;
    Pen expected;
};

TEST_F(StyleDrawingTest, PenFromStyle)
{
    const TColorRef red = RGB(255, 0, 0);
    // A width of 0 or less gives the null pen whatever the style and colour. The test is on the
    // stored width, not the scaled one: the last row scales to 0 and still gets a solid pen.
    const PenCase cases[] = {
        {"width 0 draws no line", 0, 0, 1.0, kModeCanvas, false, kNullPen},
        {"negative width draws no line", -3, 1, 1.0, kModeCanvas, false, kNullPen},
        {"width 1 at 100 %", 1, 0, 1.0, kModeCanvas, false, {PenStyle::Solid, 1, red}},
        {"dash-dot kept", 2, 3, 1.0, kModeCanvas, false, {PenStyle::DashDot, 2, red}},
        // 3 x 2.0 = 6 on the zoomed canvas; printing ignores the zoom.
        {"canvas at 200 %", 3, 0, 2.0, kModeCanvas, false, {PenStyle::Solid, 6, red}},
        {"print ignores zoom", 3, 0, 2.0, kModePrint, false, {PenStyle::Solid, 3, red}},
        // 3 x 3.125 = 9.375 -> 9; 2 x 3.125 = 6.25 -> 6.
        {"print at 300 dpi", 3, 0, 2.0, kModePrint, true, {PenStyle::Solid, 9, red}},
        {"print at 300 dpi, width 2", 2, 2, 1.0, kModePrint, true, {PenStyle::Dot, 6, red}},
        // 1 x 0.5 = 0.5 -> 0 (half to even): still a one-pixel line on the surface.
        {"canvas at 50 %", 1, 0, 0.5, kModeCanvas, false, {PenStyle::Solid, 0, red}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.Zoom = c.zoom;
        // The document is shared by all rows, so each one sets its mapping anew; otherwise a 300
        // dpi row would spoil the next. The zoom set just before survives the reset, as the 200 %
        // row needs it.
        if (c.at300Dpi) MapPageAt300Dpi();
        else ResetPageView(doc, 8.5, 11.0);
        TObjectStyle style = StartupStyle();
        style.PenWidth = c.penWidth;
        style.PenStyle = c.penStyle;
        style.PenColor = red;
        RecordingSurface s;
        const PenBrush pb = SelectStylePenBrush(s, style, doc, c.mode);
        EXPECT_EQ(pb.pen, c.expected);
        // The pen returned and the pen left selected on the surface must be the same.
        EXPECT_EQ(s.pen, c.expected);
    }
}

struct BrushCase {
    const char* name;
    TColorRef fill;
    int32_t hatch;
    int32_t backMode;
    Brush expected;
    // True only for hatched brushes; a solid or hollow one must leave the surface's background
    // colour and mode alone.
    bool setsBackground;
    BackgroundMode expectedMode;
};

TEST_F(StyleDrawingTest, BrushFromStyle)
{
    const TColorRef teal = RGB(0, 128, 128);
    const TColorRef maroon = RGB(128, 0, 0);
    // The stored background mode is 1 for transparent and 2 for opaque. NoFill is decided before
    // the hatch, so hatch 3 with NoFill still gives the hollow brush.
    const BrushCase cases[] = {
        {"solid", teal, 0, 2, {BrushKind::Solid, teal}, false, BackgroundMode::Opaque},
        {"NoFill is hollow", NoFill, 0, 2, kHollowBrush, false, BackgroundMode::Opaque},
        {"NoFill is hollow even hatched", NoFill, 3, 2, kHollowBrush, false,
         BackgroundMode::Opaque},
        // Hatch style n draws pattern n - 1; the background mode decides what lies between
        // the hatch lines.
        {"horizontal hatch, transparent", teal, 1, 1,
         {BrushKind::Hatched, teal, HatchPattern::Horizontal}, true, BackgroundMode::Transparent},
        {"diagonal cross, opaque", teal, 6, 2,
         {BrushKind::Hatched, teal, HatchPattern::DiagonalCross}, true, BackgroundMode::Opaque},
        {"forward diagonal, opaque", teal, 3, 2,
         {BrushKind::Hatched, teal, HatchPattern::ForwardDiagonal}, true, BackgroundMode::Opaque},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TObjectStyle style = StartupStyle();
        style.FillColor = c.fill;
        style.HatchStyle = c.hatch;
        style.BackMode = c.backMode;
        // Set in every row, so the solid and hollow rows show that it is ignored there.
        style.BackColor = maroon;
        RecordingSurface s;
        // A marker colour that no row uses: if it is still there afterwards, the background was
        // not touched.
        s.bkColor = RGB(1, 1, 1);
        s.bkMode = BackgroundMode::Opaque;
        const PenBrush pb = SelectStylePenBrush(s, style, doc, kModeCanvas);
        EXPECT_EQ(pb.brush, c.expected);
        EXPECT_EQ(s.brush, c.expected);
        EXPECT_EQ(s.bkColor, c.setsBackground ? maroon : RGB(1, 1, 1));
        EXPECT_EQ(s.bkMode, c.expectedMode);
    }
}

TEST_F(StyleDrawingTest, BrushIsSelectedBeforePenAndRestoreSelectsStockObjects)
{
    TObjectStyle style = StartupStyle();
    const PenBrush pb = SelectStylePenBrush(surface, style, doc, kModeCanvas);
    // Exactly two calls: a solid fill selects its tools and sets no background.
    ASSERT_EQ(surface.log.size(), 2u);
    EXPECT_EQ(surface.log[0].rfind("SetBrush", 0), 0u);
    EXPECT_EQ(surface.log[1].rfind("SetPen", 0), 0u);

    // Selects the stock black pen and hollow brush, not whatever was selected before the style.
    RestorePenBrush(surface, pb);
    EXPECT_EQ(surface.pen, kBlackPen);
    EXPECT_EQ(surface.brush, kHollowBrush);
}

} // namespace
} // namespace tabulon
