/*
 * Checks hatched fills pixel by pixel on small raster images. Colours tell the outcome apart:
 * black is a hatch line, red the background colour laid between lines in opaque mode, and green or
 * white the ground that was there before. Most tests paint through Hatched and then count or
 * compare pixels; the hatch origin and FillRect tests set up their own surfaces because they
 * change state between drawings. Painting is finished, by End or by the surface going out of
 * scope, before the pixels are read.
 */
#include "qt/surface/qt_surface.h"

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

// Written without the alpha byte that Qt's opaque pixels carry: a raw 0xFF00FF00 has to be masked
// before it equals kGreenRgb.
constexpr QRgb kGreenRgb = 0x00FF00;
constexpr QRgb kRedRgb = 0xFF0000;

// Green goes down first, so a pixel the hatch leaves alone differs from one painted with the red
// background. With the null pen there is no outline, and each black pixel comes from the hatch
// itself. The right and bottom of area are exclusive: the default covers all 64 x 64 pixels.
QImage Hatched(HatchPattern pattern, BackgroundMode mode, IntRect area = {0, 0, 64, 64})
{
    ImageSurface canvas(64, 64, 96);
    canvas.surface.FillRect({0, 0, 64, 64}, {BrushKind::Solid, RGB(0, 255, 0)});
    canvas.surface.SetBkColor(RGB(255, 0, 0));
    canvas.surface.SetBkMode(mode);
    canvas.surface.SetPen(kNullPen);
    canvas.surface.SetBrush({BrushKind::Hatched, RGB(0, 0, 0), pattern});
    canvas.surface.Rectangle(area.left, area.top, area.right, area.bottom);
    canvas.surface.End();
    return canvas.image;
}

// Takes image pixels, not logical units, so callers with a device pixel ratio of 2 scale the
// coordinates first. Red and green both count as no ink.
bool Ink(const QImage& image, int x, int y) { return RgbAt(image, x, y) == kBlackRgb; }

TEST(QtSurfaceHatch, PatternsRepeatEveryEightPixels)
{
    struct Case {
        HatchPattern pattern;
        // Black pixels in one 8 x 8 cell. The cross has 8 + 8 - 1 = 15, its two lines sharing one
        // pixel; the two diagonals share none, which gives 16.
        int inkPerCell;
        int stepX, stepY;  // a line pixel continues at (x + stepX, y + stepY), or 0, 0
    };
    const Case cases[] = {
        {HatchPattern::Horizontal, 8, 1, 0},
        {HatchPattern::Vertical, 8, 0, 1},
        {HatchPattern::ForwardDiagonal, 8, 1, 1},    // down from left to right
        {HatchPattern::BackwardDiagonal, 8, 1, -1},  // up from left to right
        {HatchPattern::Cross, 15, 0, 0},
        {HatchPattern::DiagonalCross, 16, 0, 0},
    };
    for (const auto& c : cases) {
        const QImage image = Hatched(c.pattern, BackgroundMode::Opaque);
        SCOPED_TRACE(::testing::Message() << "pattern " << int(c.pattern) << Picture(image, QRect(0, 0, 16, 16)));
        for (int cy = 0; cy < 64; cy += 8) {
            for (int cx = 0; cx < 64; cx += 8) {
                EXPECT_EQ(CountPixels(image, QRect(cx, cy, 8, 8), [](QRgb v) { return v == kBlackRgb; }),
                          c.inkPerCell);
            }
        }
        // Stopping at 56 keeps the neighbour eight pixels on within the image: 55 + 8 = 63.
        for (int y = 0; y < 56; ++y) {
            for (int x = 0; x < 56; ++x) {
                EXPECT_EQ(Ink(image, x, y), Ink(image, x + 8, y));
                EXPECT_EQ(Ink(image, x, y), Ink(image, x, y + 8));
                // The backward diagonal steps up, so from row 0 it would look at row -1; the last
                // condition skips that. The crosses have no single direction and are checked
                // against the cell counts and the repeat only.
                if ((c.stepX || c.stepY) && Ink(image, x, y) && y + c.stepY >= 0) {
                    EXPECT_TRUE(Ink(image, x + c.stepX, y + c.stepY)) << x << "," << y;
                }
            }
        }
        // Opaque mode must leave no green, so the rectangle also has to reach its last row and
        // column without a pen.
        EXPECT_EQ(CountPixels(image, image.rect(), [](QRgb v) { return v != kBlackRgb && v != kRedRgb; }), 0);
    }
    // A cross is the horizontal and the vertical lines together.
    const QImage cross = Hatched(HatchPattern::Cross, BackgroundMode::Opaque);
    const QImage h = Hatched(HatchPattern::Horizontal, BackgroundMode::Opaque);
    const QImage v = Hatched(HatchPattern::Vertical, BackgroundMode::Opaque);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_EQ(Ink(cross, x, y), Ink(h, x, y) || Ink(v, x, y));
    }
}

