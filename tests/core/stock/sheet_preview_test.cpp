/*
 * Checks the sheet preview by recording the drawing calls and comparing them as text.
 * DrawSheetPreview draws the page, its shadow and then the labels inside a clip, scaled by the
 * height of the given rectangle. Because the log keeps the order of calls, the tests can also
 * require that the clip is set before the labels and cleared last.
 */
#include "core/stock/sheet_preview.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/recording_surface.h"

namespace tabulon {
namespace {

using Lines = std::vector<std::string>;

// The selection window's picture rectangle: 220 pixels for 11 inches, 20 pixels an inch.
constexpr IntRect kBox{30, 10, 200, 230};

TEST(SheetPreview, DrawsPageShadowAndLabels)
{
    RecordingSurface s;
    DrawSheetPreview(s, DefaultLabelSpec(), kBox);

    // Page: 8.5 in -> 30 + 170; the labels of 2.625 x 1 in from (0.188, 0.5), 2.75 in apart:
    // x 0.188 -> 33.76 -> 34, 2.813 -> 86.26 -> 86; third column 5.688 -> 143.76 -> 144;
    // corner 20 x 0.125 = 2.5 -> 2 (halves to even).
    const Lines head(s.log.begin(), s.log.begin() + 18);
    // The shadow is three passes of two lines along the right and bottom edges, each one pixel
    // further out; the clip lies one pixel inside the page border.
    EXPECT_EQ(head, (Lines{
        "SetBrush 0,16777215,0", "SetPen 0,1,0", "Rectangle 30,10,200,230",
        "MoveTo 200,10", "LineTo 200,230", "MoveTo 30,230", "LineTo 200,230",
        "MoveTo 201,11", "LineTo 201,231", "MoveTo 31,231", "LineTo 201,231",
        "MoveTo 202,12", "LineTo 202,232", "MoveTo 32,232", "LineTo 202,232",
        "SetClipRect 31,11,199,229",
        "RoundRect 34,20,86,40,2,2", "RoundRect 34,40,86,60,2,2"}));
    const Lines labels = s.Calls("RoundRect");
    ASSERT_EQ(labels.size(), 30u);
    EXPECT_EQ(labels[9], "RoundRect 34,200,86,220,2,2") << "column by column";
    // The eleventh label starts the second column: 0.188 + 2.75 = 2.938 in, times 20 is 58.76,
    // plus 30 gives 89.
    EXPECT_EQ(labels[10], "RoundRect 89,20,141,40,2,2");
    EXPECT_EQ(labels[20], "RoundRect 144,20,196,40,2,2");
    EXPECT_EQ(s.log.back(), "ClearClip");
}

struct CountCase {
    double columns, rows;
    size_t labels;
    const char* why;
};

TEST(SheetPreview, LabelCountsFollowTheRoundedCounts)
{
    // One is subtracted before rounding, and the result is the last index: 2.5 gives 1.5, then 2,
    // so three columns. Rounding 2.5 first would give only two. A count of 0 ends at index -1 and
    // draws nothing.
    const CountCase cases[] = {
        {0, 10, 0, "no columns, no labels"},
        {3, 0, 0, "no rows, no labels"},
        {-2, 5, 0, "a negative count draws none"},
        {1, 1, 1, "one label"},
        {2.5, 1, 3, "round(2.5 - 1) = 2: columns 0..2"},
        {3.5, 1, 3, "round(3.5 - 1) = 2"},
        {1.4, 2, 2, "round(0.4) = 0: one column"},
        {10, 100, 1000, "the largest counts the fields take"},
    };
    for (const auto& c : cases) {
        TLabelSpec stock = DefaultLabelSpec();
        stock.Columns = c.columns;
        stock.Rows = c.rows;
        RecordingSurface s;
        DrawSheetPreview(s, stock, kBox);
        EXPECT_EQ(s.Calls("RoundRect").size(), c.labels) << c.why;
    }
}

TEST(SheetPreview, LabelsBeyondThePageAreLeftToTheClip)
{
    TLabelSpec stock;
    stock.Width = 1;
    stock.Height = 2;
    stock.Columns = 12;
    stock.Rows = 1;
    stock.FrameCurve = 0.175;  // 3.5 pixels -> 4
    RecordingSurface s;
    DrawSheetPreview(s, stock, kBox);
    const Lines labels = s.Calls("RoundRect");
    ASSERT_EQ(labels.size(), 12u);
    // The ninth label starts at 30 + 8 x 20 = 190 and runs to 210, past the page edge at 200; its
    // coordinates are passed on uncut.
    EXPECT_EQ(labels[8], "RoundRect 190,10,210,50,4,4") << "cut at the page edge by the clip";
    EXPECT_EQ(labels[11], "RoundRect 250,10,270,50,4,4");
    const auto clip = std::find(s.log.begin(), s.log.end(), "SetClipRect 31,11,199,229");
    const auto last = std::find(s.log.begin(), s.log.end(), labels[11]);
    // A missing clip call would leave its iterator at the end of the log, so this comparison fails
    // for that too.
    EXPECT_LT(clip, last);
    EXPECT_EQ(s.log.back(), "ClearClip");
}

TEST(SheetPreview, ScalesToTheRectangleHeight)
{
    RecordingSurface s;
    DrawSheetPreview(s, DefaultLabelSpec(), IntRect{110, 20, 331, 306});
    // 286 / 11 = 26 pixels an inch: the page is 221 wide, 110 + 221 = 331.
    EXPECT_EQ(s.Calls("Rectangle"), Lines{"Rectangle 110,20,331,306"});
    // 0.188 x 26 = 4.888 -> 115; 2.813 x 26 = 73.138 -> 183; 0.5 x 26 = 13; corner 3.25 -> 3.
    EXPECT_EQ(s.Calls("RoundRect")[0], "RoundRect 115,33,183,59,3,3");
}

} // namespace
} // namespace tabulon
