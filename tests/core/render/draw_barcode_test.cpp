/*
 * Draws bar code objects onto a recording surface and compares the logged calls with pixels worked
 * out by hand. BarCode packs parameters into a label object, Draw renders it in print mode on a
 * fresh surface, and Rectangles turns the logged text back into numbers. The document must be
 * mapped before drawing, because the expected figures rest on its pixels per world unit. The cases
 * cover bar counts, rounding, zoom, the readable text and the box shown for an unknown symbology.
 */
#include <algorithm>
#include "core/render/draw_barcode.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/render/style_drawing.h"
#include "tests/core/barcode/barcode_test_support.h"
#include "tests/support/recording_surface.h"

namespace tabulon {
namespace {

using testing::MapFourPixelsPerUnit;
using testing::MapScreen;
using testing::Params;

// The symbology is written to the record, apart from the parameter block, so a test can pair
// ordinary parameters with a number they were not made for. With the default bounds the bars start
// at x1 = 100 and stand on y1 = 1000, and the text hangs down to y2 = 1100.
std::unique_ptr<TLabelObject> BarCode(const TBarCodeParams& p, TSymbology symbology,
                                      RealRect bounds = {100, 1000, 300, 1100})
{
    auto o = NewObject(okBarCode, bounds.x1, bounds.y1, bounds.x2, bounds.y2,
                       kBarCodeBlockSize, 1);
    // assign replaces whatever data the new object held, so its length is exactly that of the
    // written block.
    const auto bytes = WriteBarCodeParams(p);
    o->Data.assign(bytes.begin(), bytes.end());
    o->Rec.Symbology = symbology;
    return o;
}

// Relies on the trailing space in the prefix: it keeps the "Rectangles 30" line, which announces
// the whole figure, from being parsed as a bar. The order of the log is kept, so index 0 is the
// first bar drawn.
std::vector<IntRect> Rectangles(const RecordingSurface& s)
{
    std::vector<IntRect> out;
    for (const auto& line : s.Calls("Rectangle ")) {
        IntRect r;
        std::sscanf(line.c_str(), "Rectangle %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom);
        out.push_back(r);
    }
    return out;
}

// When log is given it receives a copy of the whole surface, so the caller can also check the pen,
// text colour and background mode left behind.
std::vector<IntRect> Draw(const TLabelDocument& d, const TBarCodeParams& p, TSymbology symbology,
                          RecordingSurface* log = nullptr)
{
    RecordingSurface s;
    // The temporary object lives until the end of this full expression, so the reference stays
    // valid throughout the call.
    DrawBarCode(s, d, *BarCode(p, symbology), StartupStyle(), kModePrint);
    if (log) *log = s;
    return Rectangles(s);
}

TEST(DrawBarCode, EmptyDataDrawsNothing)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    for (TSymbology sym : {kSymCode39, kSymUpcA, kSymInterleaved2of5, kSymPostnet}) {
        RecordingSurface s;
        DrawBarCode(s, d, *BarCode(Params("", sym), sym), StartupStyle(), kModePrint);
        // The log holds pen and brush calls as well as shapes, so an empty one means drawing
        // stopped before anything was selected.
        EXPECT_TRUE(s.log.empty()) << "symbology " << int(sym);
    }
}

TEST(DrawBarCode, OneBlackRectanglePerBarInOneCall)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    // Check digits are part of the counts. Eleven UPC digits become 12, giving 6 + 12 x 2 = 30
    // bars; "12345" becomes six digits for interleaved 2 of 5, giving 2 + 3 x 5 + 2 = 19.
    struct Row { const char* data; TSymbology sym; size_t bars; const char* source; } rows[] = {
        {"ABC", kSymCode39, 30, "*ABCX*: five bars a character"},
        {"03600029145", kSymUpcA, 30, "6 guard bars, 2 a digit"},
        {"12345", kSymInterleaved2of5, 19, "start 2, three pairs of 5, stop 2"},
        {"12345", kSymPostnet, 32, "1 + 25 + 5 + 1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        RecordingSurface s;
        const auto rects = Draw(d, Params(r.data, r.sym), r.sym, &s);
        EXPECT_EQ(rects.size(), r.bars) << r.source;
        // Stops the test before the two fixed indices below could read past a short log.
        ASSERT_GE(s.log.size(), 2u);
        EXPECT_EQ(s.log[0], "SetPen 0,1,0") << "stock black pen";
        EXPECT_EQ(s.log[1], "SetBrush 0,0,0") << "stock black brush";
        EXPECT_EQ(s.pen, kBlackPen);
        // The symbol as one figure, so a surface fills all its bars at once.
        EXPECT_EQ(s.Calls("Rectangles "), std::vector<std::string>{"Rectangles " + std::to_string(r.bars)})
            << r.source;
    }
}

TEST(DrawBarCode, Code39BarsAtHandCalculatedPixels)
{
    // "A" is wnnnnwnnw: at 4 pixels per world unit narrow 75, wide 168, height 2000; the
    // bars stand on y1 = 1000 (pixel 4000) and start at x1 = 100 (pixel 400).
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    TBarCodeParams p = Params("A");
    // With check digit, start/stop characters and text switched off, only the five bars of "A"
    // remain.
    p.CheckDigit = 0;
    p.StartStop = 0;
    p.PrintDigits = 0;
    // Bars and spaces alternate from 400: 400 + 168 = 568, a narrow space to 643, 643 + 75 = 718,
    // and so on. The one wide space runs from 868 to 868 + 168 = 1036. The top is 4000 - 2000, as
    // y grows downwards.
    const std::vector<IntRect> expected = {
        {400, 2000, 568, 4000}, {643, 2000, 718, 4000}, {793, 2000, 868, 4000},
        {1036, 2000, 1111, 4000}, {1186, 2000, 1354, 4000}};
    EXPECT_EQ(Draw(d, p, kSymCode39), expected);
}

TEST(DrawBarCode, PositionsAccumulateInWorldUnitsAndEachCornerRoundsAlone)
{
    // At 96 dpi a world unit is 0.096 pixels. "A" from x = 0: edges at 0, 42 | 60.75, 79.5 |
    // 98.25, 117 | 159, 177.75 | 196.5, 238.5 -> pixels 0, 4 | 6, 8 | 9, 11 | 15, 17 | 19, 23;
    // y 1000 -> 96, 500 -> 48. Rounding each width first would put the third bar at 10.
    TLabelDocument d;
    MapScreen(d);
    TBarCodeParams p = Params("A");
    p.CheckDigit = 0;
    p.StartStop = 0;
    p.PrintDigits = 0;
    RecordingSurface s;
    // Calls DrawBarCode directly because the Draw helper fixes print mode and the default bounds;
    // x1 = 0 makes every edge a plain running sum.
    DrawBarCode(s, d, *BarCode(p, kSymCode39, {0, 1000, 200, 1100}), StartupStyle(), kModeCanvas);
    const std::vector<IntRect> expected = {
        {0, 48, 4, 96}, {6, 48, 8, 96}, {9, 48, 11, 96}, {15, 48, 17, 96}, {19, 48, 23, 96}};
    EXPECT_EQ(Rectangles(s), expected);
}

// Guard bars span 1900 to 4100 while digit bars span 2000 to 4000, so the guards stand out by 25
// units x 4 = 100 pixels at both ends.
TEST(DrawBarCode, UpcAGuardBarsReachBelowTheLine)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    const auto rects = Draw(d, Params("03600029145", kSymUpcA), kSymUpcA);
    // Must stop the test on a wrong count, since index 29 is read below.
    ASSERT_EQ(rects.size(), 30u);
    // Start guard: bar at module 0 and 2; 13 units = 52 pixels; y1 + 25 and y1 - 525.
    EXPECT_EQ(rects[0], (IntRect{400, 1900, 452, 4100}));
    // Module 2 starts at 400 + 2 x 52 = 504, and the bar is one module wide.
    EXPECT_EQ(rects[1], (IntRect{504, 1900, 556, 4100}));
    // The first digit bar: 0 is space 3, bar 2 after the guard's 3 modules.
    EXPECT_EQ(rects[2], (IntRect{400 + 6 * 52, 2000, 400 + 8 * 52, 4000}));
    // End guard's last bar ends at module 95.
    EXPECT_EQ(rects[29].right, 400 + 95 * 52);
}

TEST(DrawBarCode, ZoomIsAppliedOnceByTheMapping)
{
    // At 200 % the canvas maps a world unit to 8 pixels instead of 4; the bars are world
    // units, so every edge, the reference corner included, lands at twice its pixel.
    for (TSymbology sym : {kSymCode39, kSymUpcA, kSymInterleaved2of5, kSymPostnet}) {
        // UPC-A gets its own 11-digit data; the other symbologies share the five digits.
        const TBarCodeParams p = Params(sym == kSymUpcA ? "03600029145" : "12345", sym);
        TLabelDocument actual, zoomed;
        MapFourPixelsPerUnit(actual);
        MapFourPixelsPerUnit(zoomed);
        ZoomBy(zoomed, 2.0, 0.25, 4.0);
        const auto one = Draw(actual, p, sym);
        const auto two = Draw(zoomed, p, sym);
        ASSERT_EQ(one.size(), two.size());
        for (size_t i = 0; i < one.size(); ++i) {
            // Doubling can be compared exactly because the edges need no rounding: a Code 39
            // narrow bar of 18.75 units is 75 pixels at 4 per unit and 150 at 8.
            EXPECT_EQ(two[i], (IntRect{2 * one[i].left, 2 * one[i].top, 2 * one[i].right,
                                       2 * one[i].bottom}))
                << "symbology " << int(sym) << " bar " << i;
        }
    }
}

TEST(DrawBarCode, TextHangsFromTheBottomLeftWhenPrintDigitsIsExactlyOne)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    // The shown text differs by symbology: Code 39 keeps lower case and adds its check character
    // and asterisks, UPC-A is grouped 1-5-5-1 with its check digit, interleaved 2 of 5 appends the
    // 7, and Postnet leaves its check digit out. A null shown means no text at all, which holds
    // for 2 as well as 0, so the setting is not a plain true/false.
    struct Row {
        const char* data;
        TSymbology sym;
        uint16_t printDigits;
        const char* shown;
    } rows[] = {
        {"ABC", kSymCode39, 1, "*ABCX*"},
        {"abc", kSymCode39, 1, "*abcX*"},
        {"03600029145", kSymUpcA, 1, "0 36000 29145 2"},
        {"12345", kSymInterleaved2of5, 1, "123457"},
        {"12345", kSymPostnet, 1, "12345"},
        {"ABC", kSymCode39, 0, nullptr},
        {"ABC", kSymCode39, 2, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.data) + " printDigits " + std::to_string(r.printDigits));
        TBarCodeParams p = Params(r.data, r.sym);
        p.PrintDigits = r.printDigits;
        RecordingSurface s;
        Draw(d, p, r.sym, &s);
        const auto texts = s.Calls("DrawText ");
        if (!r.shown) {
            EXPECT_TRUE(texts.empty()) << r.data << " print digits " << r.printDigits;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << r.data;
        IntRect box;
        unsigned flags = 0;
        char shown[64] = {};
        // The %63[^\n] part reads on through spaces, which keeps "0 36000 29145 2" whole, and
        // leaves one byte of the 64 for the terminator.
        std::sscanf(texts[0].c_str(), "DrawText %d,%d,%d,%d,%u %63[^\n]", &box.left, &box.top,
                    &box.right, &box.bottom, &flags, shown);
        EXPECT_STREQ(shown, r.shown);
        // Only the left and bottom edges are fixed by the object; the other two are left unchecked
        // because they follow the size of the text.
        EXPECT_EQ(box.left, 400) << "x1 = 100";
        EXPECT_EQ(box.bottom, 4400) << "y2 = 1100";
        EXPECT_TRUE(flags & kDtCenter);
        EXPECT_EQ(s.bkMode, BackgroundMode::Transparent);
        EXPECT_EQ(s.textColor, StartupStyle().TextColor);
    }
}

// A number no symbology has (a layout from a newer version) draws a crossed box in the
// object's bounds with its caption, never bars.
TEST(DrawBarCode, UnknownSymbologyDrawsACrossedBox)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    RecordingSurface s;
    DrawBarCode(s, d, *BarCode(Params("ABC"), TSymbology(200)), StartupStyle(), kModePrint);
    const auto frames = Rectangles(s);
    // A single rectangle is the frame itself: 100 to 300 and 1000 to 1100 in world units, times 4.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].left, 400);
    EXPECT_EQ(frames[0].top, 4000);
    EXPECT_EQ(frames[0].right, 1200);
    EXPECT_EQ(frames[0].bottom, 4400);
    const auto count = [&](const std::string& prefix) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        return std::count_if(s.log.begin(), s.log.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    // One line for each diagonal of the cross.
    EXPECT_EQ(count("LineTo"), 2);
    EXPECT_GE(std::count_if(s.log.begin(), s.log.end(),
                            [](const std::string& l) {
                                return l.find("unknown bar code") != std::string::npos;
                            }),
              1);
}

} // namespace
} // namespace tabulon
