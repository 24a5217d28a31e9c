/*
 * Checks the decoder for PCX images. Files written by ppmtopcx and convert are compared with the
 * pictures they came from; hand-made files, put together from Header and a few data bytes with
 * operator+, pin down single rules such as runs, raw lines, palette choice and extent. The last
 * test spoils a good file one field at a time and looks only at the error code.
 */
#include "core/picture/pcx_decoder.h"

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "picture_fixtures.h"

namespace tabulon {
namespace {

// A PCX fixture and the Netpbm file with the same picture; the layout is used only in the failure
// message.
struct FixtureCase {
    const char* file;
    const char* source;
    const char* layout;
};

// The same source appears under several layouts, for example colour16.ppm as four planes and as
// packed 4-bit pixels, so both ways of storing it must decode to the same colours.
TEST(PcxDecoder, DecodesWhatTheToolsWrote)
{
    const FixtureCase cases[] = {
        {"pcx_1bit_ppmtopcx.pcx", "mono.pbm", "1 bit, 1 plane, header palette"},
        {"pcx_1bit_2planes_ppmtopcx.pcx", "colour4.ppm", "1 bit, 2 planes"},
        {"pcx_1bit_3planes_ppmtopcx.pcx", "colour8.ppm", "1 bit, 3 planes"},
        {"pcx_1bit_4planes_ppmtopcx.pcx", "colour16.ppm", "1 bit, 4 planes"},
        {"pcx_2bit_packed_ppmtopcx.pcx", "colour4.ppm", "2-bit packed pixels"},
        {"pcx_4bit_packed_ppmtopcx.pcx", "colour16.ppm", "4-bit packed pixels"},
        {"pcx_8bit_ppmtopcx.pcx", "colour_palette.ppm", "8 bits, palette at the end"},
        {"pcx_8bit_convert.pcx", "colour_palette.ppm", "8 bits, palette at the end"},
        {"pcx_24bit_ppmtopcx.pcx", "colour24.ppm", "8 bits, 3 planes, odd line length"},
        {"pcx_32bit_convert.pcx", "rgba.pam", "8 bits, 4 planes with alpha"},
    };
    for (const auto& c : cases) {
        const DecodeResult r = DecodePcx(ReadPictureFixture(c.file));
        ASSERT_TRUE(r.Ok()) << c.file << ": error " << r.error;
        EXPECT_TRUE(SamePicture(r.image, ReadNetpbmFixture(c.source))) << c.file << " (" << c.layout << ")";
    }
}

TEST(PcxDecoder, RecognisesPcxByContentAlone)
{
    for (const std::string& name : PictureFixtureNames()) {
        const bool isPcx = name.ends_with(".pcx");
        // Recognition must agree with the file extension for every fixture, the ones of other
        // formats included.
        EXPECT_EQ(LooksLikePcx(ReadPictureFixture(name)), isPcx) << name;
    }
    EXPECT_FALSE(LooksLikePcx({}));
}

// A PCX header for hand-made files.
std::vector<uint8_t> Header(uint8_t bits, uint8_t planes, uint16_t width, uint16_t height,
                            uint16_t lineBytes, uint8_t encoding = 1, uint8_t version = 5)
{
    // Everything not set below stays 0, including the minimum corner at bytes 4 to 7 and the
    // 16-colour palette from byte 16 on.
    std::vector<uint8_t> h(128, 0);
    h[0] = 0x0A;
    h[1] = version;
    h[2] = encoding;
    h[3] = bits;
    // The header stores the last column and row, not the size: with the minimum corner at 0, a
    // width of 16 is written as 15.
    PokeU16(&h[8], uint16_t(width - 1));
    PokeU16(&h[10], uint16_t(height - 1));
    h[65] = planes;
    // The line length counts the bytes of one plane, so a line of 3 planes takes three times as
    // many.
    PokeU16(&h[66], lineBytes);
    return h;
}

// Takes the left side by value and appends to that copy, so neither operand changes.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr uint32_t kBlack = OpaqueRgb(0, 0, 0);
constexpr uint32_t kWhite = OpaqueRgb(255, 255, 255);

TEST(PcxDecoder, RunsGoOnAcrossTheEndOfAScanLine)
{
    // 16 x 2, one bit a pixel, palette black and white; a run of three zero bytes fills the
    // first line and the first byte of the second.
    std::vector<uint8_t> f = Header(1, 1, 16, 2, 2) + std::vector<uint8_t>{0xC3, 0x00, 0xC1, 0xFF};
    // Palette entries are three bytes each from byte 16, which puts colour 1 at bytes 19 to 21. A
    // byte with its two top bits set is a run of as many bytes as its low six bits say: 0xC3 is
    // three, and 0xFF itself has to be written as a run of one, 0xC1 0xFF.
    f[16 + 3] = f[16 + 4] = f[16 + 5] = 0xFF;  // colour 1 white
    const DecodeResult r = DecodePcx(f);
    ASSERT_TRUE(r.Ok()) << r.error;
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(r.image.At(x, 0), kBlack) << x;
        EXPECT_EQ(r.image.At(x, 1), x < 8 ? kBlack : kWhite) << x;
    }
}

TEST(PcxDecoder, ReadsRawScanLines)
{
    // Encoding 0: bytes as they stand, even those that look like run codes.
    std::vector<uint8_t> f = Header(8, 3, 2, 1, 2, 0) +
                             std::vector<uint8_t>{0xC1, 0x10, 0x20, 0xFF, 0x30, 0x40};
    const DecodeResult r = DecodePcx(f);
    ASSERT_TRUE(r.Ok()) << r.error;
    // Each plane holds 2 bytes: red C1 10, green 20 FF, blue 30 40. Taken for a run code, 0xC1
    // would have swallowed the byte after it.
    EXPECT_EQ(r.image.At(0, 0), OpaqueRgb(0xC1, 0x20, 0x30));
    EXPECT_EQ(r.image.At(1, 0), OpaqueRgb(0x10, 0xFF, 0x40));
}

TEST(PcxDecoder, PicksThePaletteTheHeaderPromises)
{
    // Version 3 says "no palette": the EGA's default colours (IBM EGA technical reference:
    // 4 red AA0000, 6 brown AA5500, 9 light blue 5555FF, 15 white).
    std::vector<uint8_t> ega = Header(4, 1, 16, 1, 8, 0, 3) +
                               std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    // Two pixels to a byte, high half first, so the pixel at x has colour number x.
    DecodeResult r = DecodePcx(ega);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.At(0, 0), kBlack);
    EXPECT_EQ(r.image.At(4, 0), OpaqueRgb(0xAA, 0x00, 0x00));
    EXPECT_EQ(r.image.At(6, 0), OpaqueRgb(0xAA, 0x55, 0x00));
    EXPECT_EQ(r.image.At(9, 0), OpaqueRgb(0x55, 0x55, 0xFF));
    EXPECT_EQ(r.image.At(15, 0), kWhite);

