/*
 * Checks the marks drawn on the editing canvas: the label outline, the selection handles and the
 * erased area around an object. Each call turns world units or a pixel rectangle into surface
 * calls, which are compared with the recorded log. At 100 % zoom 1000 world units are 96 pixels.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "core/render/label_outline.h"
#include "core/render/selection_handles.h"
#include "support/drawing_fixture.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::DrawingFixture;

class CanvasMarksTest : public DrawingFixture {};

TEST_F(CanvasMarksTest, LabelOutlineIsTheActiveStocksLabelAtThePageCorner)
{
    const TLabelSpec stock = DefaultLabelSpec();  // 2.625 x 1 in, corner 0.125 in
    DrawLabelOutline(surface, doc, stock, 0, 0);
    // 2625 x 0.096 = 252, 1000 x 0.096 = 96, 125 x 0.096 = 12.
    EXPECT_THAT(surface.log, ElementsAre("SetBrush 0,16777215,0", "SetPen 0,1,0",
                                         "RoundRect 0,0,252,96,12,12"));

    // The log keeps growing across calls, so it is emptied before each new drawing.
    surface.log.clear();
    DrawLabelOutline(surface, doc, stock, 3, 4);
    EXPECT_THAT(Marks(), ElementsAre("RoundRect 3,4,255,100,12,12"));

    // 200 %: everything doubles, the corner included.
    doc.Zoom = 2.0;
    ApplyZoom(doc);
    surface.log.clear();
    DrawLabelOutline(surface, doc, stock, 0, 0);
    EXPECT_THAT(Marks(), ElementsAre("RoundRect 0,0,504,192,24,24"));

    // With the outline switched off not even the brush and pen are set.
    doc.ShowLabelOutline = 0;
    surface.log.clear();
    DrawLabelOutline(surface, doc, stock, 0, 0);
    EXPECT_THAT(surface.log, IsEmpty());
}

// Handles are 8 pixels square, centred on the frame: corner 96 gives 92 to 100, and the middle (96
// + 192) / 2 = 144 gives 140 to 148. The call also stores the ordered pixel frame in the document.
TEST_F(CanvasMarksTest, SelectionHandlesInvertEightSquaresAroundTheOrderedFrame)
{
    // Given corner to corner backwards: (2000, 1500) .. (1000, 1000) is (96, 96)..(192, 144).
    doc.SelectionWorld = {2000, 1500, 1000, 1000};
    DrawSelectionHandles(surface, doc);
    EXPECT_EQ(doc.SelectionFrame, (RealRect{96, 96, 192, 144}));
    EXPECT_EQ(doc.ReferenceFrame, doc.SelectionFrame);
    EXPECT_THAT(surface.log,
                ElementsAre("InvertRect 92,92,100,100", "InvertRect 188,92,196,100",
                            "InvertRect 188,140,196,148", "InvertRect 92,140,100,148",
                            "InvertRect 140,92,148,100", "InvertRect 140,140,148,148",
                            "InvertRect 92,116,100,124", "InvertRect 188,116,196,124"));
}

TEST_F(CanvasMarksTest, HandleMidpointsRoundHalfToEven)
{
    // 1000 .. 2010 world units: 96 .. 193 pixels (2010 x 0.096 = 192.96), middle 144.5 -> 144.
    doc.SelectionWorld = {1000, 1000, 2010, 1000};
    DrawSelectionHandles(surface, doc);
    // Entry 4 is the top middle handle, after the four corners. Rounding half up would give 145
    // and a square from 141 to 149.
    EXPECT_EQ(surface.log[4], "InvertRect 140,92,148,100");
}

TEST_F(CanvasMarksTest, EraseAroundFillsSixPixelsMoreInTheScreenColour)
{
    // Device offset and margin combine: left 10 - 5 - 6 = -1, right 30 - 5 + 6 = 31. Down the page
    // the margin alone applies, 20 - 6 = 14 and 40 + 6 = 46. Green 128 is 128 x 256 = 32768 as a
    // colour value.
    doc.DeviceOffsetX = 5;
    EraseAround(surface, doc, {10, 20, 30, 40}, RGB(0, 128, 0));
    EXPECT_THAT(surface.log,
                ElementsAre("SetRop2 13", "SetPen 5,0,0", "FillRect -1,14,31,46,32768"));
}

} // namespace
} // namespace tabulon
