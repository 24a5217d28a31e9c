// Files cut short, told apart before decoding: each fixture whole is complete, and cut at any
// length short of its picture data it is not.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/picture/eps_file.h"
#include "core/picture/raster_completeness.h"
#include "core/picture/wpg_records.h"
#include "picture_fixtures.h"
#include "qt/picture/wpg_files.h"

namespace tabulon {
namespace {

using fixtures::WpgFile;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(PictureCompleteness, EveryFileIsCompleteWholeAndIncompleteCutShortOfItsData)
{
    const WpgFile wpg1 = WpgFile(1).Start1(1200, 600).Fill1(1).Rectangle1(0, 0, 600, 600).End1();
    const WpgFile wpg2 = WpgFile(2).Start2(1200, 600).BrushColour2(255, 0, 0).Polygon2({0, 0, 600, 0, 600, 600}).End2();
    // A record longer than 0xFE bytes takes the long form of the length.
    const WpgFile wpgLong = WpgFile(1).Start1(1200, 600).Record1(0x0E, std::vector<uint8_t>(300, 0)).End1();
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<bool(std::span<const uint8_t>)> complete;
        // How many bytes at the end may go without loss of the picture.
        size_t spare;
    } cases[] = {
        // rows of 69 bytes padded to 72; the last row's padding is not needed
        {"24-bit BMP", ReadPictureFixture("colour24_convert.bmp"), BmpPixelsComplete, 3},
        // rows of 13 bytes padded to 16
        {"1-bit BMP", ReadPictureFixture("mono_1bit_convert.bmp"), BmpPixelsComplete, 3},
        // the last row's end code makes the end-of-bitmap code that follows it spare
        {"run-length BMP", ReadPictureFixture("colour_palette_rle8_convert.bmp"), BmpPixelsComplete, 2},
        // the trailer after the only picture
        {"GIF", ReadPictureFixture("colour_palette_convert.gif"), GifFirstImageComplete, 1},
        {"JPEG", ReadPictureFixture("colour24_convert.jpg"), JpegComplete, 0},
        {"progressive JPEG", ReadPictureFixture("colour_palette_progressive_convert.jpg"), JpegComplete, 0},
        {"WPG 1", wpg1.bytes, WpgRecordsComplete, 0},
        {"WPG 2", wpg2.bytes, WpgRecordsComplete, 0},
        {"WPG 1 with a long record", wpgLong.bytes, WpgRecordsComplete, 0},
        // the final line break
        {"EPS", ReadPictureFixture("halves.eps"), EpsPostScriptComplete, 1},
        {"EPS from ps2eps", ReadPictureFixture("halves_ps2eps.eps"), EpsPostScriptComplete, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::span<const uint8_t> whole(c.bytes);
        EXPECT_TRUE(c.complete(whole));
        for (size_t n = whole.size() - c.spare; n < whole.size(); ++n) EXPECT_TRUE(c.complete(whole.first(n))) << n;
        size_t wronglyComplete = 0, first = 0;
        for (size_t n = 0; n < whole.size() - c.spare; ++n) {
            if (c.complete(whole.first(n)) && wronglyComplete++ == 0) first = n;
        }
        EXPECT_EQ(wronglyComplete, 0u) << "first at " << first << " of " << whole.size();
    }
}

TEST(PictureCompleteness, WhatCannotBeToldIsLeftToTheDecoder)
{
    // PostScript that does not claim to be EPS has no end line to look for.
    EXPECT_TRUE(EpsPostScriptComplete(Bytes("%!PS\n0 0 moveto")));
    EXPECT_FALSE(EpsPostScriptComplete(Bytes("%!PS 0 0 moveto")));  // all a comment
    EXPECT_FALSE(EpsPostScriptComplete(Bytes("%!PS-Adobe-3.0 EPSF-3.0\n0 0 moveto\n")));
    // The end line is a line of its own; blanks and a Ctrl-D may follow it.
    EXPECT_FALSE(EpsPostScriptComplete(Bytes("%!PS-Adobe-3.0 EPSF-3.0\n(%%EOF")));
    EXPECT_TRUE(EpsPostScriptComplete(Bytes("%!PS-Adobe-3.0 EPSF-3.0\r\n%%EOF\r\n\x04")));
    // A GIF whose trailer comes before any picture holds nothing to miss.
    std::vector<uint8_t> noPicture = Bytes("GIF89a");
    noPicture.insert(noPicture.end(), {1, 0, 1, 0, 0, 0, 0, 0x3B});
    EXPECT_TRUE(GifFirstImageComplete(noPicture));
    // A BMP of a compression not walked here (5: PNG inside).
    std::vector<uint8_t> png = ReadPictureFixture("colour24_convert.bmp");
    png[30] = 5;
    png.resize(100);
    EXPECT_TRUE(BmpPixelsComplete(png));
}

} // namespace
} // namespace tabulon
