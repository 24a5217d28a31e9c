/*
 * Checks where text lands relative to its anchor point and which surface calls put it there. The
 * tests draw through DrawTextAt or DrawTextCentered onto the fixture's surface, then compare the
 * returned box, the font set or the call log. The text is measured downwards from the anchor first
 * and then drawn in a box of that size above it, so the anchor becomes the bottom left corner.
 */
#include "core/render/text_drawing.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/drawing_fixture.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;
using testing::DrawingFixture;

class TextDrawingTest : public DrawingFixture {
protected:
    TObjectStyle style = StartupStyle();
};

TEST_F(TextDrawingTest, DrawsTopLeftAlignedInTheStyleWithTheBoxAboveTheAnchor)
{
    style.TextColor = RGB(0, 0, 255);
    IntRect box;
    DrawTextAt(surface, doc, 100, 200, "Two words", box, style, BackgroundMode::Opaque,
               kModeCanvas);
    // The colour is logged as 255 * 65536 = 16711680, because RGB keeps blue in its third byte.
    // The system font is set last, once the styled font is no longer needed.
    EXPECT_EQ(box, (IntRect{100, 184, 172, 200}));  // 9 x 8 wide, 16 high
    EXPECT_THAT(surface.log,
                ElementsAre("SetTextAlign 0", "SetFont Arial 16,8,400", "SetTextColor 16711680",
                            "SetBkMode 2", "MeasureText 100,200,172,216 Two words",
                            "DrawText 100,184,172,200,272 Two words", "SetSystemFont"));
}

TEST_F(TextDrawingTest, NegativeHeightsScaleWithTheirSign)
{
    style.Font.Height = -12;
    style.Font.Width = 0;
    doc.Zoom = 2.0;
    IntRect box;
    DrawTextAt(surface, doc, 0, 100, "ab", box, style, BackgroundMode::Transparent, kModeCanvas);
    // -12 at zoom 2 gives -24; a width of 0 stays 0.
    EXPECT_EQ(surface.font.Height, -24);
    EXPECT_EQ(surface.font.Width, 0);
}

TEST_F(TextDrawingTest, CentredTextGroupsTwelveCharactersAsAUpcNumber)
{
    // The 1-5-5-1 grouping adds three blanks to the twelve digits, while the six characters of
    // *ABCX* pass through unchanged.
    IntRect box;
    DrawTextCentered(surface, doc, 10, 100, "036000291452", box, style,
                     BackgroundMode::Transparent, kModeCanvas);
    // 15 characters of 8 pixels, measured and drawn centred (flag 1).
    EXPECT_THAT(surface.Calls("MeasureText"),
                ElementsAre("MeasureText 10,100,130,116 0 36000 29145 2"));
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 10,84,130,100,273 0 36000 29145 2"));

    // The log accumulates, so the first drawing would otherwise appear in the next check too.
    surface.log.clear();
    DrawTextCentered(surface, doc, 10, 100, "*ABCX*", box, style, BackgroundMode::Transparent,
                     kModeCanvas);
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 10,84,58,100,273 *ABCX*"));
}

TEST_F(TextDrawingTest, SnappingNeverMakesTheBoxSmallerThanTheText)
{
    // A 24-pixel grid (250 world units at 96 dpi), snapping on.
    doc.SnapToGrid = 1;
    doc.GridPixelX = 24;
    doc.GridPixelY = 24;
    IntRect box;
    // The measured corner (100, 200) snaps to (96, 192): the box grows by 4 and 8.
    DrawTextAt(surface, doc, 100, 200, "Two words", box, style, BackgroundMode::Transparent,
               kModeCanvas);
    // 72 + 4 wide and 16 + 8 high: left and bottom stay on the anchor, so the box grows right and
    // up.
    EXPECT_EQ(box, (IntRect{100, 176, 176, 200}));

    // (110, 210) snaps to (120, 216), inside the measured 72 x 16 box: the box keeps the
    // text's size, so both words stay on one line.
    surface.log.clear();
    DrawTextAt(surface, doc, 110, 210, "Two words", box, style, BackgroundMode::Transparent,
               kModeCanvas);
    EXPECT_EQ(box, (IntRect{110, 194, 182, 210}));
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 110,194,182,210,272 Two words"));
}

} // namespace
} // namespace tabulon