TEST(QtSurfaceHatch, LinesLieOnTheDeviceGridWhereverTheShapeIs)
{
    // The corners differ by 18 and 9 pixels, which is 2 and 1 beyond whole cells. Lines laid from
    // each shape's own corner would therefore disagree in the overlap, x 21 to 29 and y 14 to 28.
    const QImage a = Hatched(HatchPattern::Cross, BackgroundMode::Opaque, {3, 5, 30, 29});
    const QImage b = Hatched(HatchPattern::Cross, BackgroundMode::Opaque, {21, 14, 60, 61});
    for (int y = 14; y < 29; ++y) {
        for (int x = 21; x < 30; ++x) EXPECT_EQ(Ink(a, x, y), Ink(b, x, y)) << x << "," << y;
    }
}

// Laid from the hatch origin, a pattern moves with it: a shape and the origin moved together
// by a whole number of pixels give the same pixels moved, by each way the surface fills
// (runs of rectangles, Qt's tile brush for round and slanted outlines, filled rectangles),
// on an image of twice the pixels too; and back at (0, 0) it lies on the device grid again.
TEST(QtSurfaceHatch, PatternsStartAtTheHatchOrigin)
{
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the offset comes
        // in as dx and dy.
        void (*draw)(Surface&, int dx, int dy);
    } shapes[] = {
        {"rectangle", [](Surface& s, int dx, int dy) { s.Rectangle(4 + dx, 6 + dy, 40 + dx, 33 + dy); }},
        {"ellipse", [](Surface& s, int dx, int dy) { s.Ellipse(3 + dx, 2 + dy, 41 + dx, 37 + dy); }},
        {"polygon",
         [](Surface& s, int dx, int dy) {
             const IntPoint p[] = {{5 + dx, 3 + dy}, {40 + dx, 9 + dy}, {22 + dx, 38 + dy}};
             s.Polygon(p);
         }},
        {"filled rectangle",
         [](Surface& s, int dx, int dy) {
             // FillRect brings its own brush, so this case does not depend on the one selected
             // with SetBrush.
             s.FillRect({2 + dx, 5 + dy, 39 + dx, 30 + dy}, {BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::DiagonalCross});
         }},
    };
    const auto draw = [](const auto& shape, double ratio, IntPoint origin, BackgroundMode mode) {
        // The image grows with the ratio while the drawing coordinates stay those of a 64 x 64
        // page.
        QImage image(64 * int(ratio), 64 * int(ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::green);
        {
            QtSurface s(image);
            s.SetBkColor(RGB(255, 0, 0));
            s.SetBkMode(mode);
            s.SetPen(kNullPen);
            s.SetBrush({BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::DiagonalCross});
            s.SetHatchOrigin(origin.x, origin.y);
            shape.draw(s, origin.x, origin.y);
            // Resetting the origin on the same surface shows that nothing of the earlier origin
            // lingers in later fills.
            s.SetHatchOrigin(0, 0);
            s.FillRect({48, 48, 64, 64}, {BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Cross});
        }
        return image;
    };
    for (const auto& shape : shapes) {
        for (const double ratio : {1.0, 2.0}) {
            for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
                SCOPED_TRACE(std::string(shape.name) + (ratio > 1 ? " at ratio 2" : "") +
                             (mode == BackgroundMode::Opaque ? ", opaque" : ", transparent"));
                const QImage still = draw(shape, ratio, {0, 0}, mode);
                // The origin (5, 3) shifts x + y by 8, a whole period, but x - y by only 2, so the
                // lines running down to the right give away an origin that is ignored.
                const QImage moved = draw(shape, ratio, {5, 3}, mode);
                const int r = int(ratio);
                // The unmoved shapes reach no further than x 41 and y 38, so a 43 x 40 piece holds
                // each of them whole, with some untouched ground around it.
                EXPECT_EQ(moved.copy(5 * r, 3 * r, 43 * r, 40 * r), still.copy(0, 0, 43 * r, 40 * r));
                EXPECT_EQ(moved.copy(48 * r, 48 * r, 16 * r, 16 * r), still.copy(48 * r, 48 * r, 16 * r, 16 * r));
                // Equal corners could both be blank; since 48 is a multiple of 8, a cross line
                // must pass through this pixel.
                EXPECT_TRUE(Ink(still, 48 * r, 48 * r));
            }
        }
    }
}

