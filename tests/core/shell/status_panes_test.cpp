/*
 * Checks how a table of status panes becomes pixel rectangles and separator positions. Each record
 * carries a group, an id, a size and the mode that says how the size is measured. LayoutPanes
 * turns records into rectangles from the bar width and the metrics, and SeparatorPositions then
 * reads one group's edges back from those rectangles. The rounding helpers are tested on their own
 * at the end.
 */
#include "core/shell/status_panes.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(StatusPanes, TheProgramsTableIsTwoHalvesOfOneGroup)
{
    const auto table = StatusPaneTable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (TStatusPaneRecord{1273, 1270, 5000, 3}));
    EXPECT_EQ(table[1], (TStatusPaneRecord{1273, 1271, 5000, 3}));
}

TEST(StatusPanes, A600PixelBarSplitsIntoTwoPanesWithSeparatorsAtBothEndsAndTheMiddle)
{
    const TPaneMetrics m{7, 13, 1024};
    // Size 5000 in mode 3 is 5000/10000 of the bar, so 300 of 600 pixels; a margin of 3 at each
    // end leaves 3 to 297, and height 13 puts the bottom at 16.
    const auto panes = LayoutPanes(StatusPaneTable(), 600, m);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0].Rect, (IntRect{3, 3, 297, 16}));
    EXPECT_EQ(panes[1].Rect, (IntRect{303, 3, 597, 16}));
    EXPECT_EQ(SeparatorPositions(panes, 1273), (std::vector<int>{0, 300, 600}));
    // A group with no panes still yields the left edge.
    EXPECT_EQ(SeparatorPositions(panes, 9), (std::vector<int>{0}));
}

TEST(StatusPanes, EverySizeModeGivesItsWidth)
{
    const TPaneMetrics m{6, 12, 1000};
    struct Case {
        const char* name;
        TStatusPaneRecord pane;
        int barWidth;
        int width;  // right - left + 2 margins
    } cases[] = {
        {"pixels", {1, 1, 120, 1}, 600, 120},
        {"quarter characters", {1, 1, 10, 2}, 600, 15},
        {"quarter characters round to nearest", {1, 1, 3, 2}, 600, 5},  // 4.5
        {"share of the bar", {1, 1, 2500, 3}, 601, 150},                // 150.25
        {"share of the screen", {1, 1, 2500, 4}, 600, 250},
        {"unknown mode", {1, 1, 2500, 7}, 600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TStatusPaneRecord table[] = {c.pane};
        const auto panes = LayoutPanes(table, c.barWidth, m);
        EXPECT_EQ(panes[0].Rect.left, 3);
        // Adding both margins back gives the full size; for the unknown mode that is 0, which puts
        // right at -3.
        EXPECT_EQ(panes[0].Rect.right - panes[0].Rect.left + 2 * kStatusMargin, c.width);
        EXPECT_EQ(panes[0].Rect.top, 3);
        EXPECT_EQ(panes[0].Rect.bottom, 15);
    }
}

TEST(StatusPanes, EachGroupIsLaidOutFromTheLeftEdge)
{
    const TStatusPaneRecord table[] = {{1, 10, 100, 1}, {1, 11, 50, 1}, {2, 20, 80, 1}, {2, 21, 20, 1}};
    const auto panes = LayoutPanes(table, 600, {});
    EXPECT_EQ(panes[1].Rect.left, 103);
    EXPECT_EQ(panes[2].Rect.left, 3);
    // The second group restarts at 0, so its second pane spans 80 to 100 less margins; empty
    // metrics give it no height.
    EXPECT_EQ(panes[3].Rect, (IntRect{83, 3, 97, 3}));
    EXPECT_EQ(SeparatorPositions(panes, 2), (std::vector<int>{0, 80, 100}));
}

TEST(StatusPanes, AverageCharacterWidthAndMulDivRoundToNearest)
{
    EXPECT_EQ(AverageCharWidth(0), 0);
    // The results match division by 52 with halves up: 25/52 = 0.48 gives 0, 26/52 = 0.5 gives 1.
    EXPECT_EQ(AverageCharWidth(25), 0);
    EXPECT_EQ(AverageCharWidth(26), 1);
    EXPECT_EQ(AverageCharWidth(364), 7);
    EXPECT_EQ(MulDiv(8, 96, 72), 11);  // 10.67
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    // Halves go away from zero, so -1.5 becomes -2; a zero divisor below yields -1.
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(5000, 40000, 10000), 20000);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(StatusBarHeight(13), 19);
}

} // namespace
} // namespace tabulon
