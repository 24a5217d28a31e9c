// Device-independent bitmaps built byte by byte from the published layout.
#include "core/picture/wmf_dib.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/picture/image_error.h"

namespace tabulon {
namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// BITMAPINFOHEADER: size, width, height, planes, bits, compression, image size, resolution
// x and y, colours used, colours important.
Bytes InfoHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0, uint32_t coloursUsed = 0)
{
    Bytes b;
    Put32(b, 40);
    Put32(b, uint32_t(width));
    // A negative height goes out as its two's complement, -2 as 0xFFFFFFFE, which marks the rows
    // as stored top row first.
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, compression);
    Put32(b, 0);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, coloursUsed);
    Put32(b, 0);
    return b;
}

// Lets a case read as header + table + pixels. The left side is taken by value, so a chain grows
// one buffer from left to right and named pieces such as kRgbTable stay unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// RGBQUAD entries: blue, green, red, 0.
Bytes Quads(std::initializer_list<uint32_t> rgb)
{
    Bytes b;
    for (uint32_t c : rgb) b.insert(b.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
    return b;
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;
// Index 0 is red, 1 green and 2 blue; the pixel bytes in the cases below that use this table are
// easiest to read with that in mind.
const Bytes kRgbTable = Quads({kRed, kGreen, kBlue});

// The picture as rows of letters: r g b w k for opaque red, green, blue, white, black, '.'
// for a transparent pixel.
std::vector<std::string> Letters(const TRasterImage& image)
{
    std::vector<std::string> rows;
    for (int32_t y = 0; y < image.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t px = image.At(x, y);
            // Alpha is looked at before colour, so a transparent pixel is '.' whatever its colour
            // bits hold. Partial alpha and colours outside the five both become '?', which no
            // expected picture contains, so they make a comparison fail.
            if (AlphaOf(px) == 0) row += '.';
            else if (AlphaOf(px) != 0xFF) row += '?';
            else {
                switch (px & 0xFFFFFF) {
                case kRed: row += 'r'; break;
                case kGreen: row += 'g'; break;
                case kBlue: row += 'b'; break;
                case kWhite: row += 'w'; break;
                case kBlack: row += 'k'; break;
                default: row += '?'; break;
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// One bitmap and what decoding it must give. The defaults suit most cases: rows stored bottom
// first, a table of real colours and no limit on rows.
struct DecodeCase {
    const char* what;
    Bytes dib;
    std::vector<std::string> picture;  // top row first
    bool bottomUp = true;
    DibColours colours = DibColours::Rgb;
    // Handed to DecodeDib as its third argument. The band case sets it to 1: its header states 2
    // rows, but the data holds only one.
    uint32_t rowLimit = UINT32_MAX;
};

TEST(WmfDib, DecodesEveryDepthAndLayout)
{
    // In the 1-bit case the first row in the data is 0xA0 0xC0, bits 10100000 11. With 0 red and 1
    // blue that reads brbrrrrrbb, and since rows run upwards it is the lower row of the picture.
    // The 5-5-5 case stores 0x7C00, all five red bits, and must come out as full 0xFF red, so the
    // 5-bit values are scaled up and not just shifted.
    const DecodeCase cases[] = {
        {"1 bit, rows padded to 4 bytes, bottom row first",
         InfoHeader(10, 2, 1) + Quads({kRed, kBlue}) + Bytes{0xA0, 0xC0, 0, 0, 0x7F, 0xC0, 0, 0},
         {"rbbbbbbbbb", "brbrrrrrbb"}},
        {"4 bits, a short table, top row first",
         InfoHeader(3, -2, 4, 0, 3) + kRgbTable + Bytes{0x01, 0x20, 0, 0, 0x22, 0x10, 0, 0}, {"rgb", "bbg"}, false},
        {"8 bits, an index past the table is black",
         InfoHeader(2, 2, 8, 0, 2) + Quads({kWhite, kBlack}) + Bytes{1, 5, 0, 0, 0, 1, 0, 0}, {"wk", "kk"}},
        {"24 bits, blue green red",
         InfoHeader(3, 2, 24) + Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0} +
             Bytes{255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0},
         {"wkw", "rgb"}},
        {"32 bits, the fourth byte is not alpha", InfoHeader(2, 1, 32) + Bytes{0, 0, 255, 0, 0, 255, 0, 0}, {"rg"}},
        {"16 bits, 5-5-5", InfoHeader(2, 1, 16) + Bytes{0x00, 0x7C, 0xFF, 0x7F}, {"rw"}},
        {"16 bits, 5-6-5 bit fields after the header",
         InfoHeader(2, 1, 16, 3) + Bytes{0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0} +
             Bytes{0xE0, 0x07, 0x1F, 0x00},
         {"gb"}},
        {"the 12-byte core header, three-byte colours",
         Bytes{12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 1, 0} + Bytes{0, 0, 255, 0, 255, 0} + Bytes{0x40, 0, 0, 0}, {"rg"}},
        {"palette indices for colours", InfoHeader(2, 1, 1) + Bytes{0, 0, 1, 0} + Bytes{0x40, 0, 0, 0}, {"kw"}, true,
         DibColours::PaletteIndices},
        {"a band of the lower row", InfoHeader(1, 2, 24) + Bytes{0, 0, 255, 0}, {"r"}, true, DibColours::Rgb, 1},
        // runs, end of line, literal pixels padded to a word, a move, end of picture; pixels
        // no run reaches stay transparent
        {"8-bit runs", InfoHeader(4, 3, 8, 1, 3) + kRgbTable +
                           Bytes{3, 0, 0, 0, 0, 3, 1, 2, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1},
         {"...g", "gbr.", "rrr."}},
        {"4-bit runs", InfoHeader(4, 2, 4, 2, 3) + kRgbTable + Bytes{4, 0x01, 0, 0, 0, 3, 0x12, 0x00, 0, 1},
         {"gbr.", "rgrg"}},
    };
    // The 8-bit runs read as follows: 3,0 draws rrr; 0,0 ends the line; 0,3 announces the literals
    // 1,2,0 (gbr) and one padding byte; 0,2,0,1 moves 0 right and 1 up, keeping x at 3; 1,1 draws
    // a single g there; 0,1 ends the picture. In the 4-bit case one run byte holds two indices
    // that alternate, so 4,0x01 gives rgrg.
    for (const auto& c : cases) {
        const DecodedDib d = DecodeDib(c.dib, c.colours, c.rowLimit);
        ASSERT_TRUE(d.Ok()) << c.what << ": error " << d.error;
        EXPECT_EQ(Letters(d.image), c.picture) << c.what;
        EXPECT_EQ(d.bottomUp, c.bottomUp) << c.what;
    }
}

TEST(WmfDib, RefusesWhatItCannotShow)
{
    struct Case {
        const char* what;
        Bytes dib;
        int32_t error;
    };
    // The error code depends on what is wrong: damaged or missing data, a layout that is not
    // supported, or a size that cannot be held. The 100000 by 100000 case has no pixel data
    // either, yet must report memory, so the size is judged before the missing rows. The 10000 by
    // 10000 runs are refused because two bytes of data cannot account for that many pixels.
    const Case cases[] = {
        {"nothing", {}, kImageCorruptedFile},
        {"a header of 20 bytes", Bytes{20, 0, 0, 0} + Bytes(16, 0), kImageCorruptedFile},
        {"a header longer than the data", Bytes{124, 0, 0, 0} + Bytes(36, 0), kImageCorruptedFile},
        {"rows missing", InfoHeader(3, 2, 24) + Bytes(12, 0), kImageCorruptedFile},
        {"no width", InfoHeader(0, 2, 24), kImageCorruptedFile},
        {"no height", InfoHeader(2, 0, 24), kImageCorruptedFile},
        {"a colour table past the end", InfoHeader(1, 1, 8, 0, 1'000'000'000), kImageCorruptedFile},
        {"JPEG inside", InfoHeader(1, 1, 24, 4) + Bytes(4, 0), kImageFormatNotAllowed},
        {"2 bits a pixel", InfoHeader(1, 1, 2) + Quads({0, 0, 0, 0}) + Bytes(4, 0), kImageFormatNotAllowed},
        {"8-bit runs for 4-bit pixels", InfoHeader(1, 1, 4, 1) + Bytes(64, 0), kImageFormatNotAllowed},
        {"a picture too big to hold", InfoHeader(100000, 100000, 1), kImageOutOfMemory},
        {"runs claiming far more pixels than their data", InfoHeader(10000, 10000, 8, 1, 1) + Quads({0}) + Bytes{0, 1},
         kImageCorruptedFile},
        {"runs stored top row first", InfoHeader(2, -2, 8, 1, 1) + Quads({0}) + Bytes{0, 1}, kImageCorruptedFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeDib(c.dib, DibColours::Rgb).error, c.error) << c.what;
    }
}

TEST(WmfDib, RunsThatGoAstrayStayInsideThePicture)
{
    // a run longer than the row, then a move past the top
    const DecodedDib runs = DecodeDib(InfoHeader(2, 2, 8, 1, 3) + kRgbTable + Bytes{200, 1, 0, 2, 250, 250, 3, 2},
                                      DibColours::Rgb);
    // The run of 200 fills the two pixels of the bottom row and the rest is dropped; the move by
    // 250, 250 then puts the three blue pixels outside. The data has no end marker, and that is
    // still a success.
    ASSERT_TRUE(runs.Ok());
    EXPECT_EQ(Letters(runs.image), (std::vector<std::string>{"..", "gg"}));
    // literal pixels cut short by the end of the data
    const DecodedDib literal = DecodeDib(InfoHeader(2, 1, 8, 1, 3) + kRgbTable + Bytes{0, 5, 1, 1}, DibColours::Rgb);
    // Five literals are announced but two bytes follow. Decoding succeeds, and not even the two
    // that are present are drawn.
    ASSERT_TRUE(literal.Ok());
    EXPECT_EQ(Letters(literal.image), (std::vector<std::string>{".."}));
}

} // namespace
} // namespace tabulon
