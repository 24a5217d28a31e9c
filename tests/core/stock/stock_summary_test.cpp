/*
 * Checks the text panel that summarises a stock, using a surface that records each call.
 * DrawStockSummary frames the rectangle, clips to its inside and writes captions and values in two
 * columns. Measures get three decimals and a unit, while counts are rounded.
 */
#include "core/stock/stock_summary.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"

namespace tabulon {
namespace {

TEST(StockSummary, WritesNameCountsSizeAndSpacing)
{
    TLabelSpec stock = DefaultLabelSpec();
    stock.VertSpacing = 0.0626;
    stock.HorzSpacing = 12.5;
    RecordingSurface s;
    DrawStockSummary(s, stock, IntRect{220, 10, 400, 230});
    // Captions start 5 pixels and values 115 pixels from the left edge; 0.0626 rounds to 0.063.
    EXPECT_EQ(s.log, (std::vector<std::string>{
        "SetBrush 0,16777215,0", "SetPen 0,1,0", "Rectangle 220,10,400,230",
        "SetClipRect 221,11,399,229", "SetSystemFont",
        "TextOut 225,15 " + stock.Name,
        "TextOut 225,45 Number Across", "TextOut 335,45 3",
        "TextOut 225,63 Number Down", "TextOut 335,63 10",
        "TextOut 225,99 Label Width", "TextOut 335,99 2.625in",
        "TextOut 225,117 Label Height", "TextOut 335,117 1.000in",
        "TextOut 225,153 Spacing between labels",
        "TextOut 225,171 Horizontal", "TextOut 335,171 12.500in",
        "TextOut 225,189 Vertical", "TextOut 335,189 0.063in",
        "ClearClip"}));
}

TEST(StockSummary, CountsAreRoundedWithoutPadding)
{
    TLabelSpec stock;
    stock.Columns = 2.5;
    stock.Rows = 100;
    RecordingSurface s;
    DrawStockSummary(s, stock, IntRect{0, 0, 180, 220});
    const auto texts = s.Calls("TextOut");
    // Index 0 is the name, then captions and values alternate; 2.5 rounds to the even 2.
    EXPECT_EQ(texts[2], "TextOut 115,35 2");
    EXPECT_EQ(texts[4], "TextOut 115,53 100");
}

} // namespace
} // namespace tabulon