TEST(QtSurfaceHatch, BackgroundModeDecidesWhatShowsBetweenTheLines)
{
    for (HatchPattern pattern : {HatchPattern::Horizontal, HatchPattern::DiagonalCross}) {
        const QImage opaque = Hatched(pattern, BackgroundMode::Opaque, {8, 8, 40, 40});
        const QImage transparent = Hatched(pattern, BackgroundMode::Transparent, {8, 8, 40, 40});
        const QRect inside(8, 8, 32, 32);
        // Ink counted in the opaque picture also serves for the transparent one, as the mode may
        // change only the gaps. Horizontal lines give 16 cells x 8 = 128 black pixels and leave
        // 1024 - 128 = 896.
        const int ink = CountPixels(opaque, inside, [](QRgb c) { return c == kBlackRgb; });
        EXPECT_EQ(CountPixels(opaque, inside, [](QRgb c) { return c == kRedRgb; }), 32 * 32 - ink);
        EXPECT_EQ(CountPixels(transparent, inside, [](QRgb c) { return c == kGreenRgb; }), 32 * 32 - ink);
        EXPECT_EQ(CountPixels(transparent, inside, [](QRgb c) { return c == kBlackRgb; }), ink);
        // outside the shape nothing changed
        EXPECT_EQ(CountPixels(opaque, QRect(40, 0, 24, 64), [](QRgb c) { return c == kGreenRgb; }), 24 * 64);
    }
}

TEST(QtSurfaceHatch, FillRectUsesTheHatchAndTheBackgroundMode)
{
    ImageSurface canvas(32, 32, 96);
    canvas.surface.SetBkColor(RGB(255, 0, 0));
    canvas.surface.SetBkMode(BackgroundMode::Opaque);
    canvas.surface.FillRect({0, 0, 16, 16}, {BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Vertical});
    // The mode in force at each FillRect call counts, so the two halves differ although their
    // brushes are the same.
    canvas.surface.SetBkMode(BackgroundMode::Transparent);
    canvas.surface.FillRect({16, 0, 32, 16}, {BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Vertical});
    canvas.surface.End();
    // Sixteen columns hold two vertical lines, leaving 14 columns of 16 pixels as gap; both halves
    // together have four lines.
    EXPECT_EQ(CountPixels(canvas.image, QRect(0, 0, 16, 16), [](QRgb c) { return c == kRedRgb; }), 16 * 14);
    EXPECT_EQ(CountPixels(canvas.image, QRect(16, 0, 16, 16), [](QRgb c) { return c == kWhiteRgb; }), 16 * 14);
    EXPECT_EQ(CountPixels(canvas.image, QRect(0, 0, 32, 16), [](QRgb c) { return c == kBlackRgb; }), 4 * 16);
}

} // namespace
} // namespace tabulon
