/*
 * Tests telling a picture's format from its bytes, finding the PostScript inside an EPS file and
 * checking that a PNG's chunks reach its end. The recogniser is run over the whole fixture folder,
 * with the extension as the expected answer, and then over small hand-made headers, some of them
 * one byte away from a valid one. The EPS and PNG tests go on to offsets and lengths that do not
 * fit the file.
 */
#include "core/picture/picture_format.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/picture/eps_file.h"
#include "core/picture/png_chunks.h"
#include "picture_fixtures.h"

namespace tabulon {
namespace {

// Text from a literal ends at its first zero byte, so signatures that contain one are written as
// byte lists below.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What each fixture holds, by the extension the tools were told to write.
PictureFormat FormatOfFixture(const std::string& name)
{
    // Without a dot rfind gives npos, and npos + 1 is 0: the whole name is then compared as if it
    // were the extension.
    const std::string ext = name.substr(name.rfind('.') + 1);
    if (ext == "bmp") return PictureFormat::Bmp;
    if (ext == "gif") return PictureFormat::Gif;
    if (ext == "jpg") return PictureFormat::Jpeg;
    if (ext == "png") return PictureFormat::Png;
    if (ext == "tif") return PictureFormat::Tiff;
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "eps") return PictureFormat::Eps;
    if (ext == "pcx") return PictureFormat::Pcx;
    if (ext == "img") return PictureFormat::GemImg;
    if (ext == "tga") return PictureFormat::Tga;
    return PictureFormat::Unknown;  // the netpbm sources and the script
}

// A new fixture whose extension is missing from FormatOfFixture is expected to be Unknown.
TEST(PictureFormat, EveryFixtureIsToldByItsContent)
{
    for (const std::string& name : PictureFixtureNames()) {
        EXPECT_EQ(RecognisePictureFormat(ReadPictureFixture(name)), FormatOfFixture(name)) << name;
    }
}

TEST(PictureFormat, SignaturesAndNearMisses)
{
    std::vector<uint8_t> wpg = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 0x16, 1, 0, 0, 0, 0, 0};
    std::vector<uint8_t> wordPerfectText = wpg;
    wordPerfectText[9] = 0x0A;  // a WordPerfect document, not a graphics file
    std::vector<uint8_t> bmp(40, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    // The info header's size; 40 is a known one, 41 below is not.
    bmp[14] = 40;
    std::vector<uint8_t> notBmp = bmp;
    notBmp[14] = 41;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureFormat format;
    } cases[] = {
        {"empty", {}, PictureFormat::Unknown},
        {"WPG header", wpg, PictureFormat::Wpg},
        {"WordPerfect text", wordPerfectText, PictureFormat::Unknown},
        {"BMP info header", bmp, PictureFormat::Bmp},
        {"BM and no known header size", notBmp, PictureFormat::Unknown},
        {"PostScript", Bytes("%!PS-Adobe-3.0\n"), PictureFormat::Eps},
        {"DOS EPS mark", {0xC5, 0xD0, 0xD3, 0xC6}, PictureFormat::Eps},
        {"SVG after a byte order mark and blanks", Bytes("\xEF\xBB\xBF \n<svg width='1'/>"), PictureFormat::Svg},
        {"SVG after an XML declaration and a comment", Bytes("<?xml version='1.0'?><!-- x --><svg>"), PictureFormat::Svg},
        {"an element that only starts like svg", Bytes("<svgx/>"), PictureFormat::Unknown},
        {"XML that is not SVG", Bytes("<?xml version='1.0'?><html/>"), PictureFormat::Unknown},
        {"text", Bytes("just some words"), PictureFormat::Unknown},
        {"JPEG", {0xFF, 0xD8, 0xFF, 0xE0}, PictureFormat::Jpeg},
        {"big-endian TIFF", {'M', 'M', 0, '*'}, PictureFormat::Tiff},
    };
    for (const auto& c : cases) EXPECT_EQ(RecognisePictureFormat(c.bytes), c.format) << c.what;
}

std::vector<uint8_t> DosEps(uint32_t offset, uint32_t length, const std::string& rest)
{
    // The mark, six numbers and two closing bytes make 4 + 24 + 2 = 30, so rest begins at offset
    // 30.
    std::vector<uint8_t> f = {0xC5, 0xD0, 0xD3, 0xC6};
    for (uint32_t v : {offset, length, 0u, 0u, 0u, 0u}) {
        // Lowest byte first: 30 becomes 1E 00 00 00.
        for (int i = 0; i < 4; ++i) f.push_back(uint8_t(v >> (8 * i)));
    }
    f.push_back(0xFF);
    f.push_back(0xFF);
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

std::string Text(std::optional<std::span<const uint8_t>> s)
{
    // Copies the bytes, since the span may point into a temporary that lives only until the
    // calling statement ends.
    return s ? std::string(s->begin(), s->end()) : "(none)";
}

TEST(EpsFile, ThePostScriptOfEachForm)
{
    const auto plain = Bytes("%!PS-Adobe-3.0 EPSF-3.0\n");
    EXPECT_EQ(Text(EpsPostScript(plain)), "%!PS-Adobe-3.0 EPSF-3.0\n");
    EXPECT_EQ(Text(EpsPostScript(DosEps(30, 4, "%!PSpreview"))), "%!PS");
    EXPECT_EQ(Text(EpsPostScript(DosEps(32, 3, "..%!Pxx"))), "%!P");

    // Sections the header claims but the file has not, and empty ones.
    EXPECT_EQ(Text(EpsPostScript(DosEps(30, 12, "%!PS"))), "(none)");
    // In 32 bits the sum wraps round to 0x10, which would seem to lie inside this 34-byte file.
    EXPECT_EQ(Text(EpsPostScript(DosEps(0xFFFFFFF0, 0x20, "%!PS"))), "(none)");
    // Offset 4 lies inside the header itself.
    EXPECT_EQ(Text(EpsPostScript(DosEps(4, 4, "%!PS"))), "(none)");
    EXPECT_EQ(Text(EpsPostScript(DosEps(30, 0, "%!PS"))), "(none)");
    // Too short to hold even the whole offset.
    EXPECT_EQ(Text(EpsPostScript(std::vector<uint8_t>{0xC5, 0xD0, 0xD3, 0xC6, 30, 0})), "(none)");

    // The committed fixture: its PostScript is the plain file it was made from.
    EXPECT_EQ(Text(EpsPostScript(ReadPictureFixture("halves_dos_binary.eps"))),
              Text(ReadPictureFixture("halves.eps")));
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

TEST(PngChunks, ACompleteFileEndsWithItsEndChunk)
{
    const std::vector<uint8_t> png = ReadPictureFixture("colour24_convert.png");
    EXPECT_TRUE(PngChunksComplete(png));
    // Cut anywhere, the chunks no longer reach the end chunk.
    for (size_t n : {size_t(0), size_t(8), size_t(20), size_t(33), png.size() / 2, png.size() - 1}) {
        // The lengths stand for nothing at all, the signature alone, a cut first chunk, the end of
        // that chunk, the middle and one byte missing.
        EXPECT_FALSE(PngChunksComplete(std::span(png).first(n))) << n;
    }
    // A chunk length that points past the end of the file.
    std::vector<uint8_t> lying = png;
    // The high byte of the first chunk's length, so 13 becomes 0x7F00000D.
    lying[8] = 0x7F;
    EXPECT_FALSE(PngChunksComplete(lying));
}

} // namespace
} // namespace tabulon
