// The window/viewport mapping, clip intersection and pictures on a raster image.
#include "qt/surface/qt_surface.h"

#include <functional>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

constexpr QRgb kRedRgb = 0xFF0000;
constexpr QRgb kGreenRgb = 0x00FF00;
constexpr TColorRef kRed = RGB(255, 0, 0);

// Ends the painting before the image is returned, so the checks see the finished picture.
QImage Draw(int size, const std::function<void(QtSurface&)>& paint)
{
    ImageSurface canvas(size, size, 96);
    paint(canvas.surface);
    canvas.surface.End();
    return canvas.image;
}

// A logical x lands at (x - windowOrg.x) * viewportExt.x / windowExt.x + viewportOrg.x, and y
// likewise. With window 0 / 1000 and viewport 20 / 100, x = 500 gives 500 * 100 / 1000 + 20 = 70.
void SetMapping(Surface& s, IntPoint windowOrg, IntPoint windowExt, IntPoint viewportOrg, IntPoint viewportExt)
{
    s.SetWindowOrg(windowOrg.x, windowOrg.y);
    s.SetWindowExt(windowExt.x, windowExt.y);
    s.SetViewportOrg(viewportOrg.x, viewportOrg.y);
    s.SetViewportExt(viewportExt.x, viewportExt.y);
}

// Where one extent is negative the edges swap: in "y up", y = 0 lands on 60 and y = 1000 on 10.
// The shape must still cover the same pixels, with the exclusive edge on the right and at the
// bottom.
TEST(QtSurfaceMapping, ShapesLandWhereTheMappingPutsThem)
{
    struct Case {
        const char* what;
        IntPoint windowOrg, windowExt, viewportOrg, viewportExt;
    };
    // Each maps the logical rectangle (0, 0)-(500, 1000) onto the device pixels 20..69 x 10..59.
    const Case cases[] = {
        {"scaled", {0, 0}, {1000, 1000}, {20, 10}, {100, 50}},
        {"y up", {0, 0}, {1000, 1000}, {20, 60}, {100, -50}},
        {"x mirrored", {0, 0}, {-1000, 1000}, {70, 10}, {100, 50}},
        {"window origin", {500, 1000}, {1000, -1000}, {20, 10}, {-100, 50}},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(80, [&](QtSurface& s) {
            SetMapping(s, c.windowOrg, c.windowExt, c.viewportOrg, c.viewportExt);
            s.SetPen(kNullPen);
            s.SetBrush({BrushKind::Solid, kRed});
            s.Rectangle(0, 0, 500, 1000);
        });
        // Rectangle without a pen and FillRect must agree to the pixel, hence the same bounds for
        // both.
        EXPECT_EQ(InkBounds(image), QRect(QPoint(20, 10), QPoint(69, 59))) << c.what;
        const QImage filled = Draw(80, [&](QtSurface& s) {
            SetMapping(s, c.windowOrg, c.windowExt, c.viewportOrg, c.viewportExt);
            s.FillRect({0, 0, 500, 1000}, {BrushKind::Solid, kRed});
        });
        EXPECT_EQ(InkBounds(filled), QRect(QPoint(20, 10), QPoint(69, 59))) << c.what << ", FillRect";
    }
}

TEST(QtSurfaceMapping, PenWidthsAndCornersScaleAndRestoreBringsTheOldMappingBack)
{
    const QImage image = Draw(100, [](QtSurface& s) {
        s.Save();
        // One logical unit becomes 40 / 10 = 4 device pixels.
        SetMapping(s, {0, 0}, {10, 10}, {0, 0}, {40, 40});
        s.SetPen({PenStyle::Solid, 2, RGB(0, 0, 0)});  // 8 device pixels
        s.SetBrush({BrushKind::Solid, kRed});
        s.Rectangle(1, 1, 21, 11);                      // 4..83 x 4..43
        s.Restore();
        s.SetPen(kBlackPen);
        s.Rectangle(4, 60, 20, 70);                      // as given
    });
    // The two rectangles are measured in separate halves of the image, since common bounds would
    // hide an error in either.
    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 0, 100, 50)), QRect(QPoint(4, 4), QPoint(83, 43)));
    // The 8-pixel frame lies inside the rectangle's edge: rows 4..11 are pen and row 12 is the
    // first of the brush.
    EXPECT_EQ(RgbAt(image, 40, 11), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 40, 12), kRedRgb);
    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 50, 100, 50)), QRect(QPoint(4, 60), QPoint(19, 69)));

    // A rounded rectangle's corners scale too: the corner pixel of a 40-pixel round corner
    // is empty, of a 4-pixel one it would be inked.
    const QImage round = Draw(100, [](QtSurface& s) {
        SetMapping(s, {0, 0}, {10, 10}, {0, 0}, {40, 40});
        s.SetBrush({BrushKind::Solid, kRed});
        s.RoundRect(1, 1, 21, 21, 10, 10);
    });
    // The corner's arc has a radius of 20 pixels around (24, 24). The pixel (6, 6) is about 25
    // away from that centre and so outside the shape.
    EXPECT_EQ(RgbAt(round, 6, 6), kWhiteRgb);
    EXPECT_EQ(RgbAt(round, 44, 44), kRedRgb);
}