    // A two-colour picture whose header palette is blank is black and white.
    r = DecodePcx(Header(1, 1, 8, 1, 2, 0) + std::vector<uint8_t>{0x0F, 0x00});
    ASSERT_TRUE(r.Ok()) << r.error;
    // 0x0F holds four 0 bits, then four 1 bits. The second byte only fills the line up to its 2
    // bytes and lies beyond the width of 8.
    EXPECT_EQ(r.image.At(0, 0), kBlack);
    EXPECT_EQ(r.image.At(7, 0), kWhite);

    // 8 bits without the 256-colour palette at the end: grey levels.
    r = DecodePcx(Header(8, 1, 2, 1, 2, 0) + std::vector<uint8_t>{0x00, 0x80});
    // The file is 130 bytes long, less than the 769 that the palette and its marker byte would
    // need.
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.At(0, 0), kBlack);
    EXPECT_EQ(r.image.At(1, 0), OpaqueRgb(0x80, 0x80, 0x80));
}

TEST(PcxDecoder, TheExtentStartsAtTheHeadersMinimumCorner)
{
    std::vector<uint8_t> f = Header(8, 1, 1, 1, 4, 0) + std::vector<uint8_t>{1, 2, 3, 4};
    // Both corners belong to the picture, so the width is 10 - 7 + 1 = 4 and the height 3 - 3 + 1
    // = 1.
    PokeU16(&f[4], 7);   // x from 7 to 10: 4 pixels
    PokeU16(&f[8], 10);
    PokeU16(&f[6], 3);   // y from 3 to 3
    PokeU16(&f[10], 3);
    const DecodeResult r = DecodePcx(f);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.width, 4);
    EXPECT_EQ(r.image.height, 1);
    // Pixel 3 has the value 4, and without a palette that is grey level 4. The corner moves the
    // extent only: the data still begins with the leftmost pixel.
    EXPECT_EQ(r.image.At(3, 0), OpaqueRgb(4, 4, 4));
}

TEST(PcxDecoder, DamagedOrUnsupportedFilesGiveTheirErrorCode)
{
    const std::vector<uint8_t> good = ReadPictureFixture("pcx_8bit_ppmtopcx.pcx");
    // Applies the change to a copy, so each case starts from the undamaged file.
    auto with = [&](auto change) {
        std::vector<uint8_t> f = good;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int32_t error;
    };
    // An unknown encoding or an unsupported mix of bits and planes, no planes included, is a
    // format not allowed; impossible edges and missing data are a corrupted file. In the run that
    // is cut off, 0x41 is a plain byte and 0xC3 announces three copies of a value that never
    // comes.
    const Case cases[] = {
        {"shorter than the header", {good.begin(), good.begin() + 127}, kImageCorruptedFile},
        {"no 0x0A mark", with([](auto& f) { f[0] = 0x0B; }), kImageCorruptedFile},
        {"right edge before left", with([](auto& f) { PokeU16(&f[4], 30); }), kImageCorruptedFile},
        {"bottom edge above top", with([](auto& f) { PokeU16(&f[6], 30); }), kImageCorruptedFile},
        {"unknown encoding", with([](auto& f) { f[2] = 2; }), kImageFormatNotAllowed},
        {"8 bits in 2 planes", with([](auto& f) { f[65] = 2; }), kImageFormatNotAllowed},
        {"16 bits a pixel", with([](auto& f) { f[3] = 16; }), kImageFormatNotAllowed},
        {"no planes", with([](auto& f) { f[65] = 0; }), kImageFormatNotAllowed},
        {"lines shorter than the width", with([](auto& f) { PokeU16(&f[66], 22); }), kImageCorruptedFile},
        {"data cut off", {good.begin(), good.begin() + 400}, kImageCorruptedFile},
        {"cut off inside a run", Header(8, 1, 4, 1, 4) + std::vector<uint8_t>{0x41, 0xC3}, kImageCorruptedFile},
        {"more lines than the data can hold",
         with([](auto& f) { PokeU16(&f[10], 60000); }), kImageCorruptedFile},
        {"beyond the largest picture", with([](auto& f) {
             // The data is too short here as well, just as with 60000 lines, but the code differs:
             // the size limit is tested before any scan line is read.
             PokeU16(&f[8], 65535);
             PokeU16(&f[10], 65535);
             PokeU16(&f[66], 65535);
         }), kImageOutOfMemory},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodePcx(c.file).error, c.error) << c.what;
    }
}

} // namespace
} // namespace tabulon
