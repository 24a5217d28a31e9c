/*
 * Runs RunPrintJob against a RecordingPrinter and checks which pages come out, in what order,
 * where their cells land in device pixels and how a job ends. Each test fills the fixture's
 * records, shapes the request or the printer's metrics, runs the job and reads the call log and
 * the recorded pages. A sheet holds 30 labels, so the first label of a page tells which page it
 * is. The job also writes to the shared state, such as the page count, print offsets and page
 * size, so tests that run several cases set again what a former run may have changed.
 */
#include <gtest/gtest.h>

#include "core/print/paper_size.h"
#include "core/print/print_job.h"
#include "core/print/printer.h"
#include "support/fake_image_library.h"
#include "support/temp_dir.h"
#include "tests/core/print/page_fixture.h"
#include "tests/core/print/recording_printer.h"

namespace tabulon::testing_print {
namespace {

using PrintJob = PageFixture;

// Pages 1 and 2 in two copies make four printed pages. Progress counts those four, starting at 1,
// not the two distinct pages.
TEST_F(PrintJob, CopiesAreCollated)
{
    MakeRecords(65);
    RecordingPrinter printer;
    TPrintRequest request;
    request.FromPage = 1;
    request.ToPage = 2;
    request.Copies = 2;
    std::vector<std::pair<int64_t, int64_t>> progress;
    const TPrintResult r = RunPrintJob(state, *source, printer, request,
                                       [&](int64_t done, int64_t total) { progress.emplace_back(done, total); });
    EXPECT_EQ(r.Outcome, PrintOutcome::Printed);
    EXPECT_EQ(r.PagesPrinted, 4);
    // Pages 1, 2, 1, 2.
    EXPECT_EQ(printer.FirstLabels(), (std::vector<std::string>{Full(0), Full(30), Full(0), Full(30)}));
    EXPECT_EQ(printer.calls.front(), "BeginJob Tabulon");
    EXPECT_EQ(printer.calls.back(), "EndJob");
    // BeginJob and EndJob, plus BeginPage and EndPage for each of the four pages.
    EXPECT_EQ(printer.calls.size(), 2u + 2 * 4);
    EXPECT_EQ(progress, (std::vector<std::pair<int64_t, int64_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

// Starting at cell 5 leaves four cells free, so page 1 takes 30 - 4 = 26 records, page 2 starts at
// record 26 and page 3 at 26 + 30 = 56. The free cells are not among the drawn cells, so page 1
// still reports record 0 first.
TEST_F(PrintJob, WithoutARangeEveryPagePrintsOnce)
{
    MakeRecords(65);
    state.StartLabel = 5;
    RecordingPrinter printer;
    const TPrintResult r = RunPrintJob(state, *source, printer, {});
    EXPECT_EQ(r.PagesPrinted, 3);
    EXPECT_EQ(state.Document.PageCount, 3);
    EXPECT_EQ(printer.FirstLabels(), (std::vector<std::string>{Full(0), Full(26), Full(56)}));
}

// Starting at page 2 has to pass over 30 matching records, not 30 records of the file, and the
// second copy has to return to the same match.
TEST_F(PrintJob, RangeFromALaterPageStartsWithItsRecords)
{
    MakeRecords(100);
    std::vector<std::string> odd;
    for (int i = 1; i < 100; i += 2) odd.push_back("R" + std::to_string(i));
    FilterTo(odd);
    RecordingPrinter printer;
    TPrintRequest request;
    request.FromPage = 2;
    request.Copies = 2;
    RunPrintJob(state, *source, printer, request);
    // 50 matches, 2 pages; page 2 starts with the 31st match, 61.
    EXPECT_EQ(printer.FirstLabels(), (std::vector<std::string>{Full(61), Full(61)}));
}

// The ratios are the printable share of the paper: 8.0 / 8.5 = 16/17 across and 10.5 / 11 = 21/22
// down. With no margins given by the device, the unprinted rest is split evenly: (8.5 x 300 -
// 2400) / 2 = 75.
TEST_F(PrintJob, PageRectangleSurroundsThePrintableArea)
{
    MakeRecords(1);
    RecordingPrinter printer;
    // 8.0 x 10.5 inches printable on Letter at 300 dpi: a quarter inch (75 pixels) off
    // each edge, so the page runs from -75 to 2475 across and -75 to 3225 down.
    printer.metrics = {2400, 3150, 300, 300};
    RunPrintJob(state, *source, printer, {});
    EXPECT_EQ(state.PrintOffsetX, 75);
    EXPECT_EQ(state.PrintOffsetY, 75);
    EXPECT_DOUBLE_EQ(state.PrintRatioX, 16.0 / 17.0);
    EXPECT_DOUBLE_EQ(state.PrintRatioY, 21.0 / 22.0);
    // 0.188 in x 300 - 75 = -18.6; (0.188 + 2.625) x 300 - 75 = 768.9; 0.5 x 300 - 75 = 75.
    EXPECT_EQ(printer.FirstClip(0), (IntRect{-19, 75, 769, 375}));
}

// The custom size is given in tenths of a millimetre, so 2100 stands for 210 mm. The printable
// pixels match the whole paper, which leaves no offset to subtract: the cell starts at 0.188 x
// 100, rounded to 19, and the one inch rectangle ends at 119.
TEST_F(PrintJob, CustomPaperPrintsTheLayoutAtItsRealSize)
{
    MakeRecords(1);
    auto o = NewObject(okRectangle, 0, 0, 1000, 500, 0, 1);
    o->Rec.StyleIndex = 0;
    state.Document.Objects.Append(std::move(o));
    // Paper code 256 of 210 x 297 mm: 8.2677 x 11.6929 in; 827 x 1169 pixels at 100 dpi.
    const PageSizeInches a4 = PageSizeFromDeviceSettings(kPaperUserDefined, 1, 2100, 2970);
    state.PageWidth = a4.width;
    state.PageHeight = a4.height;
    // The page view is derived from the paper size, so it is reset once the new size is in the
    // state; otherwise the layout would still be scaled for the former paper.
    ResetPageView(state.Document, a4.width, a4.height);
    RecordingPrinter printer;
    printer.metrics = {827, 1169, 100, 100};
    RunPrintJob(state, *source, printer, {});
    EXPECT_EQ(printer.FirstClip(0), (IntRect{19, 50, 281, 150}));
    // One inch of layout is 100 pixels (1000 x 828 / 8267.7 = 100.15), half an inch 50.
    EXPECT_EQ(printer.pages[0].Calls("Rectangle").at(0), "Rectangle 19,50,119,100");
}

// The job compares the page's orientation with the device's printable area and swaps width and
// height when they disagree: 11 x 8.5 on an 850 x 1100 device becomes 8.5 x 11.
TEST_F(PrintJob, LandscapePaperAndTheOrientationCheck)
{
    MakeRecords(1);
    const PageSizeInches landscape = PageSizeFromDeviceSettings(1, kOrientationLandscape);
    const struct {
        PrinterDeviceMetrics metrics;
        double width, height;
        const char* why;
    } cases[] = {
        {{1100, 850, 100, 100}, 11.0, 8.5, "a landscape device keeps the landscape page"},
        {{850, 1100, 100, 100}, 8.5, 11.0, "a portrait device turns the page back"},
    };
    for (const auto& c : cases) {
        // Both the size and the view are set in each round, because the job may have turned the
        // page in the state.
        state.PageWidth = landscape.width;
        state.PageHeight = landscape.height;
        ResetPageView(state.Document, landscape.width, landscape.height);
        RecordingPrinter printer;
        printer.metrics = c.metrics;
        RunPrintJob(state, *source, printer, {});
        EXPECT_EQ(state.PageWidth, c.width) << c.why;
        EXPECT_EQ(state.PageHeight, c.height) << c.why;
        // The sheet's cells keep their places in inches from the page's corner.
        EXPECT_EQ(printer.FirstClip(0), (IntRect{19, 50, 281, 150})) << c.why;
    }
}

// A device without width or height gives NoPageSize; a range that runs backwards, starts at page 0
// or asks for no copies gives EmptyRange. Both are found before BeginJob, so the call log stays
// empty.
TEST_F(PrintJob, NothingIsPrintedWithoutAPageOrARange)
{
    MakeRecords(65);
    const struct {
        PrinterDeviceMetrics metrics;
        TPrintRequest request;
        PrintOutcome outcome;
    } cases[] = {
        {{0, 1100, 100, 100}, {}, PrintOutcome::NoPageSize},
        {{850, 0, 100, 100}, {}, PrintOutcome::NoPageSize},
        {{850, 1100, 100, 100}, {.FromPage = 3, .ToPage = 2}, PrintOutcome::EmptyRange},
        {{850, 1100, 100, 100}, {.FromPage = 0, .ToPage = 2}, PrintOutcome::EmptyRange},
        {{850, 1100, 100, 100}, {.FromPage = 1, .ToPage = 2, .Copies = 0}, PrintOutcome::EmptyRange},
    };
    for (const auto& c : cases) {
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index.
        SCOPED_TRACE("row " + std::to_string(&c - cases));
        RecordingPrinter printer;
        printer.metrics = c.metrics;
        EXPECT_EQ(RunPrintJob(state, *source, printer, c.request).Outcome, c.outcome);
        EXPECT_TRUE(printer.calls.empty());
    }
}

// Page 2 fails in EndPage and is not counted, which leaves one page printed. The job must close
// with AbortJob and not EndJob, and the printer's error text is passed on in the result.
TEST_F(PrintJob, APrinterFailureAbandonsTheJob)
{
    MakeRecords(65);
    RecordingPrinter printer;
    printer.failEndPage = 2;
    const TPrintResult r = RunPrintJob(state, *source, printer, {});
    EXPECT_EQ(r.Outcome, PrintOutcome::PrinterFailed);
    EXPECT_EQ(r.PagesPrinted, 1);
    EXPECT_EQ(r.Error, "out of paper");
    EXPECT_EQ(printer.calls.back(), "AbortJob");
    EXPECT_EQ(std::count(printer.calls.begin(), printer.calls.end(), "EndJob"), 0);
}

// The picture is drawn for every label but opened once, because the job keeps the decoded picture
// while it runs. It lets go of it at the end, so a second job opens the file again and the count
// rises to 2.
TEST_F(PrintJob, AClipArtPictureIsDecodedOncePerJob)
{
    fixtures::TempDir pictures;
    const std::string logo = pictures.File("logo.pcx");
    fixtures::WriteBytes(logo, {1, 2, 3});
    fixtures::FakeImageLibrary library;
    library.pictures[logo] = {0, {40, 20}};
    state.Pictures.Installed = &library;
    // The block holds the picture's path as bytes closed by a zero; the same path is the key under
    // which the fake library finds the picture.
    std::vector<uint8_t> block(logo.begin(), logo.end());
    block.push_back(0);
    AddBlock(okClipArt, {1000, 100, 1500, 300}, block);
    MakeRecords(65);

    RecordingPrinter printer;
    EXPECT_EQ(RunPrintJob(state, *source, printer, {}).PagesPrinted, 3);
    size_t drawn = 0;
    for (const auto& page : printer.pages) drawn += page.Calls("DrawRaster").size();
    EXPECT_GE(drawn, 65u);  // on every label
    EXPECT_EQ(library.Opens(), 1u);
    EXPECT_EQ(state.Pictures.Loaded, nullptr) << "nothing kept after the job";

    RecordingPrinter again;
    RunPrintJob(state, *source, again, {});
    EXPECT_EQ(library.Opens(), 2u);
}

} // namespace
} // namespace tabulon::testing_print

namespace tabulon::testing_print {
namespace {

// The 31 records spill one label onto a second page, which shows that the offset applies beyond
// the first. The offset is added before rounding: -18.6 + 300 = 281.4 gives 281. Where the device
// states its margins, they replace the even split: 0.188 x 300 - 30 = 26.4 gives 26, and 0.5 x 300
// - 60 = 90.
TEST_F(PrintJob, TheOffsetMovesEveryPageAndAKnownMarginPlacesIt)
{
    MakeRecords(31);
    const struct {
        PrinterDeviceMetrics metrics;
        double offsetXMm, offsetYMm;
        IntRect firstClip;
        const char* why;
    } cases[] = {
        // 300 dpi, 0.25 in off each edge: the cell of 0.188 .. 2.813 x 0.5 .. 1.5 in.
        {{2400, 3150, 300, 300}, 0, 0, {-19, 75, 769, 375}, "equal margins, no offset"},
        // 25.4 mm is one inch: 300 pixels right, 150 down.
        {{2400, 3150, 300, 300}, 25.4, 12.7, {281, 225, 1069, 525}, "offset"},
        {{2400, 3150, 300, 300}, -25.4, 0, {-319, 75, 469, 375}, "offset to the left"},
        // A device whose printable area starts 30 pixels in and 60 down: its margins are not
        // taken to be equal.
        {{2400, 3150, 300, 300, 30, 60}, 0, 0, {26, 90, 814, 390}, "margins the device knows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RecordingPrinter printer;
        printer.metrics = c.metrics;
        TPrintRequest request;
        request.OffsetXMm = c.offsetXMm;
        request.OffsetYMm = c.offsetYMm;
        RunPrintJob(state, *source, printer, request);
        ASSERT_EQ(printer.pages.size(), 2u);
        EXPECT_EQ(printer.FirstClip(0), c.firstClip);
        EXPECT_EQ(printer.FirstClip(1), c.firstClip);
    }
}

// The callback says yes on its third call. The expected log holds only if the job asks once for
// each page and does so before BeginPage, so that no page is left open when the job is abandoned.
TEST_F(PrintJob, CancellingAbandonsTheJobSoNothingReachesThePrinter)
{
    MakeRecords(65);
    RecordingPrinter printer;
    TPrintRequest request;
    int asked = 0;
    request.Cancelled = [&] { return ++asked > 2; };
    const TPrintResult r = RunPrintJob(state, *source, printer, request);
    EXPECT_EQ(r.Outcome, PrintOutcome::Cancelled);
    EXPECT_EQ(r.PagesPrinted, 2);
    // Ending the job would hand the two pages to the printer: it is abandoned instead.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginJob Tabulon", "BeginPage", "EndPage",
                                                       "BeginPage", "EndPage", "AbortJob"}));
}

// Collated copies repeat the whole run of three pages; uncollated ones repeat each page before
// going on to the next.
TEST_F(PrintJob, CopiesFollowTheCollateChoice)
{
    MakeRecords(65);
    const struct {
        bool collate;
        std::vector<std::string> firstLabels;
    } cases[] = {
        {true, {Full(0), Full(30), Full(60), Full(0), Full(30), Full(60)}},
        {false, {Full(0), Full(0), Full(30), Full(30), Full(60), Full(60)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collate ? "collated" : "uncollated");
        RecordingPrinter printer;
        TPrintRequest request;
        request.Copies = 2;
        request.Collate = c.collate;
        const TPrintResult r = RunPrintJob(state, *source, printer, request);
        EXPECT_EQ(r.PagesPrinted, 6);
        EXPECT_EQ(printer.FirstLabels(), c.firstLabels);
    }
}

// The range or the spans pick the pages first, parity then filters them by page number, and the
// reversal comes last. Spans {2, 4} and {3, 9} of five pages merge into 2, 3, 4, 5, and odd pages
// of 2 to 4 leave page 3, not the first and third of the range.
TEST_F(PrintJob, PageSetsParityAndReverseOrderChooseThePages)
{
    // 5 pages of 30 labels; each page's first label tells which page it is.
    MakeRecords(150);
    // Turns a page number into the texts of its first label: page 4 starts with record (4 - 1) x
    // 30 = 90.
    const auto page = [](int p) { return Full((p - 1) * 30); };
    const struct {
        std::optional<int32_t> from, to;
        std::vector<TPageSpan> spans;
        PageParity parity;
        bool reverse;
        std::vector<int> pages;
        const char* why;
    } cases[] = {
        {{}, {}, {{1, 1}, {3, 3}}, PageParity::All, false, {1, 3}, "pages 1,3"},
        {{}, {}, {{4, 5}, {1, 2}}, PageParity::All, false, {1, 2, 4, 5}, "spans in rising order"},
        {{}, {}, {{2, 4}, {3, 9}}, PageParity::All, false, {2, 3, 4, 5}, "each page once, none past the last"},
        {{}, {}, {}, PageParity::Odd, false, {1, 3, 5}, "odd pages"},
        {{}, {}, {}, PageParity::Even, true, {4, 2}, "even pages, last first"},
        {2, 4, {}, PageParity::Odd, false, {3}, "odd pages of a range are odd by their number"},
        {2, 4, {}, PageParity::All, true, {4, 3, 2}, "a range, last first"},
        {{}, {}, {{1, 2}, {5, 5}}, PageParity::Even, true, {2}, "even pages of a page set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RecordingPrinter printer;
        TPrintRequest request;
        request.FromPage = c.from;
        request.ToPage = c.to;
        request.Spans = c.spans;
        request.Parity = c.parity;
        request.Reverse = c.reverse;
        RunPrintJob(state, *source, printer, request);
        std::vector<std::string> want;
        for (const int p : c.pages) want.push_back(page(p));
        EXPECT_EQ(printer.FirstLabels(), want);
    }
}

// Printing backwards makes the job return to earlier matches after later ones, so each page has to
// find its own starting record in the filtered set and cannot simply read on from the page before.
TEST_F(PrintJob, AFilteredJobPrintsPagesOutOfOrderWithTheirOwnRecords)
{
    MakeRecords(100);
    std::vector<std::string> odd;
    for (int i = 1; i < 100; i += 2) odd.push_back("R" + std::to_string(i));
    FilterTo(odd);
    RecordingPrinter printer;
    TPrintRequest request;
    request.Reverse = true;
    request.Copies = 2;
    request.Collate = false;
    RunPrintJob(state, *source, printer, request);
    // 50 matches on two pages; page 2 starts with the 31st, 61, page 1 with the first, 1.
    EXPECT_EQ(printer.FirstLabels(), (std::vector<std::string>{Full(61), Full(61), Full(1), Full(1)}));
}

// With a single page, neither the even pages nor the span 2 to 3 leave anything to print. That
// counts as an empty range, and the printer is not called.
TEST_F(PrintJob, AChoiceWithoutPagesPrintsNothing)
{
    MakeRecords(10);  // one page
    const struct {
        std::vector<TPageSpan> spans;
        PageParity parity;
    } cases[] = {
        {{}, PageParity::Even},
        {{{2, 3}}, PageParity::All},
    };
    for (const auto& c : cases) {
        RecordingPrinter printer;
        TPrintRequest request;
        request.Spans = c.spans;
        request.Parity = c.parity;
        EXPECT_EQ(RunPrintJob(state, *source, printer, request).Outcome, PrintOutcome::EmptyRange);
        EXPECT_TRUE(printer.calls.empty());
    }
}

} // namespace
} // namespace tabulon::testing_print
