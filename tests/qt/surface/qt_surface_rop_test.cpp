/*
 * Checks how raster operations combine pen and brush colours with what is already in an image, bit
 * by bit. Expected computes the right result from the number of the operation, independently of
 * the surface, and Gradient supplies a picture in which wrong pixels show up. The tests draw
 * through a surface in an inner block and read the image after it is gone. They cover the sixteen
 * operations, the undoing of Not and XOR by repetition, and text, which is not subject to the
 * operation.
 */
#include "qt/surface/qt_surface.h"

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

// The platform numbers binary raster operation n so that bit 2p + d of n - 1 is the result
// for pen bit p and destination bit d (13, copy pen: 1100; 6, not: 0101; 7, XOR: 0110).
QRgb Expected(int op, QRgb pen, QRgb dest)
{
    QRgb out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const int p = (pen >> bit) & 1, d = (dest >> bit) & 1;
        // For XOR, 7 - 1 = 6 is 0110: pen 1 on destination 0 reads bit 2 and gives 1, pen 1 on
        // destination 1 reads bit 3 and gives 0. The loop covers the 24 colour bits, leaving the
        // top byte zero.
        out |= QRgb(((op - 1) >> (2 * p + d)) & 1) << bit;
    }
    return out;
}

// A picture with every channel value somewhere in it.
QImage Gradient()
{
    QImage image = MakeWhiteImage(64, 64, 96);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x * 7 + y * 3) & 0xFF));
    }
    return image;
}

TEST(QtSurfaceRasterOps, EverySixteenOperationsMatchTheirTruthTable)
{
    // In the red byte, 0x5A against the pen's 0x33, the four pairs of pen and destination bits all
    // occur, so a mistake in any entry of the table shows.
    const QRgb dest = 0x5AC30F;
    const TColorRef pen = RGB(0x33, 0x99, 0xF0);
    const QRgb penRgb = 0x3399F0;
    for (int op = 1; op <= 16; ++op) {
        QImage image = MakeWhiteImage(32, 32, 96);
        image.fill(QColor::fromRgb(dest));
        {
            QtSurface s(image);
            s.SetRop2(static_cast<RasterOp>(op));
            s.SetPen({PenStyle::Solid, 1, pen});
            s.SetBrush({BrushKind::Solid, pen});
            s.Rectangle(4, 4, 20, 20);  // outline with the pen, inside with the brush
            s.MoveTo(4, 25);
            s.LineTo(20, 25);
        }
        SCOPED_TRACE(::testing::Message() << "raster operation " << op);
        EXPECT_EQ(RgbAt(image, 4, 10), Expected(op, penRgb, dest));
        EXPECT_EQ(RgbAt(image, 10, 10), Expected(op, penRgb, dest));
        EXPECT_EQ(RgbAt(image, 10, 25), Expected(op, penRgb, dest));
        // Outside the rectangle, which ends at column 19, the destination must be untouched.
        EXPECT_EQ(RgbAt(image, 25, 10), dest);
    }
}

TEST(QtSurfaceRasterOps, NotAndXorTwiceRestoreThePicture)
{
    for (RasterOp op : {RasterOp::Not, RasterOp::XorPen}) {
        const QImage original = Gradient();
        QImage image = original;
        QImage once;
        {
            QtSurface s(image);
            s.SetRop2(op);
            // With a dotted pen the second pass must place its dots exactly where the first did,
            // or some pixels would be changed once and remain so.
            s.SetPen({PenStyle::Dot, 1, RGB(0x12, 0xF0, 0x81)});
            s.SetBrush(kHollowBrush);
            for (int pass = 0; pass < 2; ++pass) {
                s.Rectangle(3, 3, 40, 30);
                s.Ellipse(10, 20, 60, 60);
                s.RoundRect(5, 35, 50, 62, 20, 20);
                s.MoveTo(60, 2);
                s.LineTo(2, 50);
                s.LineTo(63, 63);
                const IntPoint zigzag[] = {{30, 5}, {50, 40}, {20, 45}, {62, 10}};
                s.Polygon(zigzag);
                s.InvertRect({40, 40, 56, 48});
                // A deep copy, so that the second pass cannot change it.
                if (pass == 0) once = image.copy();
            }
        }
        SCOPED_TRACE(::testing::Message() << "raster operation " << int(op));
        // Without this check a surface that drew nothing would pass the next one.
        EXPECT_NE(once, original);
        EXPECT_EQ(image, original);
    }
}

TEST(QtSurfaceRasterOps, NotInvertsAndXorCombinesWithThePen)
{
    const QImage original = Gradient();
    QImage image = original;
    {
        QtSurface s(image);
        s.SetRop2(RasterOp::Not);
        s.SetPen(kBlackPen);
        s.MoveTo(0, 10);
        s.LineTo(64, 10);
        s.SetRop2(RasterOp::XorPen);
        s.SetPen({PenStyle::Solid, 1, RGB(0, 255, 255)});
        s.MoveTo(0, 20);
        s.LineTo(64, 20);
    }
    for (int x = 0; x < 64; x += 9) {
        // The complement also sets the top byte, which the mask removes. In the row below, XOR
        // with 0x00FFFF flips green and blue and leaves red alone.
        EXPECT_EQ(RgbAt(image, x, 10), ~RgbAt(original, x, 10) & 0xFFFFFF) << x;
        EXPECT_EQ(RgbAt(image, x, 20), RgbAt(original, x, 20) ^ 0x00FFFF) << x;
    }
}

TEST(QtSurfaceRasterOps, TextIgnoresTheRasterOperation)
{
    ImageSurface canvas(120, 40, 96);
    canvas.surface.SetRop2(RasterOp::Not);
    canvas.surface.SetBkMode(BackgroundMode::Transparent);
    canvas.surface.SetTextColor(RGB(255, 255, 255));
    // If the operation applied to text, Not would turn the white under the glyphs black.
    canvas.surface.TextOut(2, 2, "Tabulon");  // white on white: nothing to see
    canvas.surface.End();
    EXPECT_TRUE(InkBounds(canvas.image).isNull());
}

} // namespace
} // namespace tabulon
