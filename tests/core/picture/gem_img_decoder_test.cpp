/*
 * Checks the decoder for GEM raster images in three ways: against a file written by pbmtogem,
 * against small images built byte by byte, and against damaged files that must give a particular
 * error code. GemFile puts a header, and for an XIMG a palette, in front of encoded lines given by
 * the test; DecodeGemImg turns the result into a raster, and Rows makes a monochrome raster
 * readable as text. LooksLikeGemImg is tested separately, since it has to tell these files from
 * other formats by their bytes alone.
 */
#include "core/picture/gem_img_decoder.h"

#include <string>

#include <gtest/gtest.h>

#include "picture_fixtures.h"

namespace tabulon {
namespace {

// The expected picture is the Netpbm file mono.pbm, so the decoder is measured against another
// program's idea of the format and not only against GemFile below.
TEST(GemImgDecoder, DecodesWhatPbmtogemWrote)
{
    const DecodeResult r = DecodeGemImg(ReadPictureFixture("gem_mono_pbmtogem.img"));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(SamePicture(r.image, ReadNetpbmFixture("mono.pbm")));
}

using Bytes = std::vector<uint8_t>;

// Appends a word with its high byte first, the byte order of all GEM header fields.
void PutWord(Bytes& f, uint16_t v)
{
    f.push_back(uint8_t(v >> 8));
    f.push_back(uint8_t(v));
}

// A GEM image as the published layout has it: eight big-endian header words, for an XIMG the
// "XIMG" mark, colour model 0 (RGB) and the palette in thousandths, then the encoded lines.
Bytes GemFile(uint16_t planes, uint16_t patternLength, uint16_t width, uint16_t height, const Bytes& data,
              const std::vector<std::array<uint16_t, 3>>& ximgPalette = {})
{
    Bytes f;
    // The length counts 16-bit words: 8 for the plain header, then 2 for the mark, 1 for the
    // colour model and 3 for each colour. A palette of 4 colours gives 23, one of 256 gives 779.
    const uint16_t headerWords = ximgPalette.empty() ? 8 : uint16_t(11 + 3 * ximgPalette.size());
    for (uint16_t w : {uint16_t(1), headerWords, planes, patternLength, uint16_t(85), uint16_t(85), width, height}) {
        PutWord(f, w);
    }
    if (!ximgPalette.empty()) {
        f.insert(f.end(), {'X', 'I', 'M', 'G'});
        PutWord(f, 0);
        for (const auto& rgb : ximgPalette) {
            for (uint16_t c : rgb) PutWord(f, c);
        }
    }
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

// A monochrome picture as rows of '#' (black) and '.' (white).
std::vector<std::string> Rows(const TRasterImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            // Any third colour becomes '?', so a wrong palette shows up as a mismatch and does not
            // pass for black or white.
            row += p == OpaqueRgb(0, 0, 0) ? '#' : p == OpaqueRgb(255, 255, 255) ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(GemImgDecoder, RecognisesGemImagesByContentAlone)
{
    // Goes through the fixtures of every format, so a new file of another kind is checked against
    // false recognition without a change here.
    for (const std::string& name : PictureFixtureNames()) {
        const bool isGem = name.ends_with(".img");
        EXPECT_EQ(LooksLikeGemImg(ReadPictureFixture(name)), isGem) << name;
    }
    EXPECT_FALSE(LooksLikeGemImg({}));

    // An 8-plane XIMG has a header of 779 words.
    const std::vector<std::array<uint16_t, 3>> palette(256, {0, 0, 0});
    // Each 0x01 is a solid run of one clear byte, which fills an 8-pixel line in one plane; eight
    // of them make the eight planes.
    EXPECT_TRUE(LooksLikeGemImg(GemFile(8, 1, 8, 1, Bytes(8, 0x01), palette)));

    // A colour-mapped TGA without an image ID starts 00 01 01 00: as GEM words, version 1 and a
    // header of 256 words, which only an XIMG would have.
    Bytes tga(18 + 16 * 3 + 600, 0);
    // The size of 666 bytes matters: a header of 256 words is 512 bytes and would fit, so the file
    // cannot be turned down merely for being shorter than its header.
    tga[1] = 1;   // colour map
    tga[2] = 1;   // colour-mapped
    tga[5] = 16;  // entries
    tga[7] = 24;  // bits an entry
    tga[12] = 20;
    tga[14] = 30;
    tga[16] = 8;
    EXPECT_FALSE(LooksLikeGemImg(tga));
}

TEST(GemImgDecoder, DecodesEveryKindOfRun)
{
    struct Case {
        const char* what;
        uint16_t patternLength, width, height;
        Bytes data;
        std::vector<std::string> rows;
    };
    // 0x80 n introduces n literal bytes, 0x00 n repeats the pattern n times, and 0x00 0x00 0xFF n
    // repeats a whole line. Any other byte is a solid run, with the colour in its top bit and the
    // count of bytes in the low seven: 0x81 is one black byte, 0x01 one white one. In the cut
    // pattern run, AA FF twice makes 4 bytes, but a line of 12 pixels takes only 2 and drops the
    // last 4 bits.
    const Case cases[] = {
        {"solid runs: set is black, clear is white", 1, 16, 1, {0x81, 0x01}, {"########........"}},
        {"a literal run", 1, 16, 1, {0x80, 2, 0xF0, 0x0F}, {"####........####"}},
        {"a pattern run of one byte", 1, 16, 1, {0x00, 2, 0xCC}, {"##..##..##..##.."}},
        {"a pattern run cut at the end of the line", 2, 12, 1, {0x00, 2, 0xAA, 0xFF},
         {"#.#.#.#.####"}},
        {"the padding bits beyond the width are dropped", 1, 4, 1, {0x81}, {"####"}},
        {"a scan-line run repeats the line that follows", 1, 8, 4,
         {0x00, 0x00, 0xFF, 3, 0x80, 1, 0x81, 0x01}, {"#......#", "#......#", "#......#", "........"}},
        {"a scan-line run may not reach past the last line", 1, 8, 2,
         {0x00, 0x00, 0xFF, 9, 0x81}, {"########", "########"}},
        {"a scan-line run of 0 stands for one line", 1, 8, 2,
         {0x00, 0x00, 0xFF, 0, 0x81, 0x01}, {"########", "........"}},
        {"a run too long for its line ends with the line", 1, 8, 2, {0x83, 0x01}, {"########", "........"}},
    };
    for (const auto& c : cases) {
        const DecodeResult r = DecodeGemImg(GemFile(1, c.patternLength, c.width, c.height, c.data));
        // The rows are only worth comparing after a successful decode, so the first failure ends
        // the test.
        ASSERT_TRUE(r.Ok()) << c.what << ": error " << r.error;
        EXPECT_EQ(Rows(r.image), c.rows) << c.what;
    }
}

TEST(GemImgDecoder, ColourXimgTakesPixelValuesFromThePlanesAndColoursFromThePalette)
{
    // Two planes, plane 0 the low bit of a pixel value. Row: plane 0 = 0x0F, plane 1 = 0x33
    // gives the values 0 0 2 2 1 1 3 3; the scan-line run makes two such rows.
    const std::vector<std::array<uint16_t, 3>> palette = {
        {1000, 1000, 1000}, {1000, 0, 0}, {0, 1000, 0}, {0, 0, 500}};
    // The scan-line run stands once, before plane 0, and covers the complete line with both its
    // planes.
    const Bytes data = {0x00, 0x00, 0xFF, 2, 0x80, 1, 0x0F, 0x80, 1, 0x33};
    const DecodeResult r = DecodeGemImg(GemFile(2, 1, 8, 2, data, palette));
    ASSERT_TRUE(r.Ok()) << r.error;
    const uint32_t w = OpaqueRgb(255, 255, 255), red = OpaqueRgb(255, 0, 0), green = OpaqueRgb(0, 255, 0);
    const uint32_t blue = OpaqueRgb(0, 0, 128);  // 500 thousandths: 127.5, to the nearest level
    const std::vector<uint32_t> row = {w, w, green, green, red, red, blue, blue};
    std::vector<uint32_t> both = row;
    both.insert(both.end(), row.begin(), row.end());
    EXPECT_EQ(r.image.argb, both);
}

TEST(GemImgDecoder, EightPlaneXimgUsesAllEightBits)
{
    // Pixel 0 has the value 0xA5 (planes 0, 2, 5 and 7 set); the others are 0.
    std::vector<std::array<uint16_t, 3>> palette(256, {0, 0, 0});
    // Red and green must both come out as 255: 2000 is held at the maximum and neither wraps round
    // nor scales the other colours down.
    palette[0xA5] = {1000, 2000, 0};  // beyond 1000 is full intensity
    Bytes data;
    // One literal byte per plane, lowest bit first. 0x80 sets only the leftmost pixel, so the bits
    // of 0xA5 = 10100101 are spread over the planes at pixel 0.
    for (int p = 0; p < 8; ++p) data.insert(data.end(), {0x80, 1, uint8_t((0xA5 >> p) & 1 ? 0x80 : 0x00)});
    const DecodeResult r = DecodeGemImg(GemFile(8, 1, 8, 1, data, palette));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.At(0, 0), OpaqueRgb(255, 255, 0));
    EXPECT_EQ(r.image.At(1, 0), OpaqueRgb(0, 0, 0));
}

TEST(GemImgDecoder, MonochromeXimgKeepsItsPalette)
{
    // 0x0F gives pixels 0 to 3 the value 0 and pixels 4 to 7 the value 1. Without a palette these
    // would be white and black; here they take the first and the second colour.
    const DecodeResult r = DecodeGemImg(GemFile(1, 1, 8, 1, {0x80, 1, 0x0F}, {{0, 0, 1000}, {1000, 1000, 0}}));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.At(0, 0), OpaqueRgb(0, 0, 255));
    EXPECT_EQ(r.image.At(7, 0), OpaqueRgb(255, 255, 0));
}

TEST(GemImgDecoder, DamagedOrUnsupportedFilesGiveTheirErrorCode)
{
    const Bytes mono = ReadPictureFixture("gem_mono_pbmtogem.img");
    // Well formed as it stands: two planes call for 4 colours. The cases below each spoil one word
    // of it.
    const Bytes ximg = GemFile(2, 1, 8, 1, {0x81, 0x01}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // Returns a copy with one big-endian header word replaced. Words are counted from 0: 1 is the
    // header length, 2 the planes, 6 the width, 7 the lines and 10 an XIMG's colour model.
    auto with = [](Bytes f, size_t word, uint16_t value) {
        f[2 * word] = uint8_t(value >> 8);
        f[2 * word + 1] = uint8_t(value);
        return f;
    };
    auto cut = [](const Bytes& f, size_t n) { return Bytes(f.begin(), f.begin() + n); };
    struct Case {
        const char* what;
        Bytes file;
        int32_t error;
    };
    // Contradictory or missing data is a corrupted file, while a layout the decoder does not
    // handle is a format not allowed. A header of 20 words leaves room for (20 - 11) / 3 = 3 of
    // the 4 colours. In the last case the data is far too short as well, yet the answer is out of
    // memory: the size limit is tested before the lines are decoded.
    const Case cases[] = {
        {"shorter than the header", cut(mono, 15), kImageCorruptedFile},
        {"a header of fewer than 8 words", with(mono, 1, 7), kImageCorruptedFile},
        {"a header longer than the file", with(mono, 1, 4000), kImageCorruptedFile},
        {"no planes", with(mono, 2, 0), kImageCorruptedFile},
        {"no width", with(mono, 6, 0), kImageCorruptedFile},
        {"no lines", with(mono, 7, 0), kImageCorruptedFile},
        {"16 planes", with(mono, 2, 16), kImageFormatNotAllowed},
        {"colour without an XIMG palette", with(mono, 2, 4), kImageFormatNotAllowed},
        {"an XIMG colour model other than RGB", with(ximg, 10, 2), kImageFormatNotAllowed},
        {"an XIMG palette cut short", with(ximg, 1, 20), kImageCorruptedFile},
        {"data cut off", cut(mono, mono.size() - 20), kImageCorruptedFile},
        {"cut off inside a literal run", GemFile(1, 1, 16, 1, {0x80, 2, 0xFF}), kImageCorruptedFile},
        {"cut off inside a pattern run", GemFile(1, 2, 16, 1, {0x00, 4, 0xFF}), kImageCorruptedFile},
        {"cut off inside a scan-line run", GemFile(1, 1, 8, 2, {0x00, 0x00, 0xFF}), kImageCorruptedFile},
        {"a scan-line run without its 0xFF", GemFile(1, 1, 8, 2, {0x00, 0x00, 0x7F, 2, 0x81}),
         kImageCorruptedFile},
        {"more lines than the data holds", with(mono, 7, 60000), kImageCorruptedFile},
        {"beyond the largest picture", with(with(mono, 6, 65535), 7, 65535), kImageOutOfMemory},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeGemImg(c.file).error, c.error) << c.what;
    }
}

} // namespace
} // namespace tabulon
