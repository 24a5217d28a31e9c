// The design window's view: children, zoom, scrolling, the values a file brings, the status
// line, the rulers, the grid, the cursor and the order of the full paint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/design/canvas_paint.h"
#include "core/design/design_view.h"
#include "core/design/rulers.h"
#include "core/model/view_mapping.h"
#include "design_fixture.h"
#include "support/temp_dir.h"

namespace tabulon::testing {
namespace {

using namespace design;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the design window without a real one: child layout is a plain calculation, and the
// remaining tests drive a controller and then compare document fields, status text and the drawing
// calls logged by recording surfaces. GoogleTest builds the fixture anew for each test, but the
// rows inside a test share its document, settings and controller, so a row must set whatever it
// depends on. Most expectations rest on one scale: at 100 % an inch is 1000 world units and 96
// pixels, and the page is 8500 x 11000 units. Changing doc.Zoom, the window or a setting by hand
// needs ApplyZoom, SetViewTransform or a repaint before the mapping is read. Dialog answers are
// queued before the command that asks for them.
TEST(DesignChildren, TheRulersOverlapTheCanvasBorderByOnePixel)
{
    const TDesignChildLayout l = LayOutDesignChildren(400, 300, 16, 17);
    EXPECT_EQ(l.Corner, (TChildBox{0, 0, 25, 20}));
    EXPECT_EQ(l.VRuler, (TChildBox{0, 19, 25, 300 - 17 - 20}));
    EXPECT_EQ(l.HRuler, (TChildBox{24, 0, 400 - 16 - 25, 20}));
    EXPECT_EQ(l.Canvas, (TChildBox{25, 20, 400 - 25 - 16, 300 - 20 - 17}));
    EXPECT_EQ(l.HScroll, (TChildBox{0, 300 - 17, 400 - 16, 17}));
    EXPECT_EQ(l.VScroll, (TChildBox{400 - 16, 0, 16, 300 - 17}));
    // A window smaller than its rulers gives empty children, never negative sizes.
    const TDesignChildLayout tiny = LayOutDesignChildren(10, 10, 16, 17);
    EXPECT_EQ(tiny.Canvas.width, 0);
    EXPECT_EQ(tiny.Canvas.height, 0);
}

using DesignView = DesignFixture;

TEST_F(DesignView, ZoomStepsStopAtTheLimits)
{
    struct Row {
        int command;
        double zoom;
    };
    // The rows run in order on one zoom: each step doubles or halves it, and the repeated 4.0 and
    // 0.25 show a step at a limit leaving it there. Actual Size in the middle returns to 1.0, so
    // the way down starts from a known value.
    const Row rows[] = {{cmZoomIn, 2.0}, {cmZoomIn, 4.0}, {cmZoomIn, 4.0}, {cmActualSize, 1.0},
                        {cmZoomOut, 0.5}, {cmZoomOut, 0.25}, {cmZoomOut, 0.25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.zoom);
        Tool(r.command);
        EXPECT_DOUBLE_EQ(doc.Zoom, r.zoom);
        // The view's top-left corner stays at the page's.
        EXPECT_EQ(doc.ViewWindow.X1, 0);
        // The window shows fewer units as the zoom grows: 8500 / 2 = 4250 at 200 %, 34000 at 25 %.
        EXPECT_DOUBLE_EQ(doc.ViewWindow.X2 - doc.ViewWindow.X1, 8500 / r.zoom);
    }
}

TEST_F(DesignView, TheWheelZoomsAboutThePointerWhichStaysOnItsLayoutPoint)
{
    // One notch (120 eighths of a degree) is the square root of 2, two the 200 % step.
    EXPECT_DOUBLE_EQ(WheelZoomFactor(120), std::sqrt(2.0));
    // The factor is 2 to the power delta / 240, so a turn back by the same amount cancels exactly
    // and -480 is a quarter.
    EXPECT_DOUBLE_EQ(WheelZoomFactor(240), 2.0);
    EXPECT_DOUBLE_EQ(WheelZoomFactor(-240), 0.5);

    struct Row {
        IntPoint at;
        int delta;
        double zoom;  // after the turn; the zoom before it is the last row's
        bool zooms;
    };
    // Each row starts from the zoom and window the last one left: 1 x 2 = 2, 2 x 2 = 4, then the
    // limit, 4 / 4 = 1, and 1 / sqrt 2. The pointer moves between the turns, so the fixed point
    // can't be the page corner or the canvas centre.
    const Row rows[] = {
        {{96, 96}, 240, 2.0, true},
        {{400, 300}, 240, 4.0, true},
        {{400, 300}, 240, 4.0, false},  // at the limit: nothing moves
        {{10, 700}, -480, 1.0, true},
        {{799, 999}, -120, 1.0 / std::sqrt(2.0), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.zoom);
        // The world point under the pointer has to be read before the turn, since WheelZoom
        // replaces the mapping these functions use.
        const double wx = CanvasToWorldX(doc, r.at.x), wy = CanvasToWorldY(doc, r.at.y);
        const TViewWindow before = doc.ViewWindow;
        design->WheelZoom(r.at, r.delta);
        EXPECT_NEAR(doc.Zoom, r.zoom, 1e-9);
        // The point is compared exactly, while the zoom itself gets a tolerance: a drift of even
        // one unit per notch would add up as the wheel is turned.
        EXPECT_EQ(CanvasToWorldX(doc, r.at.x), wx);
        EXPECT_EQ(CanvasToWorldY(doc, r.at.y), wy);
        EXPECT_EQ(WorldToCanvasX(doc, wx), r.at.x);
        EXPECT_EQ(WorldToCanvasY(doc, wy), r.at.y);
        EXPECT_NEAR(doc.ViewWindow.Width(), 8500 / r.zoom, 1e-6);
        // At the limit the whole window must stay equal, not just the zoom; otherwise further
        // turns would pan the page.
        if (!r.zooms) EXPECT_EQ(doc.ViewWindow, before);
        // The status line shows the new scale.
        EXPECT_EQ(state.StatusBuffer.rfind("Scale:", 0), 0u);
    }
    // The wheel changes the document at once but leaves the painting to the owner of the window,
    // which learns of it through this request.
    EXPECT_TRUE(design->TakeRepaintRequest());
}

// The paste frame is kept in canvas pixels, so a zoom has to convert it through world units; left
// alone it would cover another part of the layout.
TEST_F(DesignView, TheWheelTakesThePasteFrameAlongAndWaitsForTheButton)
{
    Tool(cmRectangleTool);
    Drag({{96, 96}, {192, 144}});
    Tool(cmSelectTool);
    Click({150, 120});
    Tool(cmCopy);
    const RealRect frame = doc.ClipboardFrame;
    // The frame's corners in world units under the old mapping. Reading them after the turn would
    // compare the frame with itself.
    const RealRect world{CanvasToWorldX(doc, frame.x1), CanvasToWorldY(doc, frame.y1), CanvasToWorldX(doc, frame.x2),
                         CanvasToWorldY(doc, frame.y2)};
    design->WheelZoom({300, 200}, 240);
    // The same layout rectangle, at twice its pixel size.
    const RealRect& now = doc.ClipboardFrame;
    EXPECT_EQ(CanvasToWorldX(doc, now.x1), world.x1);
    EXPECT_EQ(CanvasToWorldY(doc, now.y1), world.y1);
    EXPECT_EQ(CanvasToWorldX(doc, now.x2), world.x2);
    EXPECT_EQ(CanvasToWorldY(doc, now.y2), world.y2);
    EXPECT_DOUBLE_EQ(now.x2 - now.x1, 2 * (frame.x2 - frame.x1));

    // A drag runs on the mapping it started with.
    Tool(cmRectangleTool);
    // The press is left open, so the wheel turns in the middle of a drag and must be ignored: the
    // zoom stays at the 2.0 of the turn above. The release ends the drag.
    design->MousePress({100, 100}, 0);
    design->WheelZoom({100, 100}, 240);
    EXPECT_DOUBLE_EQ(doc.Zoom, 2.0);
    design->MouseRelease({150, 150}, 0);
}

TEST_F(DesignView, FitInWindowFitsTheLabelsWidthAndDoesNothingWithoutRoom)
{
    // 845 x 1040 client pixels over an 816 x 1056 pixel page: 1040 / 1056 of the page height,
    // times 8.5 / 2.625, the page over the label width.
    Tool(cmFitInWindow);
    // The height is the tighter side, 0.985 against 1.036, so the result is 0.985 x 3.238, about
    // 3.19, which is still below the upper limit of 4.
    EXPECT_NEAR(doc.Zoom, std::min(845.0 / 816, 1040.0 / 1056) * 8.5 / 2.625, 1e-12);

    struct Row {
        const char* name;
        int32_t width, height;
        double labelWidth;
    };
    // Each row takes away one thing the fit divides by or scales with: the client size or the
    // label width. A zero width would otherwise give a zoom of 0 or infinity and spoil the
    // mapping.
    const Row rows[] = {{"no client width", 0, 500, 2.625}, {"no client height", 500, -3, 2.625},
                        {"no label width", 500, 500, 0.0}, {"negative label width", 500, 500, -1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Actual Size sets the zoom to 1.0 first, so finding 1.0 after the fit means that it did
        // nothing. The client size and label width carry over from row to row and are therefore
        // both set in every one.
        Tool(cmActualSize);
        design->Resize(r.width, r.height, 20, 20);
        state.ActiveStock.Width = r.labelWidth;
        Tool(cmFitInWindow);
        EXPECT_EQ(doc.Zoom, 1.0);
        EXPECT_TRUE(std::isfinite(doc.ViewWindow.X2));
    }
}

TEST_F(DesignView, TheScrollBarsPanOverTwiceThePage)
{
    struct Row {
        bool horizontal;
        int position;
        double origin;
    };
    // Positions run from 0 to 100 over two page lengths, so 50 is 2 x 8500 x 50 / 100 = 8500
    // across and 11000 down. 250 is taken as 100 and -5 as 0.
    const Row rows[] = {{true, 50, 8500}, {true, 100, 17000}, {true, 0, 0}, {true, 250, 17000},
                        {false, 50, 11000}, {false, -5, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.position);
        design->Scroll(r.horizontal, r.position);
        EXPECT_EQ((r.horizontal ? doc.ViewWindow.X1 : doc.ViewWindow.Y1), r.origin);
        // Scrolling moves both edges together: at 100 % the window stays one page wide or high,
        // however far it has moved.
        EXPECT_EQ((r.horizontal ? doc.ViewWindow.X2 : doc.ViewWindow.Y2) - (r.horizontal ? doc.ViewWindow.X1 : doc.ViewWindow.Y1),
                  r.horizontal ? 8500 : 11000);
    }
    // Actual size returns to the page corner; the next scroll goes to the thumb again.
    design->Scroll(true, 50);
    Tool(cmActualSize);
    EXPECT_EQ(doc.ViewWindow.X1, 0);
    // This is the position of the last scroll, so it must not be skipped as unchanged: Actual Size
    // has moved the window away from it.
    design->Scroll(true, 50);
    EXPECT_EQ(doc.ViewWindow.X1, 8500);
}

TEST_F(DesignView, ValuesReadFromAFileAreBroughtIntoRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double zoomMin, zoomMax;
        std::array<double, 4> window;
        double wantMin, wantMax;
    };
    // A limit that can't be used falls back to 0.25 or 4.0, and swapped limits fall back as a
    // pair. The last row's 0.5 and 2.0 are within range and are kept, so the check doesn't simply
    // overwrite every file's limits.
    const Row rows[] = {
        {"a tiny zoom step", 1e-9, 4.0, {0, 0, 8500, 11000}, 0.25, 4.0},
        {"limits the wrong way round", 4.0, 0.25, {0, 0, 8500, 11000}, 0.25, 4.0},
        {"an endless maximum", 0.25, 1e300, {0, 0, 8500, 11000}, 0.25, 4.0},
        {"x2 at x1", 0.25, 4.0, {100, 100, 100, 100}, 0.25, 4.0},
        {"not a number", nan, nan, {nan, 0, nan, 11000}, 0.25, 4.0},
        {"a window far away", 0.5, 2.0, {1e12, 0, 1e12 + 8500, 11000}, 0.5, 2.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        state.Settings.ZoomMin = r.zoomMin;
        state.Settings.ZoomMax = r.zoomMax;
        doc.ViewWindow.X1 = r.window[0];
        doc.ViewWindow.Y1 = r.window[1];
        doc.ViewWindow.X2 = r.window[2];
        doc.ViewWindow.Y2 = r.window[3];
        // Attaching the canvas again and painting gives the controller its chance to check values
        // written straight into the document and settings, as a loaded file would leave them.
        design->AttachCanvas(&canvas, kWidth, kHeight);
        Repaint();
        EXPECT_EQ(ZoomMinOf(state), r.wantMin);
        EXPECT_EQ(ZoomMaxOf(state), r.wantMax);
        for (double v : {doc.ViewWindow.X1, doc.ViewWindow.Y1, doc.ViewWindow.X2, doc.ViewWindow.Y2}) EXPECT_TRUE(std::isfinite(v));
        // An empty or reversed window would make the scale divide by zero or turn negative. The
        // far window needs to be finite and ordered here; its position is not checked.
        EXPECT_GT(doc.ViewWindow.X2, doc.ViewWindow.X1);
        EXPECT_GT(doc.ViewWindow.Y2, doc.ViewWindow.Y1);
        EXPECT_TRUE(std::isfinite(doc.Viewport.PixelsPerUnitX));
        // The rulers end.
        EXPECT_LT(RulerTicks(state, true, 2000, 20).size(), 2000u);
        // No row sets doc.Zoom, so it carries over from the rows before. The last row's minimum of
        // 0.5 lies above the 0.25 the earlier rows allow, and the zoom has to end at or above it.
        Tool(cmZoomOut);
        EXPECT_GE(doc.Zoom, r.wantMin);
    }
}

TEST_F(DesignView, TheStatusLineNamesScaleXYAndTheSavedFile)
{
    struct Row {
        const char* name;
        uint16_t metric;
        std::string workDir, file;
        const char* text;
    };
    // The file name is left out for the work file TEMPJUNK.LOF in either letter case, but only if
    // its directory is the work directory too: the same name under /labels/ is a real save and is
    // shown. The three blanks before the name stay in both cases.
    const Row rows[] = {
        {"an unsaved layout", 0, "", "tempjunk.lof", "Scale:100%    X:  1.000 in  Y:  2.000 in   "},
        {"metric", 1, "", "TEMPJUNK.LOF", "Scale:100%    X:  2.54 cm  Y:  5.08 cm   "},
        {"a saved layout", 0, "", "/labels/ADDR.LOF", "Scale:100%    X:  1.000 in  Y:  2.000 in   /labels/ADDR.LOF"},
        {"unsaved, its work file in the run's directory", 0, "/tmp/run/", "/tmp/run/TEMPJUNK.LOF",
         "Scale:100%    X:  1.000 in  Y:  2.000 in   "},
        {"saved elsewhere under the work file's name", 0, "/tmp/run/", "/labels/TEMPJUNK.LOF",
         "Scale:100%    X:  1.000 in  Y:  2.000 in   /labels/TEMPJUNK.LOF"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        state.Settings.MetricUnits = r.metric;
        doc.WorkDir = r.workDir;
        doc.WorkLayoutName = r.file;
        // The mouse move builds the status text anew from the settings and names just changed.
        // Pixel (96, 192) is 1 inch by 2, or 2.54 cm by 5.08.
        design->MouseMove({96, 192}, 0);
        EXPECT_EQ(state.StatusBuffer, r.text);
    }
}

TEST_F(DesignView, RulerTicksStartAtTheViewsEdge)
{
    // At 100 % an inch is 96 pixels: its eighths are 12 pixels apart, the origin at 0 + 2 (the
    // ruler overlaps the canvas border) and the first full inch at 96 + 2.
    auto ticks = RulerTicks(state, true, 200, 20);
    ASSERT_GE(ticks.size(), 9u);
    // A tick is its position, its length and its label. A full inch spans the ruler's breadth of
    // 20, a half inch 15 and an eighth 7; only full units carry a number.
    EXPECT_EQ(ticks[0], (TRulerTick{2, 20, "0"}));
    EXPECT_EQ(ticks[1], (TRulerTick{14, 7, ""}));
    EXPECT_EQ(ticks[4], (TRulerTick{50, 15, ""}));
    EXPECT_EQ(ticks[8], (TRulerTick{98, 20, "1"}));
    // After a zoom rectangle the origin is the view window's, not the scroll bar's.
    doc.ViewWindow.X1 = 1000;
    doc.ViewWindow.X2 = 9500;
    // Writing the window's edges alone leaves the old mapping in force. The width stays 8500, so
    // the spacing is the same and tick 8 is still at 98, now one inch further along.
    SetViewTransform(doc, doc.ViewWindow);
    ticks = RulerTicks(state, true, 200, 20);
    EXPECT_EQ(ticks[8], (TRulerTick{98, 20, "2"}));
    // Centimetres down the vertical ruler: tenths 3.78 pixels apart.
    state.Settings.MetricUnits = 1;
    ticks = RulerTicks(state, false, 100, 25);
    // Positions are rounded after the offset of 2 is added: 3.78 + 2 gives 6 and 37.8 + 2 gives
    // 40. Rounding the spacing first would put the full centimetre at 42.
    EXPECT_EQ(ticks[1], (TRulerTick{6, 9, ""}));
    EXPECT_EQ(ticks[10], (TRulerTick{40, 25, "1"}));
}

TEST_F(DesignView, ARulerMarkerIsDrawnInXorAndMinusOneDrawsNothing)
{
    RecordingSurface ruler;
    TRulerMarker marker;
    marker.MoveTo(ruler, true, 10, 20);
    EXPECT_THAT(ruler.Calls("LineTo"), ElementsAre("LineTo 12,20"));
    ruler.log.clear();
    marker.MoveTo(ruler, true, 30, 20);
    // Drawing the old line again in XOR erases it, so a move draws twice: at 10 + 2, then at 30 +
    // 2.
    EXPECT_THAT(ruler.Calls("MoveTo"), ElementsAre("MoveTo 12,1", "MoveTo 32,1"));
    // A fresh paint has already wiped the marker. Without this call the next move would redraw the
    // old line to erase it and so leave a stray one.
    marker.Painted();
    ruler.log.clear();
    marker.MoveTo(ruler, false, 40, 25);
    EXPECT_THAT(ruler.Calls("MoveTo"), ElementsAre("MoveTo 1,42"));
    ruler.log.clear();
    marker.MoveTo(ruler, false, 3001, 25);
    // A position this far out is refused before anything is drawn, so the line at 40 isn't erased
    // either.
    EXPECT_THAT(ruler.log, IsEmpty());
    EXPECT_THAT(ruler.Calls("SetRop2"), IsEmpty());
}

TEST_F(DesignView, TheRulersMarkersFollowTheMouseUntilTheRulerIsPaintedAnew)
{
    RecordingSurface ruler;
    // Painting a ruler also records what it was painted for; RulerIsCurrent compares that with the
    // present view, unit and size.
    design->PaintRuler(ruler, true, 600, 20);
    design->PaintRuler(ruler, false, 25, 900);
    EXPECT_TRUE(design->RulerIsCurrent(true, 600, 20));
    ruler.log.clear();
    design->MoveRulerMarker(ruler, true, {100, 50}, 20);
    design->MoveRulerMarker(ruler, false, {100, 50}, 25);
    // Both calls get the same mouse point: the horizontal ruler takes its x, 100 + 2, and the
    // vertical one its y, 50 + 2.
    EXPECT_THAT(ruler.Calls("MoveTo"), ElementsAre("MoveTo 102,1", "MoveTo 1,52"));
    EXPECT_EQ(design->RulerMarker(true), 100);
    EXPECT_EQ(design->RulerMarker(false), 50);
    // Far off one axis, neither marker moves.
    ruler.log.clear();
    // The x of 120 would be fine for this ruler, but the y of 3001 means the mouse has left the
    // canvas, so the marker stays at 100.
    design->MoveRulerMarker(ruler, true, {120, 3001}, 20);
    EXPECT_THAT(ruler.log, IsEmpty());
    // A zoom, a scroll, a unit or a size leaves the picture behind; its paint has no marker.
    for (int change = 0; change < 4; ++change) {
        SCOPED_TRACE(change);
        switch (change) {
        case 0: Tool(cmZoomIn); break;
        case 1: design->Scroll(true, 10); break;
        case 2: state.Settings.MetricUnits = 1; break;
        default: break;
        }
        const int32_t width = change == 3 ? 500 : 600;
        EXPECT_FALSE(design->RulerIsCurrent(true, width, 20));
        design->PaintRuler(ruler, true, width, 20);
        EXPECT_TRUE(design->RulerIsCurrent(true, width, 20));
        EXPECT_EQ(design->RulerMarker(true), -1);
    }
    // The vertical ruler, not painted since, still has its marker.
    EXPECT_FALSE(design->RulerIsCurrent(false, 25, 900));
    EXPECT_EQ(design->RulerMarker(false), 50);
}

TEST_F(DesignView, TheGridDrawsDotsOrLinesAndNotWhenTooDense)
{
    struct Row {
        const char* name;
        double zoom, grid;
        uint16_t dots;
        size_t pixels, lines;
        double pixelSpacing;
    };
    // 8500 x 11000 world units at 250: 35 x 45 points, 35 + 45 lines.
    const Row rows[] = {
        {"dots at 100 %", 1.0, 250, 1, 35 * 45, 0, 24},
        {"lines at 100 %", 1.0, 250, 0, 0, 35 + 45, 24},
        {"dots at 25 %", 0.25, 250, 1, 35 * 45, 0, 6},
        {"too dense at 25 %", 0.25, 120, 1, 0, 0, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        doc.ShowGrid = 1;
        doc.GridX = doc.GridY = r.grid;
        state.Settings.DotGrid = r.dots;
        doc.Zoom = r.zoom;
        // Setting doc.Zoom changes a number; ApplyZoom carries it into the window and the mapping
        // the grid is drawn with.
        ApplyZoom(doc);
        RecordingSurface s;
        DrawGrid(s, state);
        EXPECT_EQ(s.Calls("SetPixel").size(), r.pixels);
        EXPECT_EQ(s.Calls("LineTo").size(), r.lines);
        EXPECT_EQ(doc.GridPixelX, r.pixelSpacing);
    }
}

TEST_F(DesignView, APaintDrawsScreenOutlineObjectsGridThenTheSelectionsHandles)
{
    Tool(cmRectangleTool);
    Drag({{96, 96}, {192, 144}});
    doc.ShowGrid = 1;
    // The bit is set in the record, past the select tool, just as a file would bring it. The paint
    // has to build the selection frame from it.
    doc.Objects.At(0).Rec.Flags = kSelectedFlag;
    canvas.log.clear();
    design->Paint(canvas, kWidth, kHeight);
    std::vector<std::string> marks;
    for (const auto& l : canvas.log) {
        for (const char* p : {"FillRect", "RoundRect", "Rectangle", "SetPixel", "InvertRect"}) {
            // Runs of the same call shrink to one entry, so a grid of many dots counts once. A
            // kind that came back later would appear a second time and fail the order below.
            if (l.rfind(p, 0) == 0 && (marks.empty() || marks.back() != p)) marks.push_back(p);
        }
    }
    EXPECT_THAT(marks, ElementsAre("FillRect", "RoundRect", "Rectangle", "SetPixel", "InvertRect"));
    EXPECT_EQ(canvas.Calls("FillRect")[0], "FillRect 0,0,800,1000," + std::to_string(RGB(0, 128, 0)));
    // The object loaded with its selected bit is the visible selection.
    EXPECT_EQ(canvas.Calls("InvertRect").size(), 8u);
    EXPECT_EQ(doc.SelectionFrame, (RealRect{96, 96, 192, 144}));
    EXPECT_TRUE(design->IsCommandEnabled(cmCut));
}

TEST_F(DesignView, TheCursorFollowsTheHitCode)
{
    Tool(cmRectangleTool);
    Drag({{96, 96}, {192, 144}});
    Tool(cmSelectTool);
    Click({150, 120});
    struct Row {
        IntPoint at;
        TCursorName cursor;
    };
    // The selected frame spans 96 to 192 by 96 to 144. Its corners and edge middles, such as (144,
    // 96) and (96, 120), give resize cursors, a point inside gives the move cursor, and points
    // outside, even off the canvas, the tool's own.
    const Row rows[] = {
        {{96, 96}, TCursorName::SizeNWSE}, {{144, 96}, TCursorName::SizeNS}, {{192, 96}, TCursorName::SizeNESW},
        {{96, 120}, TCursorName::SizeWE},  {{150, 130}, TCursorName::SizeAll}, {{400, 400}, TCursorName::Choose},
        {{-5, 400}, TCursorName::Choose},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at.x);
        EXPECT_EQ(design->CursorAt(r.at), r.cursor);
    }
    Tool(cmRectangleTool);
    EXPECT_EQ(design->CursorAt({400, 400}), TCursorName::Rect);
}

TEST_F(DesignView, TheGridDialogShowsTheLayoutsUnitAndReadsTheNumbersInIt)
{
    struct Row {
        const char* name;
        uint16_t metric;
        const char* typed;
        bool english;
        double grid;
        const char* shown;
    };
    // Inches are typed in sixteenths: 8 / 16 inch is 500 units, and the present 250 is shown as 4.
    // Metric is in millimetres: 5 / 25.4 inch rounds to 197, and 250 units are 6.35 mm, shown as
    // 6. The middle row is shown in the old unit but read in the one chosen.
    const Row rows[] = {
        {"inches", 0, "8", true, 500, "4"},
        {"switched to metric", 0, "5", false, 197, "4"},
        {"a metric layout", 1, "5", false, 197, "6"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        doc.GridX = doc.GridY = 250;
        state.Settings.MetricUnits = r.metric;
        TGridBoxData answer = state.Dialogs.GridForm;
        answer.XText = answer.YText = r.typed;
        answer.English = r.english;
        answer.Metric = !r.english;
        ui.grids.push_back(answer);
        Tool(cmGrid);
        // The radio buttons show the layout's unit however the dialog was last left.
        EXPECT_EQ(ui.gridRequests.back().Metric, r.metric == 1);
        EXPECT_EQ(ui.gridRequests.back().XText, r.shown);
        EXPECT_EQ(doc.GridX, r.grid);
        EXPECT_EQ(state.Settings.MetricUnits, r.english ? 0 : 1);
    }
    // Cancel changes nothing.
    ui.grids.push_back(std::nullopt);
    Tool(cmGrid);
    // 197 is what the last row left.
    EXPECT_EQ(doc.GridX, 197);
}

TEST_F(DesignView, SaveAsClearsModifiedAndACancelledOneKeepsIt)
{
    fixtures::TempDir dir;
    Tool(cmRectangleTool);
    Drag({{96, 96}, {192, 144}});
    EXPECT_EQ(doc.Modified, 1);
    // An empty answer stands for Cancel in the file dialog; the layout must still count as
    // unsaved.
    ui.files.push_back(std::nullopt);
    Tool(cmSaveAs);
    EXPECT_EQ(doc.Modified, 1);
    ui.files.push_back(dir.File("TWO.LOF"));
    ui.answers.push_back(MbResult::No);  // "Reset database file: ..."
    Tool(cmSaveAs);
    EXPECT_EQ(doc.Modified, 0);
    EXPECT_EQ(doc.FileName, dir.File("TWO.LOF"));
}

} // namespace
} // namespace tabulon::testing
