// The metafile player's bitmap records on the recording surface.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/picture/wmf_player.h"
#include "support/recording_surface.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using wmf_test::Dib24;
using wmf_test::High;
using wmf_test::Low;
using wmf_test::WmfBuilder;

// Colours as 0xRRGGBB, the order of an ARGB pixel without its alpha. Brush records hold a
// COLORREF, with red in the lowest byte, so these values do not fit there.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;
// Ternary raster operations as the records carry them.
constexpr uint32_t kSrcCopy = 0x00CC0020, kNotSrcCopy = 0x00330008, kSrcAnd = 0x008800C6,
                   kSrcPaint = 0x00EE0086, kPatCopy = 0x00F00021, kBlackness = 0x00000042,
                   kDstInvert = 0x00550009, kNop = 0x00AA0029;

// Red, green over blue, white.
const std::vector<uint8_t> kQuad = Dib24({{kRed, kGreen}, {kBlue, kWhite}});

// One letter per pixel, so that an expected picture can be written as rows of text. A pixel with
// alpha 0 is a dot whatever its colour; a colour without a letter is '?', which no expected
// picture contains.
std::vector<std::string> Letters(const TRasterImage& image)
{
    std::vector<std::string> rows;
    for (int32_t y = 0; y < image.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t px = image.At(x, y);
            if (AlphaOf(px) == 0) {
                row += '.';
                continue;
            }
            switch (px & 0xFFFFFF) {
            case kRed: row += 'r'; break;
            case kGreen: row += 'g'; break;
            case kBlue: row += 'b'; break;
            case kWhite: row += 'w'; break;
            case kBlack: row += 'k'; break;
            case 0x00FFFF: row += 'c'; break;
            case 0xFF00FF: row += 'm'; break;
            case 0xFFFF00: row += 'y'; break;
            default: row += '?'; break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<uint16_t> Words(std::initializer_list<int> values)
{
    std::vector<uint16_t> w;
    for (int v : values) w.push_back(uint16_t(v));
    return w;
}

// StretchDIB: operation, colour use, source height, width, y, x, destination height, width, y, x.
WmfBuilder StretchDib(uint32_t rop, std::initializer_list<int> source, std::initializer_list<int> dest,
                      const std::vector<uint8_t>& dib = kQuad)
{
    // The operation goes in as two words, low half first; the 0 after them is the colour use.
    std::vector<uint16_t> w = {Low(rop), High(rop), 0};
    for (int v : source) w.push_back(uint16_t(v));
    // Negative sizes keep their 16-bit pattern: -40 is stored as 0xFFD8.
    for (int v : dest) w.push_back(uint16_t(v));
    WmfBuilder b;
    b.Record(0x0F43, w, dib);
    return b;
}

// The surface is kept with the result so that a test can read its log and rasters after playing.
struct Played {
    bool ok;
    RecordingSurface surface;
};

Played Play(const WmfBuilder& b, const WindowMapping& start = WindowMapping{})
{
    Played p;
    p.ok = PlayWmf(p.surface, b.Bytes(), start);
    return p;
}

TEST(WmfBitmapRecords, StretchDibDrawsTheSourceRectangleIntoTheDestination)
{
    struct Case {
        const char* what;
        std::initializer_list<int> source;  // height, width, y (from the bottom), x
        std::initializer_list<int> dest;    // height, width, y, x
        const char* drawn;
        std::vector<std::string> picture;
    };
    // DrawRaster logs the raster's width and height, then left, top, right and bottom: x 10 + 40 =
    // 50, y 20 + 30 = 50. In the half-outside case the source covers columns 1 and 2 and only
    // column 1 exists, so half of the 40 is drawn, 10 to 30. A mirrored destination keeps its
    // turned edges in the call, here 50 to 10, and the raster itself is turned.
    const Case cases[] = {
        {"the whole picture", {2, 2, 0, 0}, {30, 40, 20, 10}, "DrawRaster 2,2,10,20,50,50", {"rg", "bw"}},
        {"the lower right pixel", {1, 1, 0, 1}, {30, 40, 20, 10}, "DrawRaster 1,1,10,20,50,50", {"w"}},
        {"the upper left pixel", {1, 1, 1, 0}, {30, 40, 20, 10}, "DrawRaster 1,1,10,20,50,50", {"r"}},
        {"a source half outside: only the part inside, into its part", {2, 2, 0, 1}, {30, 40, 20, 10},
         "DrawRaster 1,2,10,20,30,50", {"g", "w"}},
        {"a destination running leftwards shows the picture mirrored", {2, 2, 0, 0}, {30, -40, 20, 50},
         "DrawRaster 2,2,50,20,10,50", {"gr", "wb"}},
        {"and upwards", {2, 2, 0, 0}, {-30, 40, 50, 10}, "DrawRaster 2,2,10,50,50,20", {"bw", "rg"}},
    };
    for (const auto& c : cases) {
        const Played p = Play(StretchDib(kSrcCopy, c.source, c.dest));
        ASSERT_EQ(p.surface.rasters.size(), 1u) << c.what;
        EXPECT_EQ(p.surface.Calls("DrawRaster"), std::vector<std::string>{c.drawn}) << c.what;
        EXPECT_EQ(Letters(p.surface.rasters[0]), c.picture) << c.what;
    }
    // a source entirely outside, an empty one
    EXPECT_TRUE(Play(StretchDib(kSrcCopy, {2, 2, 0, 5}, {30, 40, 20, 10})).surface.rasters.empty());
    // A source height of 0 leaves nothing to draw.
    EXPECT_TRUE(Play(StretchDib(kSrcCopy, {0, 2, 0, 0}, {30, 40, 20, 10})).surface.rasters.empty());
}

TEST(WmfBitmapRecords, MirroringFollowsTheMappingToo)
{
    // A window whose y axis points up turns a downward destination upwards on the device.
    WindowMapping start;
    // Scaling by 100 / -100 changes the sign of y, so the 30 units down run up on the device and
    // the rows come out swapped.
    start.windowExt = {100, -100};
    start.viewportExt = {100, 100};
    const Played p = Play(StretchDib(kSrcCopy, {2, 2, 0, 0}, {30, 40, 20, 10}), start);
    ASSERT_EQ(p.surface.rasters.size(), 1u);
    EXPECT_EQ(Letters(p.surface.rasters[0]), (std::vector<std::string>{"bw", "rg"}));
}

TEST(WmfBitmapRecords, RasterOperationsOnWhitePaper)
{
    const std::vector<uint8_t> withBlack = Dib24({{kRed, kBlack}, {kWhite, kBlue}});
    struct Case {
        const char* what;
        uint32_t rop;
        std::vector<std::string> picture;  // empty: nothing drawn
        std::vector<std::string> calls;    // other than DrawRaster
    };
    // Inverting turns red to cyan, black to white, white to black and blue to yellow. White ANDed
    // with the paper and black ORed with it change nothing, so those pixels become transparent.
    // Operations without a source draw no raster even though the record holds a bitmap; 16777215
    // is 0xFFFFFF, the white brush in force when the records select none.
    const Case cases[] = {
        {"copy", kSrcCopy, {"rk", "wb"}, {}},
        {"inverted copy", kNotSrcCopy, {"cw", "ky"}, {}},
        {"AND leaves white out", kSrcAnd, {"rk", ".b"}, {}},
        {"OR leaves black out", kSrcPaint, {"r.", "wb"}, {}},
        {"no operation", kNop, {}, {}},
        {"black without a source", kBlackness, {}, {"FillRect 10,20,50,50,0"}},
        {"the brush without a source", kPatCopy, {}, {"FillRect 10,20,50,50,16777215"}},
        {"inverted destination", kDstInvert, {}, {"InvertRect 10,20,50,50"}},
    };
    for (const auto& c : cases) {
        const Played p = Play(StretchDib(c.rop, {2, 2, 0, 0}, {30, 40, 20, 10}, withBlack));
        if (c.picture.empty()) {
            EXPECT_TRUE(p.surface.rasters.empty()) << c.what;
        } else {
            ASSERT_EQ(p.surface.rasters.size(), 1u) << c.what;
            EXPECT_EQ(Letters(p.surface.rasters[0]), c.picture) << c.what;
        }
        // Fills come first, then inversions, whatever their order in the log; no case expects
        // both.
        std::vector<std::string> others = p.surface.Calls("FillRect");
        for (const auto& l : p.surface.Calls("InvertRect")) others.push_back(l);
        EXPECT_EQ(others, c.calls) << c.what;
    }
}

TEST(WmfBitmapRecords, TheOtherBitmapRecords)
{
    struct Case {
        const char* what;
        uint16_t function;
        std::vector<uint16_t> params;
        bool withDib;
        std::vector<std::string> calls;
    };
    // Blue is the highest byte there; the brush fills below show it as 16711680.
    const uint32_t blue = 0xFF0000;  // as a COLORREF
    // DIBBitBlt with a bitmap draws height 2, width 1 at y 20, x 10, so the right edge is 10 + 1 =
    // 11 and the bottom 20 + 2 = 22. In the two DIB records without a bitmap a reserved word
    // stands before the destination height; reading it as the height would shift the values after
    // it.
    const Case cases[] = {
        {"DIBStretchBlt: operation, source height, width, y, x, destination height, width, y, x", 0x0B41,
         Words({Low(kSrcCopy), High(kSrcCopy), 1, 2, 1, 0, 30, 40, 20, 10}), true, {"DrawRaster 2,1,10,20,50,50"}},
        {"DIBStretchBlt without a bitmap has a reserved word", 0x0B41,
         Words({Low(kPatCopy), High(kPatCopy), 2, 2, 0, 0, 0, 30, 40, 20, 10}), false,
         {"FillRect 10,20,50,50,16711680"}},
        {"DIBBitBlt: operation, source y, x, height, width, destination y, x", 0x0940,
         Words({Low(kSrcCopy), High(kSrcCopy), 0, 1, 2, 1, 20, 10}), true, {"DrawRaster 1,2,10,20,11,22"}},
        {"DIBBitBlt without a bitmap", 0x0940, Words({Low(kBlackness), High(kBlackness), 0, 0, 0, 5, 6, 20, 10}),
         false, {"FillRect 10,20,16,25,0"}},
        {"PatBlt: operation, height, width, y, x", 0x061D, Words({Low(kPatCopy), High(kPatCopy), 5, 6, 20, 10}),
         false, {"FillRect 10,20,16,25,16711680"}},
    };
    for (const auto& c : cases) {
        WmfBuilder b;
        // 0x02FC makes the brush, which becomes object 0, and 0x012D selects object 0. Without
        // them the brush fills would come out white.
        b.Record(0x02FC, {0, Low(blue), High(blue), 0}).Record(0x012D, {0});  // a blue brush
        if (c.withDib) b.Record(c.function, c.params, kQuad);
        else b.Record(c.function, c.params);
        const Played p = Play(b);
        std::vector<std::string> calls;
        for (const auto& l : p.surface.log) {
            if (l.starts_with("DrawRaster") || l.starts_with("FillRect")) calls.push_back(l);
        }
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

TEST(WmfBitmapRecords, SetDibitsToDeviceIsNotStretched)
{
    // colour use, rows held, first row held, source y, x, height, width, destination y, x
    WindowMapping start;
    // Position scales but size does not: the two-pixel picture covers one logical unit, 4 to 5 and
    // 6 to 7, where a stretched one would reach 6 and 8.
    start.windowExt = {10, 10};
    start.viewportExt = {20, 20};  // twice the size on the device
    WmfBuilder whole;
    whole.Record(0x0D33, Words({0, 2, 0, 0, 0, 2, 2, 6, 4}), kQuad);
    const Played p = Play(whole, start);
    // two device pixels each way: one logical unit
    EXPECT_EQ(p.surface.Calls("DrawRaster"), std::vector<std::string>{"DrawRaster 2,2,4,6,5,7"});
    ASSERT_EQ(p.surface.rasters.size(), 1u);
    EXPECT_EQ(Letters(p.surface.rasters[0]), (std::vector<std::string>{"rg", "bw"}));

    // A band: the record holds the upper row only (row 1 from the bottom) of a two-row picture.
    WmfBuilder band;
    // Source y 1 counts in the whole picture; less the first row held, 1, it is row 0 of the data.
    // Taken as an index into the data it would lie outside.
    band.Record(0x0D33, Words({0, 1, 1, 1, 0, 1, 2, 0, 0}), Dib24({{kRed, kGreen}}, 2));
    const Played b = Play(band);
    ASSERT_EQ(b.surface.rasters.size(), 1u);
    EXPECT_EQ(Letters(b.surface.rasters[0]), (std::vector<std::string>{"rg"}));
}

TEST(WmfBitmapRecords, PatternBrushesAreTheirAverageColour)
{
    // DIBCreatePatternBrush: style (5, a DIB pattern), colour use, the bitmap
    WmfBuilder b;
    // The mean of 255 and 0 is 127.5, rounded up to 128, for red and blue.
    b.Record(0x0142, {5, 0}, Dib24({{kRed}, {kBlue}})).Record(0x012D, {0});
    // This brush still has to take slot 1, since the next record selects object 1.
    b.Record(0x0142, {5, 0}, std::vector<uint8_t>{1, 2, 3}).Record(0x012D, {1});  // not a bitmap: grey
    const Played p = Play(b);
    const std::vector<std::string> brushes = p.surface.Calls("SetBrush");
    ASSERT_EQ(brushes.size(), 3u);  // the stock brush first
    EXPECT_EQ(brushes[1], "SetBrush 0," + std::to_string(RGB(128, 0, 128)) + ",0");
    EXPECT_EQ(brushes[2], "SetBrush 0," + std::to_string(RGB(128, 128, 128)) + ",0");
}

TEST(WmfBitmapRecords, ABitmapThatDoesNotDecodeIsPassedOver)
{
    std::vector<uint8_t> cut = kQuad;
    // A row of two pixels is 6 bytes padded to 8. Taking off 4 removes the padding and 2 bytes of
    // the last pixel, so pixel data is really missing.
    cut.resize(cut.size() - 4);
    const Played p = Play(StretchDib(kSrcCopy, {2, 2, 0, 0}, {30, 40, 20, 10}, cut));
    // Passing over a bad bitmap does not fail the whole metafile.
    EXPECT_TRUE(p.ok);
    EXPECT_TRUE(p.surface.rasters.empty());
    EXPECT_TRUE(Play(StretchDib(kSrcCopy, {2, 2, 0, 0}, {30, 40, 20, 10}, {})).surface.rasters.empty());
}

} // namespace
} // namespace tabulon
