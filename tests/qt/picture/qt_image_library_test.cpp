// The Qt image library over real files: each format's fixtures drawn and compared with the
// picture the tool that wrote them was given; vectors drawn at any size and kept as vectors
// in PDFs; every kind of unreadable file answered with its error code.
#include "qt/picture/qt_image_library.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/picture/image_error.h"
#include "qt/support/image_probe.h"
#include "support/pipe_deadline.h"
#include "support/run_program.h"
#include "qt/surface/image_surface.h"
#include "support/recording_surface.h"
#include "wpg_files.h"

namespace tabulon {
namespace {

using fixtures::WpgFile;

std::string FixturePath(const std::string& name) { return std::string(TABULON_FIXTURES_DIR "/pictures/") + name; }

QImage Source(const std::string& name)
{
    const QImage image(QString::fromStdString(FixturePath(name)));
    EXPECT_FALSE(image.isNull()) << name;
    // Every source is brought to 32-bit RGB, so mono, grey and palette pictures compare with a
    // page in the same terms.
    return image.convertToFormat(QImage::Format_RGB32);
}

int ChannelDistance(QRgb a, QRgb b)
{
    // The worst channel counts, not the sum, and alpha is left out: (255, 0, 0) against (250, 3,
    // 0) gives 5.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The largest channel difference between page's area at (x, y) and picture.
int LargestDifference(const QImage& page, int x, int y, const QImage& picture)
{
    // The page must hold the whole picture from (x, y) on. The worst pixel decides, so one wrong
    // pixel is not averaged away by many right ones.
    int worst = 0;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            worst = std::max(worst, ChannelDistance(page.pixel(x + px, y + py), picture.pixel(px, py)));
        }
    }
    return worst;
}

class QtImageLibraryTest : public ::testing::Test {
protected:
    // Declared before the library, so the library is destroyed first, while the files it may have
    // opened still exist.
    QTemporaryDir dir;
    QtImageLibrary library{PictureDecodeOptions{GhostscriptOptions{3000}}};

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a caller opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    std::string Write(const std::string& name, const std::string& text) { return Write(name, std::vector<uint8_t>(text.begin(), text.end())); }

