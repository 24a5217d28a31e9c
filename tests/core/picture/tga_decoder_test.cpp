/*
 * Tests the TGA decoder in two ways. Files written by real tools are decoded and compared pixel by
 * pixel with a netpbm reference, which covers true-colour, mapped and grey pixels, both row orders
 * and run-length coding. Small files put together by Tga then pin down details by their exact
 * bytes: the origin corner, runs across rows, alpha, colour map offsets and error codes. The tests
 * that look at pixels ask Ok first, since a failed decode has no picture worth comparing.
 */
#include "core/picture/tga_decoder.h"

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "picture_fixtures.h"

namespace tabulon {
namespace {

struct FixtureCase {
    const char* file;
    const char* source;
};

TEST(TgaDecoder, DecodesWhatTheToolsWrote)
{
    // pamtotga stores rows from the bottom, convert (as told) from the top; the 15 and 16-bit
    // files are compared with their 5-bit levels as netpbm's tgatoppm reads them.
    const FixtureCase cases[] = {
        {"tga_rgb24_pamtotga.tga", "colour24.ppm"},
        {"tga_rgb24_rle_pamtotga.tga", "colour24.ppm"},
        {"tga_rgb24_topleft_convert.tga", "colour24.ppm"},
        {"tga_rgb24_topleft_rle_convert.tga", "colour24.ppm"},
        {"tga_rgba32_pamtotga.tga", "rgba.pam"},
        {"tga_rgba32_rle_pamtotga.tga", "rgba.pam"},
        {"tga_rgba32_topleft_convert.tga", "rgba.pam"},
        {"tga_cmap24_pamtotga.tga", "colour_palette.ppm"},
        {"tga_cmap24_rle_pamtotga.tga", "colour_palette.ppm"},
        {"tga_cmap24_topleft_convert.tga", "colour_palette.ppm"},
        {"tga_cmap15_pamtotga.tga", "tga_cmap15_levels.ppm"},
        {"tga_cmap15_rle_pamtotga.tga", "tga_cmap15_levels.ppm"},
        {"tga_grey_pamtotga.tga", "grey.pgm"},
        {"tga_grey_rle_pamtotga.tga", "grey.pgm"},
        {"tga_grey_topleft_convert.tga", "grey.pgm"},
        {"tga_rgb16_topleft_convert.tga", "tga_rgb16_levels.ppm"},
    };
    for (const auto& c : cases) {
        const DecodeResult r = DecodeTga(ReadPictureFixture(c.file));
        ASSERT_TRUE(r.Ok()) << c.file << ": error " << r.error;
        EXPECT_TRUE(SamePicture(r.image, ReadNetpbmFixture(c.source))) << c.file;
    }
}

TEST(TgaDecoder, RecognisesTgaByContentAlone)
{
    // Every other format in the folder has to be refused as well: TGA has no mark at its start, so
    // a loose check would claim foreign files.
    for (const std::string& name : PictureFixtureNames()) {
        const bool isTga = name.ends_with(".tga");
        EXPECT_EQ(LooksLikeTga(ReadPictureFixture(name)), isTga) << name;
    }
    EXPECT_FALSE(LooksLikeTga({}));
}

// A TGA file: the 18-byte header, then the given colour map and pixel bytes.
std::vector<uint8_t> Tga(uint8_t type, uint8_t bits, uint16_t width, uint16_t height, uint8_t descriptor,
                         const std::vector<uint8_t>& pixels, uint8_t mapBits = 0, uint16_t mapLength = 0,
                         uint16_t mapFirst = 0, const std::vector<uint8_t>& map = {})
{
    // Fields not set below stay 0, among them the image ID's length in byte 0, so the colour map
    // follows the header directly.
    std::vector<uint8_t> f(18, 0);
    f[1] = mapBits ? 1 : 0;
    f[2] = type;
    PokeU16(&f[3], mapFirst);
    PokeU16(&f[5], mapLength);
    f[7] = mapBits;
    PokeU16(&f[12], width);
    PokeU16(&f[14], height);
    f[16] = bits;
    f[17] = descriptor;
    // The map comes before the pixels, so its length decides where the pixels start.
    f.insert(f.end(), map.begin(), map.end());
    f.insert(f.end(), pixels.begin(), pixels.end());
    return f;
}

constexpr uint32_t kRed = OpaqueRgb(255, 0, 0);
constexpr uint32_t kGreen = OpaqueRgb(0, 255, 0);
constexpr uint32_t kBlue = OpaqueRgb(0, 0, 255);
constexpr uint32_t kWhite = OpaqueRgb(255, 255, 255);

TEST(TgaDecoder, HonoursTheOriginCorner)
{
    // The file's pixels in order: red, green, blue, white (24-bit, stored blue first).
    const std::vector<uint8_t> pixels = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    struct Case {
        const char* origin;
        uint8_t descriptor;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // Bit 0x10 of the descriptor means right to left, 0x20 top to bottom. With 0x00 the first two
    // pixels, red and green, are the bottom row, so blue and white come out on top; 0x30 starts at
    // the top right, giving green, red over white, blue.
    const Case cases[] = {
        {"bottom left", 0x00, kBlue, kWhite, kRed, kGreen},
        {"bottom right", 0x10, kWhite, kBlue, kGreen, kRed},
        {"top left", 0x20, kRed, kGreen, kBlue, kWhite},
        {"top right", 0x30, kGreen, kRed, kWhite, kBlue},
    };
    for (const auto& c : cases) {
        const DecodeResult r = DecodeTga(Tga(2, 24, 2, 2, c.descriptor, pixels));
        ASSERT_TRUE(r.Ok()) << c.origin << ": error " << r.error;
        EXPECT_EQ(r.image.At(0, 0), c.topLeft) << c.origin;
        EXPECT_EQ(r.image.At(1, 0), c.topRight) << c.origin;
        EXPECT_EQ(r.image.At(0, 1), c.bottomLeft) << c.origin;
        EXPECT_EQ(r.image.At(1, 1), c.bottomRight) << c.origin;
    }
}

// 0x83 is a run of 3 + 1 = 4 pixels: three fill the first row and the fourth starts the second.
// 0x01 then announces 1 + 1 = 2 raw pixels, which finish it. A decoder that restarted packets at
// each row would lose its place.
TEST(TgaDecoder, RunPacketsMayCrossTheEndOfARow)
{
    // 3 x 2 grey, top first: a run of four 0x10, then a raw packet of 0x20 and 0x30.
    const DecodeResult r = DecodeTga(Tga(11, 8, 3, 2, 0x20, {0x83, 0x10, 0x01, 0x20, 0x30}));
    ASSERT_TRUE(r.Ok()) << r.error;
    const uint32_t g10 = OpaqueRgb(0x10, 0x10, 0x10);
    EXPECT_EQ(r.image.argb, (std::vector<uint32_t>{g10, g10, g10, g10, OpaqueRgb(0x20, 0x20, 0x20),
                                                   OpaqueRgb(0x30, 0x30, 0x30)}));
}

// The descriptor's low four bits give the number of alpha bits: 0x21 has one, 0x28 eight, 0x20
// none. For 32-bit pixels with none declared, the fourth byte counts as alpha only if some pixel
// has it above 0; otherwise the picture is opaque.
TEST(TgaDecoder, AlphaFollowsTheDescriptor)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint32_t> expected;
    };
    // 16-bit pixels are stored low byte first. 0x1F, 0x80 is 0x801F: top bit set and blue 31, so
    // opaque blue. 0x03, 0x00 is blue 3, and 3 * 255 / 31 = 24.7 becomes 25.
    const Case cases[] = {
        {"16-bit, one alpha bit: the top bit clear is transparent",
         Tga(2, 16, 2, 1, 0x21, {0x1F, 0x80, 0x1F, 0x00}), {kBlue, Argb(0, 0, 0, 255)}},
        {"16-bit without alpha bits: the top bit is ignored",
         Tga(2, 16, 2, 1, 0x20, {0x00, 0xFC, 0x00, 0x7C}), {kRed, kRed}},
        {"15-bit: five bits a channel, levels to the nearest 8-bit value",
         Tga(2, 15, 2, 1, 0x20, {0x03, 0x00, 0xE0, 0x03}), {OpaqueRgb(0, 0, 25), kGreen}},
        {"32-bit with 8 alpha bits, alpha zero throughout: transparent",
         Tga(2, 32, 1, 1, 0x28, {1, 2, 3, 0}), {Argb(0, 3, 2, 1)}},
        {"32-bit without alpha bits, alpha zero throughout: opaque",
         Tga(2, 32, 1, 1, 0x20, {1, 2, 3, 0}), {OpaqueRgb(3, 2, 1)}},
        {"32-bit without alpha bits but with alpha values: kept",
         Tga(2, 32, 2, 1, 0x20, {1, 2, 3, 0, 1, 2, 3, 0x80}), {Argb(0, 3, 2, 1), Argb(0x80, 3, 2, 1)}},
        {"16-bit grey with alpha", Tga(3, 16, 1, 1, 0x28, {0x40, 0x7F}), {Argb(0x7F, 0x40, 0x40, 0x40)}},
    };
    for (const auto& c : cases) {
        const DecodeResult r = DecodeTga(c.file);
        ASSERT_TRUE(r.Ok()) << c.what << ": error " << r.error;
        EXPECT_EQ(r.image.argb, c.expected) << c.what;
    }
}

TEST(TgaDecoder, ColourMapIndicesStartAtTheFirstEntry)
{
    // Entries 5 and 6 (24-bit: green, then blue); 16-bit indices.
    const std::vector<uint8_t> map = {0, 255, 0, 255, 0, 0};
    // Index 6 is entry 6 - 5 = 1, blue; index 5 is entry 0, green. The low byte of each index
    // comes first.
    const DecodeResult r = DecodeTga(Tga(1, 16, 2, 1, 0x20, {6, 0, 5, 0}, 24, 2, 5, map));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.argb, (std::vector<uint32_t>{kBlue, kGreen}));

