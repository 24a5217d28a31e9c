// Metafiles drawn by the player on real devices: the pixels of an image, compared with what
// the drawing should show, and a PDF that keeps them as vectors.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/base/file_system.h"
#include "core/picture/draw_metafile_file.h"
#include "core/picture/wmf_player.h"
#include "qt/support/image_probe.h"
#include "support/run_program.h"
#include "qt/surface/image_surface.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using wmf_test::Dib24;
using wmf_test::High;
using wmf_test::Low;
using wmf_test::TextWords;
using wmf_test::WmfBuilder;

constexpr QRgb kRedRgb = 0xFF0000, kBlueRgb = 0x0000FF, kGreenRgb = 0x00FF00;

const std::string kLibreOfficeWmf = TABULON_FIXTURES_DIR "/pictures/wmf_shapes_soffice.wmf";

bool IsRed(QRgb c) { return c == kRedRgb; }
bool IsBlue(QRgb c) { return c == kBlueRgb; }

QImage DrawLibreOfficeWmf(int x0, int y0, int width, int height, int margin)
{
    ImageSurface canvas(width + 2 * margin, height + 2 * margin, 96);
    int32_t nw = 0, nh = 0;
    EXPECT_EQ(DrawMetafileFile(canvas.surface, DiskFileSystem(), x0, y0, nw, nh, width, height, kLibreOfficeWmf),
              kMetafileDrawn);
    canvas.surface.End();
    return canvas.image;
}

TEST(WmfRender, LibreOfficeDrawingLandsWhereItsPageSaysAtAnyScale)
{
    // The page is 4 x 3 cm: the red square covers 0.2..1.8 cm each way, the blue circle has
    // its centre at (3, 1) cm and a radius of 0.8 cm, and the text stands from 2 cm down.
    for (const double perCm : {100.0, 50.0}) {
        const int x0 = 10, y0 = 20;
        const QImage image = DrawLibreOfficeWmf(x0, y0, int(4 * perCm), int(3 * perCm), 20);
        auto at = [&](double xCm, double yCm) {
            return QPoint(x0 + int(std::lround(xCm * perCm)), y0 + int(std::lround(yCm * perCm)));
        };
        SCOPED_TRACE(::testing::Message() << perCm << " pixels a centimetre");

        const QRect square(at(0.2, 0.2), at(1.8, 1.8) - QPoint(1, 1));
        EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(at(0, 0), at(2, 1.9))), square);
        EXPECT_EQ(CountPixels(image, square, IsRed), square.width() * square.height());

        const QPoint centre = at(3, 1);
        const double radius = 0.8 * perCm;
        int inside = 0, outside = 0;
        for (int i = 0; i < 16; ++i) {
            const double a = i * 2 * M_PI / 16;
            const QPoint in = centre + QPoint(int(0.9 * radius * std::cos(a)), int(0.9 * radius * std::sin(a)));
            const QPoint out = centre + QPoint(int(1.1 * radius * std::cos(a)), int(1.1 * radius * std::sin(a)));
            inside += IsBlue(RgbAt(image, in.x(), in.y())) ? 1 : 0;
            outside += RgbAt(image, out.x(), out.y()) == kWhiteRgb ? 1 : 0;
        }
        EXPECT_EQ(inside, 16);
        EXPECT_EQ(outside, 16);

        // dark ink in the text's frame only
        const QRect text = DarkBounds(image, QRect(at(0, 1.9), at(4, 3)));
        ASSERT_FALSE(text.isNull());
        EXPECT_GE(text.left(), at(0.2, 0).x());
        EXPECT_LE(text.bottom(), at(0, 2.9).y());
        EXPECT_TRUE(DarkBounds(image, QRect(at(0, 0), at(4, 1.9))).isNull());
    }
}

// What a pixel shows, leaving out the blends at the edges of shapes and glyphs.
char Kind(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 200 && g > 200 && b > 200) return 'w';
    if (r > 200 && g < 60 && b < 60) return 'r';
    if (b > 200 && r < 60 && g < 60) return 'b';
    if (r < 100 && g < 100 && b < 100) return 'k';
    return '?';
}

TEST(WmfRender, LibreOfficeDrawingLooksAsLibreOfficeDrawsIt)
{
    // LibreOffice's own picture of the drawing at 100 pixels a centimetre, and the player's
    // of the metafile LibreOffice wrote of it, at the same scale.
    const QImage reference(QStringLiteral(TABULON_FIXTURES_DIR "/pictures/wmf_shapes_soffice_reference.png"));
    ASSERT_EQ(reference.size(), QSize(400, 300));
    const QImage played = DrawLibreOfficeWmf(0, 0, 400, 300, 0);
    int differ = 0, decided = 0;
    std::map<char, int> referenceKinds, playedKinds;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const char want = Kind(RgbAt(reference, x, y)), got = Kind(RgbAt(played, x, y));
            ++referenceKinds[want];
            ++playedKinds[got];
            if (want == '?' || got == '?') continue;
            ++decided;
            differ += want != got ? 1 : 0;
        }
    }
    // Shapes agree but for their edges; letters are smoothed differently.
    EXPECT_LT(differ, decided / 200) << differ << " of " << decided;
    for (char kind : {'r', 'b'}) {
        EXPECT_NEAR(playedKinds[kind], referenceKinds[kind], referenceKinds[kind] / 100) << kind;
    }
    EXPECT_NEAR(playedKinds['k'], referenceKinds['k'], referenceKinds['k'] / 10);
    EXPECT_GT(referenceKinds['k'], 500);
}