    // Opens path and draws it on a white page of pageW x pageH at (x, y), w x h (0 x 0: its
    // natural size); the header's size goes to natural.
    QImage Draw(const std::string& path, int pageW, int pageH, int x, int y, int w, int h, TBitmapHeader* natural = nullptr)
    {
        const int32_t handle = library.DecompressBitmap(path);
        // ASSERT_GE cannot be used in a function that returns a value, so a failed opening is
        // recorded here and the page goes back with nothing drawn on it.
        EXPECT_GE(handle, 0) << path;
        ImageSurface page(pageW, pageH, 96);
        if (handle < 0) return page.image;
        const TBitmapHeader size = library.GetBitmapHeader(handle);
        if (natural) *natural = size;
        // Width and height fall back to the natural size each on its own, so a 0 for one of them
        // does not affect the other.
        library.DisplayBitmap(handle, page.surface, x, y, w != 0 ? w : size.Width, h != 0 ? h : size.Height);
        library.DeleteBitmap(handle);
        // Painting has to be finished before the image is read.
        page.surface.End();
        return page.image;
    }
};

TEST_F(QtImageLibraryTest, RastersDrawnAtTheirOwnSizeAreTheirSourcePictures)
{
    const struct {
        const char* file;
        const char* source;
        // The largest difference allowed in a channel: 0 asks for the exact pixels, and only the
        // JPEG files get more.
        int tolerance;
    } cases[] = {
        {"colour24_convert.bmp", "colour24.ppm", 0},
        {"mono_1bit_convert.bmp", "mono.pbm", 0},
        {"colour24_convert.png", "colour24.ppm", 0},
        {"colour_palette_convert.gif", "colour_palette.ppm", 0},
        {"colour24_lzw_convert.tif", "colour24.ppm", 0},
        {"colour24_convert.jpg", "colour24.ppm", 40},  // lossy
        {"colour_palette_progressive_convert.jpg", "colour_palette.ppm", 40},
        {"colour_palette_rle8_convert.bmp", "colour_palette.ppm", 0},
        {"pcx_24bit_ppmtopcx.pcx", "colour24.ppm", 0},
        {"pcx_8bit_convert.pcx", "colour_palette.ppm", 0},
        {"pcx_1bit_ppmtopcx.pcx", "mono.pbm", 0},
        {"tga_rgb24_rle_pamtotga.tga", "colour24.ppm", 0},
        {"tga_cmap24_pamtotga.tga", "colour_palette.ppm", 0},
        {"tga_grey_pamtotga.tga", "grey.pgm", 0},
        {"gem_mono_pbmtogem.img", "mono.pbm", 0},
    };
    for (const auto& c : cases) {
        const QImage source = Source(c.source);
        TBitmapHeader natural;
        // The page leaves 3 pixels free at the left and right and 2 above and below. A picture 23
        // wide gets a page of 29 and covers x from 3 to 25, so the two corners checked below, at 0
        // and 28, must stay white.
        const QImage page = Draw(FixturePath(c.file), source.width() + 6, source.height() + 4, 3, 2, 0, 0, &natural);
        EXPECT_EQ(natural.Width, source.width()) << c.file;
        EXPECT_EQ(natural.Height, source.height()) << c.file;
        EXPECT_LE(LargestDifference(page, 3, 2, source), c.tolerance) << c.file;
        EXPECT_EQ(RgbAt(page, 0, 0), kWhiteRgb) << c.file;
        EXPECT_EQ(RgbAt(page, source.width() + 5, source.height() + 3), kWhiteRgb) << c.file;
    }
}

TEST_F(QtImageLibraryTest, TransparencyShowsThePageBehind)
{
    // rgba_convert.png is the photograph with alpha rising from 0 at the left to 1 at the right.
    const QImage photo = Source("colour24.ppm");
    const QImage page = Draw(FixturePath("rgba_convert.png"), photo.width(), photo.height(), 0, 0, 0, 0);
    int worst = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            // Alpha as the fixture was made: 0 in the first column and exactly 1 in the last,
            // hence the division by the width less one.
            const double a = double(x) / (photo.width() - 1);
            const QRgb s = photo.pixel(x, y);
            // Each channel is blended with white and rounded by the 0.5: a source value of 100 at
            // alpha 0.5 gives 50 + 127.5 + 0.5 = 178.
            const QRgb expected = qRgb(int(qRed(s) * a + 255 * (1 - a) + 0.5), int(qGreen(s) * a + 255 * (1 - a) + 0.5),
                                       int(qBlue(s) * a + 255 * (1 - a) + 0.5));
            worst = std::max(worst, ChannelDistance(page.pixel(x, y), expected));
        }
    }
    // A few steps of difference are left for rounding in the stored alpha and in the blend.
    EXPECT_LE(worst, 3);
}

TEST_F(QtImageLibraryTest, ARasterIsStretchedIntoTheRectangle)
{
    // mono.pbm: a black box from (8, 4) to (52, 15) and a disc of radius 9 at (78, 12) on
    // white, 100 x 24; drawn twice as large at (10, 10).
    const QImage page = Draw(FixturePath("mono_1bit_convert.bmp"), 220, 70, 10, 10, 200, 48);
    EXPECT_EQ(InkBounds(page), QRect(10, 10, 200, 48));  // the diagonal line reaches every edge
    EXPECT_EQ(RgbAt(page, 10 + 60, 10 + 20), kBlackRgb);   // inside the box (30, 10)
    EXPECT_EQ(RgbAt(page, 10 + 156, 10 + 24), kBlackRgb);  // the disc's centre
    // Offsets on the page are source positions doubled, so this is (65, 3) in the source: right of
    // the box, which ends at 52, and left of the disc, which starts at 78 - 9 = 69.
    EXPECT_EQ(RgbAt(page, 10 + 130, 10 + 6), kWhiteRgb);   // between them, above the line
}