    // 4 lies before the first entry and 7 = 5 + 2 just past the last; neither may read outside the
    // map.
    EXPECT_EQ(DecodeTga(Tga(1, 8, 1, 1, 0x20, {4}, 24, 2, 5, map)).error, kImageCorruptedFile);
    EXPECT_EQ(DecodeTga(Tga(1, 8, 1, 1, 0x20, {7}, 24, 2, 5, map)).error, kImageCorruptedFile);
}

TEST(TgaDecoder, DamagedOrUnsupportedFilesGiveTheirErrorCode)
{
    const std::vector<uint8_t> rgb = ReadPictureFixture("tga_rgb24_pamtotga.tga");
    const std::vector<uint8_t> rle = ReadPictureFixture("tga_rgb24_rle_pamtotga.tga");
    const std::vector<uint8_t> cmap = ReadPictureFixture("tga_cmap24_pamtotga.tga");
    // Works on a copy, so each case differs from the good file by its own change and the fixtures
    // stay as read.
    auto with = [](std::vector<uint8_t> f, auto change) {
        change(f);
        return f;
    };
    auto cut = [](const std::vector<uint8_t>& f, size_t n) {
        return std::vector<uint8_t>(f.begin(), f.begin() + n);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int32_t error;
    };
    // Corrupted stands for data that is short or makes no sense, FormatNotAllowed for a kind that
    // is not decoded, NoBitmapFound for type 0. The bytes changed are 0 ID length, 1 map type, 2
    // image type, 5 map length, 7 map entry bits, 12 width, 14 height, 16 pixel bits and 17
    // descriptor.
    const Case cases[] = {
        {"shorter than the header", cut(rgb, 17), kImageCorruptedFile},
        {"no image data", with(rgb, [](auto& f) { f[2] = 0; }), kImageNoBitmapFound},
        {"Huffman-coded type 32", with(rgb, [](auto& f) { f[2] = 32; }), kImageFormatNotAllowed},
        {"unknown colour map type", with(rgb, [](auto& f) { f[1] = 2; }), kImageCorruptedFile},
        {"true colour of 8 bits", with(rgb, [](auto& f) { f[16] = 8; }), kImageFormatNotAllowed},
        {"grey of 24 bits", with(rgb, [](auto& f) { f[2] = 3; }), kImageFormatNotAllowed},
        {"interleaved rows", with(rgb, [](auto& f) { f[17] = 0x40; }), kImageFormatNotAllowed},
        {"colour mapped without a map", with(cmap, [](auto& f) { f[1] = 0; }), kImageCorruptedFile},
        {"colour map entries of 8 bits", with(cmap, [](auto& f) { f[7] = 8; }), kImageFormatNotAllowed},
        {"colour map longer than the file", with(cmap, [](auto& f) { PokeU16(&f[5], 60000); }),
         kImageCorruptedFile},
        {"image ID longer than the file", with(Tga(2, 24, 1, 1, 0, {}), [](auto& f) { f[0] = 200; }),
         kImageCorruptedFile},
        {"no width", with(rgb, [](auto& f) { PokeU16(&f[12], 0); }), kImageCorruptedFile},
        {"pixels cut off", cut(rgb, rgb.size() - 30), kImageCorruptedFile},
        {"run-length data cut off", cut(rle, rle.size() - 30), kImageCorruptedFile},
        {"cut off inside a run packet", Tga(10, 24, 2, 1, 0, {0x81, 1, 2}), kImageCorruptedFile},
        {"more rows than the data can hold", with(rle, [](auto& f) { PokeU16(&f[14], 60000); }),
         kImageCorruptedFile},
        {"beyond the largest picture", with(rgb, [](auto& f) {
             // 20000 x 20000 is 400 million pixels, 1.6 GB as ARGB. The file is also far too short
             // for them, so the limit has to be tested before the data's length to give this code.
             PokeU16(&f[12], 20000);
             PokeU16(&f[14], 20000);
         }), kImageOutOfMemory},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTga(c.file).error, c.error) << c.what;
    }
}

} // namespace
} // namespace tabulon
