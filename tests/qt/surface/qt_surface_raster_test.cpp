// Pictures on the Qt surface: pixels as given at their own size, smooth stretching, alpha,
// the clip, and lossless pictures in PDF files (read back with poppler's pdfimages).
#include "qt/surface/qt_surface.h"

#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "support/run_program.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

TRasterImage FromQImage(const QImage& source)
{
    // Format_ARGB32 keeps a pixel as one 32-bit number with alpha on top and colours not
    // premultiplied, so whole rows can be appended as uint32_t, top row first.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    TRasterImage image{argb.width(), argb.height(), {}};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        image.argb.insert(image.argb.end(), row, row + argb.width());
    }
    return image;
}

QImage Fixture(const char* name)
{
    const QImage image(QStringLiteral(TABULON_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    // A missing fixture is reported by name here, and the null image is still returned to the
    // caller.
    EXPECT_FALSE(image.isNull()) << name;
    return image;
}

// How many pixels of a w x h area at (x, y) of page differ from picture's.
int DifferingPixels(const QImage& page, int x, int y, const QImage& picture)
{
    int n = 0;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            n += RgbAt(page, x + px, y + py) != RgbAt(picture, px, py) ? 1 : 0;
        }
    }
    return n;
}

TEST(QtSurfaceRaster, AtItsOwnSizeEveryPixelIsThePictures)
{
    const QImage photo = Fixture("colour24.ppm");  // 23 x 17
    ImageSurface s(40, 30, 96);
    // Right and bottom are exclusive: 28 - 5 = 23 and 21 - 4 = 17, exactly the photo's size, so no
    // pixel needs resampling.
    s.surface.DrawRaster(FromQImage(photo), {5, 4, 28, 21});
    s.surface.End();
    EXPECT_EQ(DifferingPixels(s.image, 5, 4, photo), 0);
    EXPECT_EQ(InkBounds(s.image), QRect(5, 4, 23, 17));
}

TEST(QtSurfaceRaster, StretchesIntoTheRectangleAndMirrorsNothing)
{
    // Four colours, stretched 20 times: near each corner the corner's colour, unmixed.
    const TRasterImage quad{2, 2, {OpaqueRgb(255, 0, 0), OpaqueRgb(0, 255, 0), OpaqueRgb(0, 0, 255), OpaqueRgb(0, 0, 0)}};
    ImageSurface s(50, 50, 96);
    s.surface.DrawRaster(quad, {45, 45, 5, 5});  // given the wrong way round
    s.surface.End();
    EXPECT_EQ(InkBounds(s.image), QRect(5, 5, 40, 40));
    // A source pixel covers 20 pixels here and its centre lies 10 from the edge. The samples are
    // about 2.5 pixels from the edges, outside the outer centres, where smooth stretching has no
    // neighbour to mix in.
    EXPECT_EQ(RgbAt(s.image, 7, 7), 0xFF0000u);
    EXPECT_EQ(RgbAt(s.image, 42, 7), 0x00FF00u);
    EXPECT_EQ(RgbAt(s.image, 7, 42), 0x0000FFu);
    EXPECT_EQ(RgbAt(s.image, 42, 42), 0x000000u);
}

TEST(QtSurfaceRaster, AlphaBlendsOverWhatIsThereAndTheClipHolds)
{
    const TRasterImage half{1, 1, {Argb(128, 0, 0, 0)}};
    ImageSurface s(20, 20, 96);
    s.surface.SetClipRect({0, 0, 10, 20});
    s.surface.DrawRaster(half, {0, 0, 20, 20});
    s.surface.End();
    // Black at alpha 128 over white leaves 255 - 128 = 127. The clip ends at x = 10, so the pixel
    // at 15 stays white although the rectangle reaches to 20.
    EXPECT_NEAR(qRed(s.image.pixel(5, 5)), 127, 1);
    EXPECT_EQ(RgbAt(s.image, 15, 5), kWhiteRgb);
}

TEST(QtSurfaceRaster, NothingForAnEmptyPictureOrRectangle)
{
    ImageSurface s(10, 10, 96);
    // Three ways to have nothing to draw: a picture without pixels, a rectangle whose left equals
    // its right, and a picture that claims 4 x 4 = 16 pixels but carries one.
    s.surface.DrawRaster({}, {0, 0, 10, 10});
    s.surface.DrawRaster({1, 1, {OpaqueRgb(0, 0, 0)}}, {3, 3, 3, 8});
    s.surface.DrawRaster({4, 4, {OpaqueRgb(0, 0, 0)}}, {0, 0, 10, 10});  // pixels missing
    s.surface.End();
    EXPECT_TRUE(InkBounds(s.image).isNull());
}

TEST(QtSurfaceRaster, APdfKeepsThePictureLossless)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("picture.pdf").toStdString();
    const QImage photo = Fixture("colour24.ppm");
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface surface(writer);
        ASSERT_TRUE(surface.IsActive());
        // Ten times the picture's size on the page: a picture resampled for the device would be
        // listed as 230x170 and not as 23x17.
        surface.DrawRaster(FromQImage(photo), {30, 30, 30 + 230, 30 + 170});
    }
    // One picture, of the picture's own size, stored without JPEG.
    const fixtures::RunResult list = fixtures::RunProgram("pdfimages", {"-list", pdf});
    ASSERT_TRUE(list.Started()) << "pdfimages is not installed";
    std::istringstream lines(list.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // Two heading lines and one picture. The assertion also protects the access to rows[2] below.
    ASSERT_EQ(rows.size(), 3u) << list.out;
    std::istringstream row(rows[2]);
    std::string page, num, type, width, height, color, comp, bpc, enc;
    row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc;
    EXPECT_EQ(width + "x" + height, "23x17");
    EXPECT_EQ(enc, "image") << list.out;

    // Numbering starts at 000, so the only picture becomes out-000.png. Comparing its pixels shows
    // that nothing was lost, which the encoding column alone would not.
    const fixtures::RunResult extract = fixtures::RunProgram("pdfimages", {"-png", pdf, dir.filePath("out").toStdString()});
    ASSERT_EQ(extract.status, 0);
    const QImage stored(dir.filePath("out-000.png"));
    ASSERT_EQ(stored.size(), photo.size());
    EXPECT_EQ(DifferingPixels(stored, 0, 0, photo), 0);
}

} // namespace
} // namespace tabulon