// The vector fixtures and files: 72 x 36 points (1 x 0.5 inch), left half red, right half blue.
class VectorPictureTest : public QtImageLibraryTest {
protected:
    // 48 x 24 palette indices: 1 (red) on the left, 2 (blue) on the right.
    static std::vector<std::vector<uint8_t>> HalvesBitmap()
    {
        std::vector<uint8_t> row(24, 1);
        // The 24 entries already there stay 1; the ones that resize adds are 2.
        row.resize(48, 2);
        return std::vector<std::vector<uint8_t>>(24, row);
    }

    std::vector<std::pair<std::string, std::string>> Halves()
    {
        // The colour map starts at index 1, so 1 is red and 2 is blue, the indices that both the
        // fills here and the bitmap's pixels use. The drawing is 1200 units for one inch, which
        // puts the line between the halves at 600.
        const WpgFile wpg1 = WpgFile(1)
                                 .Start1(1200, 600)
                                 .Colormap1(1, {255, 0, 0, 0, 0, 255})
                                 .NoLine1()
                                 .Fill1(1)
                                 .Rectangle1(0, 0, 600, 600)
                                 .Fill1(2)
                                 .Rectangle1(600, 0, 600, 600)
                                 .End1();
        // The 48 columns are spread over 1200 units, 25 units each, so the 24 red ones end at 600
        // like the red rectangle above.
        const WpgFile wpg1Bitmap = WpgFile(1)
                                       .Start1(1200, 600)
                                       .Colormap1(1, {255, 0, 0, 0, 0, 255})
                                       .Bitmap1(0, 0, 1200, 600, 48, HalvesBitmap())
                                       .End1();
        // Here the colours are given directly, without a colour map. The two polygons share the
        // edge at x = 600, so no gap shows the page between them.
        const WpgFile wpg2 = WpgFile(2)
                                 .Start2(1200, 600)
                                 .BrushColour2(255, 0, 0)
                                 .Polygon2({0, 0, 600, 0, 600, 600, 0, 600})
                                 .BrushColour2(0, 0, 255)
                                 .Polygon2({600, 0, 1200, 0, 1200, 600, 600, 600})
                                 .End2();
        // The name goes into failure messages, the path to the library. The WPG files are written
        // into the test's own directory on every call, under the same names.
        return {
            {"SVG by hand", FixturePath("halves.svg")},
            {"EPS by hand", FixturePath("halves.eps")},
            {"EPS by ps2eps", FixturePath("halves_ps2eps.eps")},
            {"DOS binary EPS", FixturePath("halves_dos_binary.eps")},
            {"WPG 1 rectangles", Write("rectangles.wpg", wpg1.bytes)},
            {"WPG 1 bitmap", Write("bitmap.wpg", wpg1Bitmap.bytes)},
            {"WPG 2 polygons", Write("polygons.wpg", wpg2.bytes)},
        };
    }
};

// The tolerance takes in small losses from colour conversion but no visible blend: (247, 8, 8)
// still counts as red, (246, 0, 0) does not.
bool Red(QRgb c) { return ChannelDistance(c, qRgb(255, 0, 0)) <= 8; }
bool Blue(QRgb c) { return ChannelDistance(c, qRgb(0, 0, 255)) <= 8; }

