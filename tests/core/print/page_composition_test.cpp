#include <gtest/gtest.h>

#include "core/print/page_count.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {
namespace {

using Texts_ = std::vector<std::string>;

Texts_ Range(int from, int to)
{
    Texts_ out;
    for (int i = from; i <= to; ++i) out.push_back(Full(i));
    return out;
}

Texts_ EmptyFrom(int n, int count)
{
    Texts_ out;
    for (int i = 0; i < count; ++i) out.push_back(Empty(n + i));
    return out;
}

Texts_ Concat(Texts_ a, const Texts_& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using PageComposition = PageFixture;

TEST_F(PageComposition, CellsLieWhereTheStockPutsThem)
{
    MakeRecords(30);
    const auto cells = Compose(1);
    ASSERT_EQ(cells.size(), 30u);
    // Stock 0: left margin 0.188, top 0.5, labels 2.625 x 1, 0.125 apart across, none down;
    // corners at 100 pixels an inch, halves to even.
    const struct {
        size_t index;
        IntRect clip;
    } cases[] = {
        {0, {19, 50, 281, 150}},    // 18.8 .. 281.3
        {1, {294, 50, 556, 150}},   // 293.8 .. 556.3
        {2, {569, 50, 831, 150}},   // 568.8 .. 831.3
        {3, {19, 150, 281, 250}},   // second row
        {29, {569, 950, 831, 1050}},
    };
    for (const auto& c : cases) EXPECT_EQ(cells[c.index].clip, c.clip) << c.index;
}

TEST_F(PageComposition, LayoutPrintsAtItsRealSizeInEachCell)
{
    MakeRecords(1);
    auto o = NewObject(okRectangle, 0, 0, 1000, 500, 0, 1);
    o->Rec.StyleIndex = 0;
    state.Document.Objects.Append(std::move(o));
    Compose(1);
    const auto rects = surface.Calls("Rectangle");
    ASSERT_EQ(rects.size(), 30u);
    // The page origin lands on the cell's corner; 1000 units are (850 + 1) / 8500 x 1000
    // = 100.1 pixels, 500 units 50.05.
    EXPECT_EQ(rects[0], "Rectangle 19,50,119,100");
    EXPECT_EQ(rects[4], "Rectangle 294,150,394,200");
}

TEST_F(PageComposition, SixtyFiveRecordsOnThreePages)
{
    MakeRecords(65);
    EXPECT_EQ(CountPages(state, *source, 1), 3);
    EXPECT_EQ(Texts(1), Range(0, 29));
    EXPECT_EQ(Texts(2), Range(30, 59));
    // Page 3: records 60-64, then 25 labels with the fixed objects only.
    EXPECT_EQ(Texts(3), Concat(Range(60, 64), EmptyFrom(65, 25)));
}

TEST_F(PageComposition, NoRecordsGiveOnePageOfEmptyLabels)
{
    MakeRecords(0);
    EXPECT_EQ(CountPages(state, *source, 1), 1);
    EXPECT_EQ(Texts(1), EmptyFrom(0, 30));
    surface.log.clear();
    EXPECT_FALSE(ComposePage(state, *source, surface, {0, 0, 850, 1100}, 1, {}));
}

TEST_F(PageComposition, StartLabelLeavesCellsBlankAndLosesNoRecord)
{
    MakeRecords(65);
    TComposeOptions options;
    options.StartLabel = 5;
    const auto page1 = Compose(1, options);
    // Cells 1-4 are not drawn at all; cell 5 (row 2, column 2) shows record 0.
    ASSERT_EQ(page1.size(), 26u);
    EXPECT_EQ(page1[0].clip, (IntRect{294, 150, 556, 250}));
    EXPECT_EQ(page1[0].texts, Full(0));
    EXPECT_EQ(page1[25].texts, Full(25));
    // Page 2 goes on with record 26, and 65 + 4 labels need three pages.
    EXPECT_EQ(Texts(2, options), Range(26, 55));
    EXPECT_EQ(CountPages(state, *source, 5), 3);
    EXPECT_EQ(Texts(3, options), Concat(Range(56, 64), EmptyFrom(65, 21)));
    // 56 records fill page 1 from label 5 and page 2 exactly.
    MakeRecords(56);
    EXPECT_EQ(CountPages(state, *source, 5), 2);
}

TEST_F(PageComposition, StartLabelOutsideTheSheetIsKeptOnIt)
{
    MakeRecords(65);
    const struct {
        int32_t start;
        size_t drawnOnPage1;
        std::string firstOfPage2;
    } cases[] = {
        {0, 30, Full(30)},   // 0 acts like 1
        {-3, 30, Full(30)},
        {30, 1, Full(1)},    // the last cell
        {31, 1, Full(1)},    // past the sheet: the last cell
    };
    for (const auto& c : cases) {
        TComposeOptions options;
        options.StartLabel = c.start;
        EXPECT_EQ(Compose(1, options).size(), c.drawnOnPage1) << c.start;
        EXPECT_EQ(Texts(2, options).front(), c.firstOfPage2) << c.start;
    }
}

TEST_F(PageComposition, DuplicateModeShowsTheCurrentRecordInEveryUsedCell)
{
    MakeRecords(65);
    state.Document.DuplicateMode = 1;
    state.Document.CurrentRecord = 7;
    TComposeOptions options;
    options.StartLabel = 5;
    EXPECT_EQ(Texts(1, options), Texts_(26, "Label R7 #8"));
    EXPECT_EQ(Texts(3, options), Texts_(30, "Label R7 #8"));
    // The page count still follows the record count.
    EXPECT_EQ(CountPages(state, *source, 1), 3);
}

TEST_F(PageComposition, FilterShowsOnlyMatchingRecordsOneAfterAnother)
{
    MakeRecords(10);
    FilterTo({"R2", "R5", "R7"});
    EXPECT_EQ(CountPages(state, *source, 1), 1);
    // Label numbers follow the records shown; the read after the last match runs past the
    // end and leaves the next label at 10, and the empty labels number on from there.
    EXPECT_EQ(Texts(1), Concat({Full(2), Full(5), Full(7)}, EmptyFrom(10, 27)));
}

TEST_F(PageComposition, FilteredPagesContinueAfterThePageBefore)
{
    MakeRecords(100);
    Texts_ even;
    for (int i = 0; i < 100; i += 2) even.push_back("R" + std::to_string(i));
    FilterTo(even);
    // 50 matches: 30 on page 1, 20 on page 2, and no third page.
    EXPECT_EQ(CountPages(state, *source, 1), 2);
    Texts_ page1, page2;
    for (int i = 0; i < 60; i += 2) page1.push_back(Full(i));
    for (int i = 60; i < 100; i += 2) page2.push_back(Full(i));
    EXPECT_EQ(Texts(1), page1);
    EXPECT_EQ(Texts(2), Concat(page2, EmptyFrom(100, 10)));

    // From label 25, page 1 holds 6 matches (0 .. 10) and page 2 continues with 12.
    TComposeOptions options;
    options.StartLabel = 25;
    EXPECT_EQ(CountPages(state, *source, 25), 3);  // 50 + 24 labels
    EXPECT_EQ(Texts(2, options).front(), Full(12));
    EXPECT_EQ(Texts(3, options).front(), Full(72));
}

TEST_F(PageComposition, EachPageEndsWhereTheNextOneStarts)
{
    MakeRecords(100);
    FilterTo({"R3", "R4", "R40", "R41", "R42", "R77", "R99"});
    state.ActiveStock.Rows = 1;  // 3 cells a page
    for (int32_t start : {1, 2, 3}) {
        int32_t n = RecordBeforePage(state, *source, 1, start);
        for (int32_t p = 1; p <= 5; ++p) {
            EXPECT_EQ(n, RecordBeforePage(state, *source, p, start)) << start << " " << p;
            TComposeOptions options;
            options.StartLabel = start;
            ComposePageFrom(state, *source, surface, {0, 0, 850, 1100}, p, options, n);
        }
    }
    EXPECT_EQ(CountPages(state, *source, 1), 3);  // 7 matches, 3 a page
    EXPECT_EQ(CountPages(state, *source, 3), 3);  // 7 + 2
}

TEST_F(PageComposition, StockWithoutRowsOrColumnsHasOneCellAPage)
{
    MakeRecords(5);
    for (auto [rows, columns] : {std::pair{0.0, 3.0}, {10.0, 0.0}, {0.0, 0.0}}) {
        state.ActiveStock.Rows = rows;
        state.ActiveStock.Columns = columns;
        EXPECT_EQ(CountPages(state, *source, 1), 5) << rows << " x " << columns;
        const auto page3 = Compose(3);
        ASSERT_EQ(page3.size(), 1u);
        EXPECT_EQ(page3[0].texts, Full(2));
        EXPECT_EQ(page3[0].clip, (IntRect{19, 50, 281, 150}));
    }
}

TEST_F(PageComposition, ReadsOneRecordPerLabel)
{
    // A source that counts the reads of the one it wraps.
    class CountingSource : public RecordSource {
    public:
        explicit CountingSource(RecordSource& inner) : inner_(inner) {}
        int32_t RecordCount() const override { return inner_.RecordCount(); }
        const TDbLayout& Layout() const override { return inner_.Layout(); }
        bool Read(TRecordBuffer& b, int32_t& i, int step, bool f, const RecordFilter& m) override
        {
            reads.push_back(i);
            return inner_.Read(b, i, step, f, m);
        }
        std::vector<int32_t> reads;

    private:
        RecordSource& inner_;
    };
    MakeRecords(65);
    CountingSource counting(*source);
    ComposePage(state, counting, surface, {0, 0, 850, 1100}, 3, {});
    // Only the records there are: the 25 labels after them need no read.
    EXPECT_EQ(counting.reads, (std::vector<int32_t>{60, 61, 62, 63, 64}));
}

TEST_F(PageComposition, OutlinesFrameThePageAndEachCell)
{
    MakeRecords(3);
    TComposeOptions options;
    options.Outlines = true;
    options.ClipCells = false;
    Compose(1, options);
    EXPECT_TRUE(surface.Calls("SetClipRect").empty());
    const auto page = surface.Calls("Rectangle");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page[0], "Rectangle 0,0,850,1100");
    const auto frames = surface.Calls("RoundRect");
    ASSERT_EQ(frames.size(), 30u);
    // Corner curve 0.125 in at 100 pixels an inch: 12.5, to even 12.
    EXPECT_EQ(frames[0], "RoundRect 19,50,281,150,12,12");
    // The page face is white; the frames are hollow so the labels stay visible.
    const auto& log = surface.log;
    const auto first = std::find(log.begin(), log.end(), page[0]);
    ASSERT_NE(first, log.begin());
    EXPECT_EQ(*(first - 1), "SetPen 0,1,0");
    const auto frame = std::find(log.begin(), log.end(), frames[0]);
    EXPECT_EQ(*(frame - 1), "SetBrush 2,0,0");
}

TEST_F(PageComposition, ViewAndZoomAreRestored)
{
    MakeRecords(3);
    TLabelDocument& d = state.Document;
    d.Zoom = 2.0;
    ApplyZoom(d);
    const auto window = d.ViewWindow;
    const auto viewport = d.Viewport;
    Compose(1);
    EXPECT_EQ(d.ViewWindow, window);
    EXPECT_EQ(d.Viewport, viewport);
    EXPECT_EQ(d.Zoom, 2.0);
}

TEST_F(PageComposition, PagesBeyondTheLastShowEmptyLabels)
{
    MakeRecords(65);
    // Their labels number on as if the records went on: 180 labels came before.
    EXPECT_EQ(Texts(7), EmptyFrom(180, 30));
}

} // namespace
} // namespace tabulon::testing_print
