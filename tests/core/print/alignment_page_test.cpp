#include "core/print/alignment_page.h"

#include <gtest/gtest.h>

#include "core/stock/label_stock.h"
#include "support/recording_surface.h"

namespace tabulon {
namespace {

TEST(AlignmentPage, OutlinesEveryCellAndNumbersTheScales)
{
    RecordingSurface s;
    // The 30-up Letter sheet on a 100-dpi page.
    const TLabelSpec stock = DefaultLabelSpec();
    DrawAlignmentPage(s, stock, {0, 0, 850, 1100}, 8.5, 11.0);
    const auto rects = s.Calls("Rectangle");
    ASSERT_EQ(rects.size(), 30u);
    // The first cell: 0.188 x 0.5 in, 2.625 x 1 in; the last one ends at
    // 0.188 + 2 x 2.75 + 2.625 = 8.313 across and 0.5 + 10 = 10.5 down.
    EXPECT_EQ(rects.front(), "Rectangle 19,50,281,150");
    EXPECT_EQ(rects.back(), "Rectangle 569,950,831,1050");
    // Four scales of 30 mm, numbered at 10, 20 and 30.
    const auto texts = s.Calls("TextOut");
    EXPECT_EQ(texts.size(), 12u);
    // 31 ticks a scale.
    EXPECT_EQ(s.Calls("LineTo").size(), 4u * 31);
}

TEST(AlignmentPage, APageWithoutSizeDrawsNothing)
{
    RecordingSurface s;
    DrawAlignmentPage(s, DefaultLabelSpec(), {0, 0, 850, 1100}, 0, 11.0);
    EXPECT_TRUE(s.log.empty());
}

} // namespace
} // namespace tabulon