TEST_F(VectorPictureTest, NaturalSizeAtNinetySixPixelsAnInchAndStretchedAtWill)
{
    for (const auto& [what, path] : Halves()) {
        TBitmapHeader natural;
        const QImage own = Draw(path, 110, 60, 5, 5, 0, 0, &natural);
        // 72 points are one inch, which is 96 pixels, and 36 points are 48.
        EXPECT_EQ(natural.Width, 96) << what;
        EXPECT_EQ(natural.Height, 48) << what;
        // 24 and 72 are the middles of the left and right halves of 96 pixels, far from the line
        // where the colours meet.
        EXPECT_TRUE(Red(own.pixel(5 + 24, 5 + 24))) << what;
        EXPECT_TRUE(Blue(own.pixel(5 + 72, 5 + 24))) << what;

        const QImage big = Draw(path, 420, 120, 10, 10, 400, 100);
        const QRect ink = InkBounds(big);
        // A box of 400 x 100 at (10, 10) has its last pixels at 409 and 109. One pixel either way
        // is allowed for smoothed edges.
        EXPECT_NEAR(ink.left(), 10, 1) << what;
        EXPECT_NEAR(ink.top(), 10, 1) << what;
        EXPECT_NEAR(ink.right(), 409, 1) << what;
        EXPECT_NEAR(ink.bottom(), 109, 1) << what;
        // Away from the edges (where a smoothly stretched bitmap blends) every pixel is pure.
        EXPECT_EQ(CountPixels(big, QRect(16, 16, 186, 88), [](QRgb c) { return !Red(c); }), 0) << what;
        // The colours meet at x = 10 + 200 = 210. The red area counted ends at 201 and the blue
        // one starts at 218, which leaves 8 pixels out on each side of the seam and 6 along the
        // outer edges.
        EXPECT_EQ(CountPixels(big, QRect(218, 16, 186, 88), [](QRgb c) { return !Blue(c); }), 0) << what;
    }
}

TEST_F(VectorPictureTest, OnASurfaceWithoutAPainterAsARasterOfTheTargetSize)
{
    const int32_t handle = library.DecompressBitmap(FixturePath("halves.svg"));
    ASSERT_GE(handle, 0);
    RecordingSurface surface;
    library.DisplayBitmap(handle, surface, 4, 5, 40, 20);
    // The raster is made at the 40 x 20 asked for, not at the natural 96 x 48, so the surface has
    // nothing to scale. The target follows as corners: 4 + 40 = 44 and 5 + 20 = 25.
    EXPECT_EQ(surface.log, std::vector<std::string>{"DrawRaster 40,20,4,5,44,25"});
}