TEST(WmfRender, ClassicMetafileShapesPicturesAndTurnedText)
{
    // Logical units 0..100 onto 200 x 200 pixels.
    const uint32_t red = 0x0000FF, blue = 0xFF0000;
    WmfBuilder b;
    b.Record(0x020C, {100, 100});                                   // window extent
    b.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {0});          // null pen
    b.Record(0x02FC, {0, Low(red), High(red), 0}).Record(0x012D, {1});
    b.Record(0x041B, {40, 40, 10, 10});                             // red square 10..40
    b.Record(0x02FC, {0, Low(blue), High(blue), 0}).Record(0x012D, {2});
    b.Record(0x081A, {0, 75, 25, 100, 40, 90, 10, 60});             // quarter pie, upper right
    // a 2 x 2 picture stretched over 10..40 x 60..90
    b.Record(0x0F43, {Low(0x00CC0020), High(0x00CC0020), 0, 2, 2, 0, 0, 30, 30, 60, 10},
             Dib24({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}));
    // "HH" turned a quarter, from (80, 95) upwards
    std::vector<uint16_t> font = {uint16_t(-10), 0, 900, 900, 400, 0, 0, 0, 0};
    for (uint16_t w : TextWords("Liberation Sans")) font.push_back(w);
    b.Record(0x02FB, font).Record(0x012D, {3});
    b.Record(0x0102, {1});                                          // transparent
    b.Record(0x012E, {24});                                         // baseline
    std::vector<uint16_t> text = {2};
    for (uint16_t w : TextWords("HH")) text.push_back(w);
    text.push_back(95);
    text.push_back(80);
    b.Record(0x0521, text);

    ImageSurface canvas(200, 200, 96);
    WindowMapping start;
    start.viewportExt = {200, 200};
    ASSERT_TRUE(PlayWmf(canvas.surface, b.Bytes(), start));
    canvas.surface.End();
    const QImage& image = canvas.image;

    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 0, 100, 100)), QRect(QPoint(20, 20), QPoint(79, 79)));
    // the pie: box 120..179 x 20..79, from three o'clock to twelve
    EXPECT_EQ(RgbAt(image, 165, 35), kBlueRgb);
    EXPECT_EQ(RgbAt(image, 135, 35), kWhiteRgb);
    EXPECT_EQ(RgbAt(image, 165, 65), kWhiteRgb);
    // the picture's quarters, away from where smooth stretching blends them
    EXPECT_EQ(RgbAt(image, 30, 130), kRedRgb);
    EXPECT_EQ(RgbAt(image, 70, 130), kGreenRgb);
    EXPECT_EQ(RgbAt(image, 30, 170), kBlueRgb);
    EXPECT_EQ(RgbAt(image, 70, 170), kWhiteRgb);
    // the text reads upwards from (160, 190), its letters to the left of the baseline
    const QRect turned = DarkBounds(image, QRect(100, 100, 100, 100));
    ASSERT_FALSE(turned.isNull());
    EXPECT_GT(turned.height(), turned.width());
    EXPECT_LE(turned.bottom(), 190);
    EXPECT_LE(turned.right(), 161);
    EXPECT_GE(turned.left(), 160 - 20);
}

TEST(WmfRender, APdfKeepsTheMetafileAsVectors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("label.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(2, 2), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface surface(writer);
        ASSERT_TRUE(surface.IsActive());
        int32_t nw = 0, nh = 0;
        // 4 x 3 cm at 600 dpi
        EXPECT_EQ(DrawMetafileFile(surface, DiskFileSystem(), 60, 60, nw, nh, 945, 709, kLibreOfficeWmf),
                  kMetafileDrawn);
    }
    const fixtures::RunResult text = fixtures::RunProgram("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.Started()) << "pdftotext is not installed";
    EXPECT_NE(text.out.find("WMF 42"), std::string::npos) << text.out;

    // No picture in it: the square, the circle and the text are drawn, not pasted.
    const fixtures::RunResult images = fixtures::RunProgram("pdfimages", {"-list", pdf});
    ASSERT_TRUE(images.Started());
    size_t lines = 0;
    for (char c : images.out) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 2u) << images.out;  // the two heading lines alone

    // And it shows: the square's middle is red at any resolution it is rasterised at.
    const fixtures::RunResult raster =
        fixtures::RunProgram("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, dir.filePath("page").toStdString()});
    ASSERT_EQ(raster.status, 0);
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // (60 + 945 / 4) / 600 inch across and (60 + 709 / 3) / 600 down, at 150 dpi
    EXPECT_EQ(RgbAt(page, int((60 + 945 / 4.0) / 4), int((60 + 709 / 3.0) / 4)), kRedRgb);
}

} // namespace
} // namespace tabulon
