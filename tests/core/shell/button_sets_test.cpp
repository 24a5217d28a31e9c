/*
 * Checks the button bars from their records to the mouse. ButtonSet gives the buttons for a set
 * number, ButtonRects lays them out in a column for a given geometry, and ButtonAt finds the
 * button under a point in those rectangles. The tests fix command order, latching, shared pictures
 * and pixel positions.
 */
#include "core/shell/button_sets.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

std::vector<int> Commands(int set)
{
    std::vector<int> out;
    for (const auto& r : ButtonSet(set)) out.push_back(r.Command);
    return out;
}

TEST(ButtonSets, EachSetHoldsItsCommandsInOrder)
{
    EXPECT_EQ(Commands(1468), (std::vector<int>{1466, 113, 112, 1836, 1614, 1812, 1830, 1813, 1880,
                                                1876, 1816, 1817, 1824}));
    EXPECT_EQ(Commands(1274), (std::vector<int>{113, 112, 1868, 1872, 1870, 1874}));
    EXPECT_EQ(Commands(1278), (std::vector<int>{1846, 1850, 1848, 1852, 1854, 1858, 1856, 1860, 1861}));
    // A number without buttons gives an empty set, not an error.
    EXPECT_TRUE(ButtonSet(1469).empty());
    EXPECT_TRUE(ButtonSet(42).empty());
}

// Nine of the 13 buttons in set 1468 stay down; 1466, 113, 112 and 1614 are momentary, as is
// everything in the other two sets.
TEST(ButtonSets, OnlyTheDesignSetsToolsAreLatched)
{
    std::vector<int> latched;
    for (int set : {1468, 1274, 1278}) {
        for (const auto& r : ButtonSet(set)) {
            if (!r.Momentary()) latched.push_back(r.Command);
        }
    }
    EXPECT_EQ(latched, (std::vector<int>{1836, 1812, 1830, 1813, 1880, 1876, 1816, 1817, 1824}));
}

TEST(ButtonSets, ThePicturesAreSharedWhereTheRolesAre)
{
    EXPECT_EQ(ButtonSet(1274)[2].Bitmap, ButtonSet(1278)[0].Bitmap);  // first page, first record
    EXPECT_EQ(ButtonSet(1468)[1].Bitmap, ButtonSet(1274)[0].Bitmap);  // zoom out
    // The three sets have 13 + 6 + 9 = 28 buttons between them, more than there are pictures.
    EXPECT_EQ(ButtonPictures().size(), 22u);
}

TEST(ButtonSets, ButtonsStand31PixelsApartWithAGapBeforeEachGroup)
{
    TButtonGeometry g;
    g.GroupGap = 8;
    const auto rects = ButtonRects(ButtonSet(1468), g);
    ASSERT_EQ(rects.size(), 13u);
    EXPECT_EQ(rects[0], (IntRect{2, 3, 34, 35}));
    EXPECT_EQ(rects[1].top, 34);
    EXPECT_EQ(rects[2].top, 65);
    // Without gaps button 3 would start at 3 + 3 * 31 = 96. Each group break above a button adds
    // another 8, so button 5 gets 3 + 5 * 31 + 16 = 174.
    EXPECT_EQ(rects[3].top, 96 + 8);
    EXPECT_EQ(rects[4].top, 127 + 8);
    EXPECT_EQ(rects[5].top, 158 + 16);
    EXPECT_EQ(rects[12].top, 158 + 16 + 7 * 31);
    for (const auto& r : rects) {
        EXPECT_EQ(r.left, 2);
        EXPECT_EQ(r.Width(), 32);
        EXPECT_EQ(r.Height(), 32);
    }
    EXPECT_EQ(ButtonBarWidth(g), 38);

    g.BorderWidth = 2;
    EXPECT_EQ(ButtonRects(ButtonSet(1274), g)[0].left, 1);
}

// Buttons are 32 high but 31 apart, so neighbours within a group overlap by one row. Button 0
// covers rows 3 to 34 and button 1 starts at 34: row 34 goes to button 0 and row 35 to button 1.
// Right and bottom edges are exclusive, so x = 34 misses and row 97 is already in the gap.
TEST(ButtonSets, APointHitsTheUpperOfTwoButtonsOnTheirSharedRow)
{
    TButtonGeometry g;
    g.GroupGap = 8;
    const auto rects = ButtonRects(ButtonSet(1468), g);
    struct Case {
        IntPoint p;
        int button;
    } cases[] = {
        {{2, 3}, 0},   {{33, 34}, 0}, {{34, 10}, -1}, {{1, 10}, -1}, {{10, 2}, -1},
        {{10, 35}, 1}, {{10, 65}, 1}, {{10, 66}, 2},  {{10, 97}, -1},  // inside the gap
        {{10, 104}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(ButtonAt(rects, c.p), c.button);
    }
}

} // namespace
} // namespace tabulon