TEST_F(VectorPictureTest, APdfHoldsVectorsThatStaySharp)
{
    for (const auto& [what, path] : Halves()) {
        if (what == "WPG 1 bitmap") continue;  // a picture of two pixels is no vector
        const std::string pdf = dir.filePath("vectors.pdf").toStdString();
        {
            // The inner block ends the surface and then the writer, in that order, so the PDF is
            // complete before the programs below read it.
            QPdfWriter writer(QString::fromStdString(pdf));
            // At 1200 units an inch the page of 2 x 1 inches is 2400 x 1200 units. Without margins
            // the origin is the corner of the paper, which the positions checked later count on.
            // All of this is set before the surface is made on the writer.
            writer.setResolution(1200);
            writer.setPageSize(QPageSize(QSizeF(2, 1), QPageSize::Inch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QtSurface surface(writer);
            const int32_t handle = library.DecompressBitmap(path);
            ASSERT_GE(handle, 0) << what;
            library.DisplayBitmap(handle, surface, 240, 120, 1200, 600);  // 1 x 0.5 inch at (0.2, 0.1)
            library.DeleteBitmap(handle);
        }
        const fixtures::RunResult images = fixtures::RunProgram("pdfimages", {"-list", pdf});
        ASSERT_TRUE(images.Started()) << "pdfimages is not installed";
        // pdfimages prints two heading lines and then one line for each image, so exactly two line
        // ends mean that the PDF holds no bitmap.
        EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << what << "\n" << images.out;

        // At 600 dpi the halves meet at x = 120 + 300 = 420, with no blur around it.
        const std::string prefix = dir.filePath("page").toStdString();
        // With -singlefile the output is the prefix plus .png, without a page number. At 600 dpi
        // the page comes out as 1200 x 600 pixels.
        const fixtures::RunResult render = fixtures::RunProgram("pdftoppm", {"-r", "600", "-png", "-singlefile", pdf, prefix});
        ASSERT_EQ(render.status, 0);
        const QImage page(QString::fromStdString(prefix + ".png"));
        ASSERT_EQ(page.size(), QSize(1200, 600)) << what;
        // The picture starts at 0.2 x 600 = 120 across and 0.1 x 600 = 60 down. The samples lie
        // two pixels either side of the seam at 420, two pixels inside the top left corner, and
        // three pixels left of the picture.
        EXPECT_TRUE(Red(page.pixel(418, 200))) << what;
        EXPECT_TRUE(Blue(page.pixel(422, 200))) << what;
        EXPECT_TRUE(Red(page.pixel(122, 62))) << what;
        EXPECT_EQ(RgbAt(page, 117, 200), kWhiteRgb) << what;
    }
}

// The CRC-32 of PNG chunks (ISO 3309, the polynomial reflected: 0xEDB88320).
uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t from)
{
    // The register starts with all bits set and is inverted at the end, as the PNG standard asks;
    // a reader would reject a chunk summed otherwise.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // 0u - (crc & 1) is all ones when the low bit is set and 0 when it is not, so the
        // polynomial is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutU32(std::vector<uint8_t>& f, uint32_t v)
{
    // Highest byte first, the order PNG uses: 0x01020304 is stored as 01 02 03 04.
    for (int i = 3; i >= 0; --i) f.push_back(uint8_t(v >> (8 * i)));
}

void PngChunk(std::vector<uint8_t>& f, const char* type, const std::vector<uint8_t>& data)
{
    PutU32(f, uint32_t(data.size()));
    // Taken after the length has been written, because the checksum covers the type and the data
    // but not the length. The length in turn counts the data alone.
    const size_t start = f.size();
    f.insert(f.end(), type, type + 4);
    f.insert(f.end(), data.begin(), data.end());
    PutU32(f, Crc32(f, start));
}

// A PNG that claims a width x height RGB picture and holds no pixel data.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> f = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, width);
    PutU32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    // The header is 4 + 4 + 5 = 13 bytes. Its length and checksum are right, so a reader gets as
    // far as the size it claims instead of stopping at a damaged chunk.
    PngChunk(f, "IHDR", header);
    PngChunk(f, "IDAT", {});
    PngChunk(f, "IEND", {});
    return f;
}

std::vector<uint8_t> Prefix(const std::string& fixture, size_t n)
{
    std::ifstream in(FixturePath(fixture), std::ios::binary);
    std::vector<uint8_t> bytes(n);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(n));
    // Cut to what was really read: a fixture shorter than n gives all its bytes, and one that
    // cannot be opened gives none.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

TEST_F(QtImageLibraryTest, EveryUnreadableFileHasItsCode)
{
    WpgFile encrypted(1);
    // The constructor has already put the file header into bytes, so the key can be set there
    // before the records are appended.
    encrypted.bytes[12] = 0x55;  // an encryption key
    encrypted.Start1(1200, 600).End1();
    // The DOS header takes 30 bytes and gives the place and length of each section, so 40 bytes
    // keep it whole while the PostScript it points to is cut off.
    std::vector<uint8_t> dosEpsBeyondItsEnd = Prefix("halves_dos_binary.eps", 40);

    // The files are written while this table is built, so they are all there before the first is
    // opened. The huge PNG claims 20000 x 20000 pixels, 1.6 billion bytes at four a pixel, and
    // must be answered as too large although its missing pixel data would also make it corrupted.
    const struct {
        const char* what;
        std::string path;
        int32_t code;
    } cases[] = {
        {"missing file", dir.filePath("missing.pcx").toStdString(), kImageFileNotFound},
        {"a directory", dir.path().toStdString(), kImageFileNotFound},
        {"empty file", Write("empty.bmp", std::string()), kImageCorruptedFile},
        {"no picture format", Write("notes.png", std::string("just some words\n")), kImageCorruptedFile},
        {"PNG cut short", Write("cut.png", Prefix("colour24_convert.png", 60)), kImageCorruptedFile},
        {"GIF cut short", Write("cut.gif", Prefix("colour_palette_convert.gif", 20)), kImageCorruptedFile},
        {"PCX cut short", Write("cut.pcx", Prefix("pcx_24bit_ppmtopcx.pcx", 200)), kImageCorruptedFile},
        {"PNG beyond the size limit", Write("huge.png", PngHeader(20000, 20000)), kImageOutOfMemory},
        {"SVG that does not parse", Write("broken.svg", std::string("<svg xmlns='http://www.w3.org/2000/svg'><rect")), kImageCorruptedFile},
        {"WPG without a drawing", Write("empty.wpg", WpgFile(1).bytes), kImageCorruptedFile},
        {"encrypted WPG", Write("encrypted.wpg", encrypted.bytes), kImageFormatNotAllowed},
        {"PostScript that fails", Write("error.eps", std::string("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nnosuchoperator\n")), kImageCorruptedFile},
        {"DOS EPS section beyond the file", Write("beyond.eps", dosEpsBeyondItsEnd), kImageCorruptedFile},
    };
    for (const auto& c : cases) {
        // The error code comes back in place of a handle. The other tests take 0 and above as a
        // handle.
        EXPECT_EQ(library.DecompressBitmap(c.path), c.code) << c.what;
    }
}

TEST_F(QtImageLibraryTest, APipeIsNoPictureAndIsNotWaitedOn)
{
    const std::string pipe = dir.filePath("logo.png").toStdString();
    ASSERT_TRUE(fixtures::MakePipe(pipe));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. The call therefore runs under a deadline, and the .png name alone must not get
    // the pipe opened as a picture.
    EXPECT_EQ(fixtures::WithinDeadline(pipe, [&] { return library.DecompressBitmap(pipe); }), kImageFileNotFound);
}

TEST_F(QtImageLibraryTest, PostScriptThatRunsForeverIsStopped)
{
    const auto start = std::chrono::steady_clock::now();
    // The empty procedure is repeated without end, so the conversion ends only when the library
    // stops it.
    const std::string path = Write("forever.eps", std::string("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n{} loop\n"));
    EXPECT_EQ(library.DecompressBitmap(path), kImageCorruptedFile);
    // A generous bound for slow machines: it tells a stopped run from an endless one and does not
    // measure the time limit itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(QtImageLibraryTest, HandlesAreOneAPictureUntilDeleted)
{
    const int32_t a = library.DecompressBitmap(FixturePath("colour24_convert.png"));
    const int32_t b = library.DecompressBitmap(FixturePath("colour24_convert.png"));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // The same file opened twice gives two handles, so deleting one must leave the other usable.
    EXPECT_NE(a, b);
    library.DeleteBitmap(a);
    EXPECT_EQ(library.GetBitmapHeader(a).Width, 0);
    EXPECT_EQ(library.GetBitmapHeader(b).Width, 23);

    ImageSurface page(30, 30, 96);
    library.DisplayBitmap(a, page.surface, 0, 0, 30, 30);  // deleted: nothing
    library.DisplayBitmap(12345, page.surface, 0, 0, 30, 30);
    page.surface.End();
    // A null rectangle means no ink at all: neither the deleted handle nor the made-up number
    // painted anything.
    EXPECT_TRUE(InkBounds(page.image).isNull());
}

TEST_F(VectorPictureTest, BoxesOfAnyThirtyTwoBitSizeDrawWithoutHarm)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // The PNG takes the boxes through the drawing of rasters, the halves through that of vectors.
    std::vector<std::string> paths = {FixturePath("colour24_convert.png")};
    for (const auto& [what, path] : Halves()) paths.push_back(path);
    for (const std::string& path : paths) {
        const int32_t handle = library.DecompressBitmap(path);
        ASSERT_GE(handle, 0) << path;
        ImageSurface page(20, 20, 96);
        // This box ends at kMin + kMax = -1, just short of the page. The far edges of the next one
        // would be at 4294967294, which 32 bits signed cannot hold.
        library.DisplayBitmap(handle, page.surface, kMin, kMin, kMax, kMax);
        library.DisplayBitmap(handle, page.surface, kMax, kMax, kMax, kMax);
        library.DisplayBitmap(handle, page.surface, 0, 0, kMax, kMax);  // covers the page
        // A negative size, placed on the very pixel checked below: it must not wipe out what the
        // box before it painted there.
        library.DisplayBitmap(handle, page.surface, 10, 10, kMin, kMin);
        page.surface.End();
        EXPECT_NE(RgbAt(page.image, 10, 10), kWhiteRgb) << path;
        library.DeleteBitmap(handle);
    }
}

} // namespace
} // namespace tabulon