TEST(QtSurfaceMapping, FontsScaleWithTheMapping)
{
    LogFont font;
    font.SetFace("Arial");
    font.Height = -10;
    font.Weight = 400;
    const QImage mapped = Draw(200, [&](QtSurface& s) {
        // A factor of 3 turns height -10 into -30 and the position (5, 5) into (15, 15), the
        // values the direct drawing uses.
        SetMapping(s, {0, 0}, {1, 1}, {0, 0}, {3, 3});
        s.SetFont(font);
        s.SetBkMode(BackgroundMode::Transparent);
        s.TextOut(5, 5, "HH");
    });
    font.Height = -30;
    const QImage direct = Draw(200, [&](QtSurface& s) {
        s.SetFont(font);
        s.SetBkMode(BackgroundMode::Transparent);
        s.TextOut(15, 15, "HH");
    });
    // Two images without any text would have equal bounds too, so one of them must be shown to
    // have ink.
    EXPECT_FALSE(DarkBounds(direct).isNull());
    EXPECT_EQ(DarkBounds(mapped), DarkBounds(direct));
}

TEST(QtSurfaceMapping, IntersectClipRectNarrowsTheClip)
{
    const QImage image = Draw(100, [](QtSurface& s) {
        s.SetClipRect({10, 10, 50, 50});
        // Overlaps the first clip in 30..49 x 20..49; the fill covers the whole canvas, so the
        // bounds come from the clip alone.
        s.IntersectClipRect({30, 20, 80, 80});
        s.FillRect({0, 0, 100, 100}, {BrushKind::Solid, kRed});
    });
    EXPECT_EQ(InkBounds(image), QRect(QPoint(30, 20), QPoint(49, 49)));

    const QImage mapped = Draw(100, [](QtSurface& s) {
        s.Save();
        SetMapping(s, {0, 0}, {10, 10}, {0, 0}, {20, 20});
        // No clip is set beforehand, so the rectangle becomes the clip as it is, scaled by 2 like
        // any other coordinates.
        s.IntersectClipRect({5, 5, 20, 15});  // 10..39 x 10..29
        s.FillRect({0, 0, 50, 50}, {BrushKind::Solid, kRed});
        s.Restore();
        // Needs the old mapping back as well: still doubled, y = 90 would land on 180, below the
        // image.
        s.FillRect({0, 90, 100, 100}, {BrushKind::Solid, kRed});  // the clip went with Restore
    });
    EXPECT_EQ(InkBounds(mapped, kWhiteRgb, QRect(0, 0, 100, 80)), QRect(QPoint(10, 10), QPoint(39, 29)));
    EXPECT_EQ(InkBounds(mapped, kWhiteRgb, QRect(0, 80, 100, 20)), QRect(QPoint(0, 90), QPoint(99, 99)));

    // Clips without a common area must leave nothing to paint on; an empty result taken for "no
    // clip" would fill the whole canvas.
    EXPECT_TRUE(InkBounds(Draw(100, [](QtSurface& s) {
                    s.SetClipRect({10, 10, 50, 50});
                    s.IntersectClipRect({60, 60, 80, 80});
                    s.FillRect({0, 0, 100, 100}, {BrushKind::Solid, kRed});
                })).isNull());
}

TEST(QtSurfaceMapping, PicturesLandOnTheMappedRectangle)
{
    // Red and green side by side, stretched smoothly: the middle of each half keeps its colour.
    const TRasterImage pair{2, 1, {OpaqueRgb(255, 0, 0), OpaqueRgb(0, 255, 0)}};
    const QImage image = Draw(64, [&](QtSurface& s) {
        // The scale is 0.2 across and -0.2 down, so x 0..200 becomes 10..50, and y = 0 lands on 50
        // with y = 100 above it on 30.
        SetMapping(s, {0, 0}, {100, 100}, {10, 50}, {20, -20});
        s.DrawRaster(pair, {0, 0, 200, 100});  // 10..49 x 30..49
    });
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 30), QPoint(49, 49)));
    // The centres of the two source pixels land at x = 20 and x = 40 and the blend runs between
    // them; 15 and 45 lie outside that stretch.
    EXPECT_EQ(RgbAt(image, 15, 40), kRedRgb);
    EXPECT_EQ(RgbAt(image, 45, 40), kGreenRgb);
}

} // namespace
} // namespace tabulon
