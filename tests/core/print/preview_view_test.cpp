#include "core/print/preview_view.h"

#include "core/stock/label_stock.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {
namespace {

TEST(PreviewPicture, KeepsThePaperProportionsAndGrowsWithTheZoom)
{
    // Letter in 400 x 300 at zoom 1: 294 high, 294 / (11 / 8.5) = 227.18 wide, centred.
    const TPreviewPicture p = PreviewPagePicture({0, 0, 400, 300}, 8.5, 11.0, 1.0, 16.0 / 17, 21.0 / 22);
    // Centred across: (400 - 227.18) / 2 = 86.41. The height of 294 leaves 3 pixels above and
    // below.
    EXPECT_NEAR(p.Page.x1, 86.41, 0.01);
    EXPECT_NEAR(p.Page.x2, 313.59, 0.01);
    EXPECT_DOUBLE_EQ(p.Page.y1, 3);
    EXPECT_DOUBLE_EQ(p.Page.y2, 297);
    // The printable area: half of 227.18 x 16/17 across, half of 294 x 21/22 down, centred.
    EXPECT_EQ(p.Printable, (IntRect{93, 10, 307, 290}));
    EXPECT_EQ(p.OverflowX, 0);
    EXPECT_EQ(p.OverflowY, 0);

    // At 4 the picture no longer fits across: it starts at x = 1, grows down from its top.
    const TPreviewPicture z = PreviewPagePicture({0, 0, 400, 300}, 8.5, 11.0, 4.0, 1, 1);
    // Centring a picture 908.7 wide would start it near -254, out of reach on the left, so its
    // left edge is held at 1.
    EXPECT_DOUBLE_EQ(z.Page.x1, 1);
    EXPECT_NEAR(z.Page.x2, 1 + 4 * 227.18, 0.01);
    EXPECT_DOUBLE_EQ(z.Page.y1, 3);
    EXPECT_DOUBLE_EQ(z.Page.y2, 3 + 4 * 294);
    EXPECT_EQ(z.OverflowX, 513);  // 910 + 3 - 400
    EXPECT_EQ(z.OverflowY, 882);  // 1179 + 3 - 300
}

TEST(PreviewPicture, ZoomStaysInItsRangeAndADamagedRangeIsReplaced)
{
    // A zero, NaN or reversed limit gives way to the range 0.25 to 4. A NaN zoom compares false
    // with both limits and needs its own answer, 1.
    const struct {
        double zoom, min, max, want;
    } cases[] = {
        {0.125, 0.25, 4, 0.25}, {8, 0.25, 4, 4}, {2, 0.25, 4, 2},
        {2, 0, 4, 2}, {16, NAN, 4, 4}, {0.1, 4, 0.25, 0.25}, {NAN, 0.25, 4, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(ClampPreviewZoom(cases[i].zoom, cases[i].min, cases[i].max), cases[i].want);
    }
}

TEST(PreviewPicture, StatusTexts)
{
    // Scale is padded to three characters and page to four, so the text keeps its width as the
    // numbers grow.
    EXPECT_EQ(PreviewMoveStatus(1.0, 3), "Page scale:100%         Page number:   3");
    EXPECT_EQ(PreviewMoveStatus(0.25, 12), "Page scale: 25%         Page number:  12");
    EXPECT_EQ(PreviewPageStatus(7), "Page number:   7");
}

using PreviewCommands = PageFixture;

TEST_F(PreviewCommands, PagesWalkWithinThePageCount)
{
    MakeRecords(65);  // three pages of 30
    TLabelDocument& d = state.Document;
    const struct {
        int command;
        int32_t page;
        bool repaint;
    } steps[] = {
        {cmPreviousPage, 1, false}, {cmNextPage, 2, true}, {cmLastPage, 3, true},
        {cmNextPage, 3, false},     {cmLastPage, 3, false}, {cmFirstPage, 1, true},
        {cmFirstPage, 1, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const TPreviewCommandResult r = RunPreviewCommand(state, *source, steps[i].command);
        EXPECT_TRUE(r.Handled);
        EXPECT_EQ(r.Repaint, steps[i].repaint);
        EXPECT_EQ(d.PreviewPage, steps[i].page);
        EXPECT_EQ(state.StatusBuffer, PreviewPageStatus(steps[i].page));
    }
    EXPECT_EQ(d.PageCount, 3);
    EXPECT_FALSE(RunPreviewCommand(state, *source, 1567).Handled);
}

TEST_F(PreviewCommands, ZoomDoublesAndHalvesWithinItsRange)
{
    TLabelDocument& d = state.Document;
    for (double want : {2.0, 4.0, 4.0}) {
        const TPreviewCommandResult r = RunPreviewCommand(state, *source, cmZoomIn);
        EXPECT_TRUE(r.Zoomed);
        EXPECT_DOUBLE_EQ(d.PreviewZoom, want);
    }
    for (int i = 0; i < 6; ++i) RunPreviewCommand(state, *source, cmZoomOut);
    EXPECT_DOUBLE_EQ(d.PreviewZoom, 0.25);
}

TEST_F(PreviewCommands, PaintFramesThePageAndItsCellsAndPutsTheViewBack)
{
    MakeRecords(65);
    TLabelDocument& d = state.Document;
    const auto window = d.ViewWindow;
    d.PreviewPage = 3;
    PaintPreview(surface, state, *source, {0, 0, 400, 300});
    // Composing replaces the document's view window, which the design view also uses.
    EXPECT_EQ(d.ViewWindow, window);
    // Page 3 shows records 60..64, then labels without a record.
    const auto cells = DrawnCells(surface.log);
    // Every cell needs its own clip rectangle to be counted here, even those without a record.
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(cells[0].texts, Full(60));
    EXPECT_EQ(cells[5].texts, Empty(65));
    // The page's outline, and one rounded outline a cell.
    EXPECT_EQ(surface.Calls("Rectangle").front(), "Rectangle 86,3,314,297");
    EXPECT_EQ(surface.Calls("RoundRect").size(), 30u);

    // Panned, the whole picture moves and the labels are still clipped to their cells.
    RecordingSurface panned;
    // At zoom 2 the page is 588 pixels high in a window of 300, so the count of 30 shows that
    // cells out of view are still drawn.
    d.PreviewZoom = 2;
    PaintPreview(panned, state, *source, {0, 0, 400, 300}, {100, 50});
    const auto pannedCells = DrawnCells(panned.log);
    ASSERT_EQ(pannedCells.size(), 30u);
}

TEST_F(PreviewCommands, ARollShowsEachLabelAsAPageOfItsOwnSizeAndKeepsThePaper)
{
    MakeRecords(3);
    TLabelDocument& d = state.Document;
    SetContinuous(state.ActiveStock, true);
    state.ActiveStock.VertSpacing = 0.125;
    const auto extent = d.PageExtent;
    d.PreviewPage = 2;
    PaintPreview(surface, state, *source, {0, 0, 400, 300});
    // One label, record 1, on a page as wide as the label and as high as it and its gap:
    // 2.625 x 1.125 inches, 228 pixels across as the Letter page is 228 high at this size.
    const auto cells = DrawnCells(surface.log);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].texts, Full(1));
    const std::string page = surface.Calls("Rectangle").front();
    int l = 0, t = 0, r = 0, b = 0;
    ASSERT_EQ(std::sscanf(page.c_str(), "Rectangle %d,%d,%d,%d", &l, &t, &r, &b), 4) << page;
    EXPECT_NEAR(double(r - l) / (b - t), 2.625 / 1.125, 0.02) << page;
    // The label fills the page's width from its top-left corner.
    EXPECT_EQ(cells[0].clip.left, l);
    EXPECT_EQ(cells[0].clip.top, t);
    EXPECT_NEAR(cells[0].clip.right, r, 1);
    // The paper and the design page are as they were.
    EXPECT_EQ(state.PageWidth, 8.5);
    EXPECT_EQ(state.PageHeight, 11.0);
    EXPECT_EQ(d.PageExtent, extent);
}

} // namespace
} // namespace tabulon::testing_print
