/*
 * Pins down which pixels the shape calls of a surface touch: outlines, fills, lines, polygons,
 * single pixels and clipped drawing. Each picture comes from Draw, which runs the given calls on a
 * white square image, ends the surface and hands the image back for sampling. Most expectations
 * rest on one convention, that right and bottom edges and the end points of lines are left out.
 * Tests that set no pen or brush rely on the black pen and white brush a surface starts with.
 */
#include "qt/surface/qt_surface.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

constexpr QRgb kRedRgb = 0xFF0000;  // QRgb is 0xRRGGBB
constexpr TColorRef kRed = RGB(255, 0, 0);

QImage Draw(int size, const std::function<void(QtSurface&)>& paint, double dpi = 96)
{
    // A new surface for each call, so no pen, brush or clip carries over from one picture to the
    // next. End comes before the image is read.
    ImageSurface canvas(size, size, dpi);
    paint(canvas.surface);
    canvas.surface.End();
    return canvas.image;
}

TEST(QtSurfaceShapes, RectangleCoversItsCornersUpToRightAndBottomMinusOne)
{
    struct Case {
        int penWidth;
        int outline;  // pixels of outline seen from each edge
    };
    // Width 0 is not an invisible pen: it draws one pixel, the same as width 1.
    const Case cases[] = {{0, 1}, {1, 1}, {3, 3}, {6, 6}};
    for (const auto& c : cases) {
        for (bool swapped : {false, true}) {
            const QImage image = Draw(64, [&](QtSurface& s) {
                s.SetPen({PenStyle::Solid, c.penWidth, RGB(0, 0, 0)});
                s.SetBrush({BrushKind::Solid, kRed});
                // The same corners in the opposite order must give the same pixels, so the checks
                // below do not distinguish the two.
                if (swapped) s.Rectangle(40, 35, 10, 20);
                else s.Rectangle(10, 20, 40, 35);
            });
            SCOPED_TRACE(::testing::Message() << "pen " << c.penWidth << (swapped ? " swapped" : ""));
            EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 20), QPoint(39, 34)));
            // the outline is c.outline pixels thick on every side, the rest is the brush
            EXPECT_EQ(RgbAt(image, 10 + c.outline - 1, 27), kBlackRgb);
            EXPECT_EQ(RgbAt(image, 10 + c.outline, 27), kRedRgb);
            // With the 3-pixel pen, columns 10 to 12 and 37 to 39 are black, while 13 and 36 are
            // red. The pen therefore grows inwards from the box and not to both sides of its edge.
            EXPECT_EQ(RgbAt(image, 39 - c.outline + 1, 27), kBlackRgb);
            EXPECT_EQ(RgbAt(image, 39 - c.outline, 27), kRedRgb);
            EXPECT_EQ(RgbAt(image, 25, 20 + c.outline - 1), kBlackRgb);
            EXPECT_EQ(RgbAt(image, 25, 20 + c.outline), kRedRgb);
            EXPECT_EQ(RgbAt(image, 25, 34 - c.outline + 1), kBlackRgb);
            EXPECT_EQ(RgbAt(image, 25, 34 - c.outline), kRedRgb);
        }
    }
}

TEST(QtSurfaceShapes, NullPenAndHollowBrush)
{
    const QImage filled = Draw(64, [](QtSurface& s) {
        s.SetPen(kNullPen);
        s.SetBrush({BrushKind::Solid, kRed});
        s.Rectangle(10, 20, 40, 35);
    });
    EXPECT_EQ(InkBounds(filled), QRect(QPoint(10, 20), QPoint(39, 34)));
    // Without an outline the brush takes over the border pixels as well, so the filled area is as
    // large as the outlined one.
    EXPECT_EQ(CountPixels(filled, QRect(QPoint(10, 20), QPoint(39, 34)), [](QRgb c) { return c == kRedRgb; }),
              30 * 15);

    const QImage outlined = Draw(64, [](QtSurface& s) {
        // The pen is left at its default, so the outlines are drawn while white shows through
        // inside both shapes. The lowest ink, at row 59, is the ellipse's.
        s.SetBrush(kHollowBrush);
        s.Rectangle(10, 20, 40, 35);
        s.Ellipse(10, 40, 40, 60);
    });
    EXPECT_EQ(RgbAt(outlined, 25, 27), kWhiteRgb);
    EXPECT_EQ(RgbAt(outlined, 25, 50), kWhiteRgb);
    EXPECT_EQ(InkBounds(outlined), QRect(QPoint(10, 20), QPoint(39, 59)));

    EXPECT_TRUE(InkBounds(Draw(64, [](QtSurface& s) {
                    s.SetPen(kNullPen);
                    s.SetBrush(kHollowBrush);
                    s.Rectangle(10, 20, 40, 35);
                    s.Ellipse(10, 20, 40, 35);
                    s.MoveTo(0, 0);
                    s.LineTo(50, 50);
                })).isNull());
}

TEST(QtSurfaceShapes, OnePixelPenIsOneDevicePixelAtEveryResolution)
{
    // The resolution must make no difference: a pen one pixel wide is not widened to keep its
    // thickness on paper.
    for (double dpi : {96.0, 300.0, 1200.0}) {
        for (int width : {0, 1}) {
            const QImage image = Draw(80, [&](QtSurface& s) {
                s.SetPen({PenStyle::Solid, width, RGB(0, 0, 0)});
                s.SetBrush(kHollowBrush);
                s.Rectangle(10, 10, 50, 50);
                s.MoveTo(10, 60);
                s.LineTo(70, 60);
                s.MoveTo(60, 10);
                s.LineTo(70, 20);
            }, dpi);
            SCOPED_TRACE(::testing::Message() << dpi << " dpi, width " << width);
            EXPECT_EQ(CountPixels(image, QRect(0, 30, 80, 1), [](QRgb c) { return c == kBlackRgb; }), 2);
            // Row 30 and column 30 each cross two edges of the rectangle. The column stops at row
            // 54, short of the level line at 60, which the next check counts by itself.
            EXPECT_EQ(CountPixels(image, QRect(30, 0, 1, 55), [](QRgb c) { return c == kBlackRgb; }), 2);
            EXPECT_EQ(CountPixels(image, QRect(40, 55, 1, 25), [](QRgb c) { return c == kBlackRgb; }), 1);
            // a 45° line: one pixel per row
            EXPECT_EQ(CountPixels(image, QRect(55, 15, 25, 1), [](QRgb c) { return c == kBlackRgb; }), 1);
        }
    }
}

TEST(QtSurfaceShapes, EllipseAndRoundRectStayInsideTheirBox)
{
    for (int width : {1, 4}) {
        const QImage image = Draw(100, [&](QtSurface& s) {
            s.SetPen({PenStyle::Solid, width, RGB(0, 0, 0)});
            s.SetBrush({BrushKind::Solid, kRed});
            s.Ellipse(10, 10, 51, 41);
        });
        SCOPED_TRACE(::testing::Message() << "width " << width);
        // The wide pen stays inside as well: whatever its width, the ink ends at column 50 and row
        // 40.
        EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 10), QPoint(50, 40)));
        EXPECT_EQ(RgbAt(image, 30, 25), kRedRgb);
        EXPECT_EQ(RgbAt(image, 10, 10), kWhiteRgb);  // corners of the box stay outside

        const QImage rounded = Draw(100, [&](QtSurface& s) {
            s.SetPen({PenStyle::Solid, width, RGB(0, 0, 0)});
            s.SetBrush({BrushKind::Solid, kRed});
            s.RoundRect(10, 10, 71, 51, 20, 20);
        });
        EXPECT_EQ(InkBounds(rounded), QRect(QPoint(10, 10), QPoint(70, 50)));
        EXPECT_EQ(RgbAt(rounded, 10, 10), kWhiteRgb);  // the corner is rounded off
        // The corner has radius 10 about (20, 20). The middle of this pixel, (11.5, 11.5), is
        // about 12 away and so outside the curve.
        EXPECT_EQ(RgbAt(rounded, 11, 11), kWhiteRgb);
        EXPECT_EQ(RgbAt(rounded, 40, 10), kBlackRgb);  // straight edges reach the box
        EXPECT_EQ(RgbAt(rounded, 10, 30), kBlackRgb);
        EXPECT_EQ(RgbAt(rounded, 40, 30), kRedRgb);
    }
}

TEST(QtSurfaceShapes, LineToLeavesItsEndPointOut)
{
    const QImage image = Draw(64, [](QtSurface& s) {
        s.MoveTo(5, 5);
        s.LineTo(15, 5);
        s.MoveTo(5, 10);
        s.LineTo(15, 20);
    });
    // Columns 5 to 14 make ten pixels. The slanted line also has ten, from (5, 10) to (14, 19),
    // one for each step along its longer direction.
    EXPECT_EQ(CountPixels(image, QRect(0, 5, 64, 1), [](QRgb c) { return c == kBlackRgb; }), 10);
    EXPECT_EQ(RgbAt(image, 5, 5), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 15, 5), kWhiteRgb);
    EXPECT_EQ(RgbAt(image, 5, 10), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 15, 20), kWhiteRgb);
    EXPECT_EQ(CountPixels(image, QRect(0, 8, 64, 20), [](QRgb c) { return c == kBlackRgb; }), 10);

    // So a polyline in XOR touches its corners once: a white pen XOR white is black.
    const QImage xored = Draw(64, [](QtSurface& s) {
        s.SetRop2(RasterOp::XorPen);
        s.SetPen(kWhitePen);
        s.MoveTo(5, 30);
        s.LineTo(15, 30);
        s.LineTo(15, 40);
        s.LineTo(5, 30);
    });
    // At (15, 30) the first line stops short and the second begins, so the pixel is flipped once.
    // Were both to paint it, XOR would turn it white again; the same holds at (5, 30), where the
    // last line returns to the start.
    EXPECT_EQ(RgbAt(xored, 15, 30), kBlackRgb);
    EXPECT_EQ(RgbAt(xored, 15, 40), kBlackRgb);
    EXPECT_EQ(RgbAt(xored, 5, 30), kBlackRgb);
}

TEST(QtSurfaceShapes, WidePenLineIsAsThickAsItsWidth)
{
    const QImage image = Draw(64, [](QtSurface& s) {
        s.SetPen({PenStyle::Solid, 5, RGB(0, 0, 0)});
        s.MoveTo(10, 30);
        s.LineTo(50, 30);
    });
    EXPECT_EQ(CountPixels(image, QRect(30, 0, 1, 64), [](QRgb c) { return c == kBlackRgb; }), 5);
    // The five rows lie evenly about the line's own row 30, from 28 to 32.
    EXPECT_EQ(RgbAt(image, 30, 28), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 30, 32), kBlackRgb);
}

TEST(QtSurfaceShapes, PenStylesBreakOnlyOnePixelPens)
{
    for (PenStyle style : {PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot}) {
        const QImage image = Draw(200, [&](QtSurface& s) {
            s.SetPen({style, 1, RGB(0, 0, 0)});
            s.MoveTo(0, 10);
            s.LineTo(200, 10);
            s.SetPen({style, 3, RGB(0, 0, 0)});
            s.MoveTo(0, 30);
            s.LineTo(200, 30);
        });
        SCOPED_TRACE(::testing::Message() << "style " << int(style));
        const int thin = CountPixels(image, QRect(0, 10, 200, 1), [](QRgb c) { return c == kBlackRgb; });
        // The bounds are wide because the four styles leave gaps of different lengths. They rule
        // out a solid line as well as one that is almost missing.
        EXPECT_GT(thin, 40);
        EXPECT_LT(thin, 180);
        // The wide line is solid in spite of its style: 196 of 196 pixels are black. Two pixels at
        // either end are left out, so the shape of the line's ends does not matter.
        EXPECT_EQ(CountPixels(image, QRect(2, 30, 196, 1), [](QRgb c) { return c == kBlackRgb; }), 196);
    }
    const QImage none = Draw(64, [](QtSurface& s) {
        s.SetPen(kNullPen);
        s.MoveTo(0, 10);
        s.LineTo(60, 10);
    });
    EXPECT_TRUE(InkBounds(none).isNull());
}

TEST(QtSurfaceShapes, PolygonIsClosedAndFilledAlternately)
{
    // A five-pointed star drawn in one stroke: its centre is crossed twice, so it stays empty.
    std::vector<IntPoint> star;
    for (int k = 0; k < 5; ++k) {
        // Starts at the top, since y grows downwards, and moves on by 4π/5, or 144 degrees. That
        // skips a corner at each step and makes the edges cross.
        const double a = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        star.push_back({int(std::lround(50 + 45 * std::cos(a))), int(std::lround(50 + 45 * std::sin(a)))});
    }
    const QImage image = Draw(100, [&](QtSurface& s) {
        s.SetPen(kNullPen);
        s.SetBrush(kBlackBrush);
        s.Polygon(star);
    });
    EXPECT_EQ(RgbAt(image, 50, 52), kWhiteRgb);
    EXPECT_EQ(RgbAt(image, 50, 12), kBlackRgb);  // inside the top point

    const QImage outline = Draw(64, [](QtSurface& s) {
        s.SetBrush(kHollowBrush);
        const IntPoint triangle[] = {{10, 10}, {50, 10}, {10, 50}};
        // Three points are given without repeating the first, so the edge from (10, 50) back to
        // (10, 10) has to come from Polygon.
        s.Polygon(triangle);
    });
    EXPECT_EQ(RgbAt(outline, 10, 30), kBlackRgb);  // the closing edge
    EXPECT_EQ(RgbAt(outline, 30, 10), kBlackRgb);
    EXPECT_EQ(RgbAt(outline, 30, 30), kBlackRgb);  // the diagonal
    EXPECT_EQ(RgbAt(outline, 20, 20), kWhiteRgb);
}

TEST(QtSurfaceShapes, PixelsFillsAndInversionLeaveRightAndBottomOut)
{
    const QImage image = Draw(64, [](QtSurface& s) {
        s.SetRop2(RasterOp::XorPen);  // neither fills nor pixels heed it
        s.FillRect({10, 10, 20, 15}, {BrushKind::Solid, kRed});
        s.SetPixel(40, 40, kRed);
        s.FillRect({30, 30, 30, 40}, kBlackBrush);  // empty
        s.InvertRect({0, 50, 5, 52});
    });
    // Bounds are taken within a part of the image, so that the other shapes do not count: this
    // part ends above the empty rectangle, the pixel and the inverted area.
    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 0, 64, 30)), QRect(QPoint(10, 10), QPoint(19, 14)));
    EXPECT_EQ(RgbAt(image, 15, 12), kRedRgb);
    EXPECT_EQ(RgbAt(image, 40, 40), kRedRgb);
    // The ten are the inverted 5 x 2 pixels on white. The rectangle with equal left and right adds
    // none, and the pixel at (40, 40) is red.
    EXPECT_EQ(CountPixels(image, QRect(0, 35, 64, 29), [](QRgb c) { return c == kBlackRgb; }), 10);
    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 45, 64, 19)), QRect(QPoint(0, 50), QPoint(4, 51)));
}

TEST(QtSurfaceShapes, ClipAndSaveRestore)
{
    const QImage image = Draw(64, [](QtSurface& s) {
        s.Save();
        // Set after Save, so Restore must take the clip back together with the pen and the brush.
        s.SetClipRect({10, 10, 30, 30});
        s.SetPen(kNullPen);
        s.SetBrush(kBlackBrush);
        s.Rectangle(0, 0, 64, 64);
        s.Restore();  // back to no clip, the black pen and the white brush
        // Lies wholly outside the old clip and would be invisible if that were still in force.
        s.Rectangle(40, 40, 50, 50);
    });
    // The black rectangle covers the whole image, so its visible part is exactly the clip: 10 to
    // 29 each way, with right and bottom left out.
    EXPECT_EQ(InkBounds(image, kWhiteRgb, QRect(0, 0, 35, 35)), QRect(QPoint(10, 10), QPoint(29, 29)));
    EXPECT_EQ(RgbAt(image, 40, 45), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 45, 45), kWhiteRgb);
}

} // namespace
} // namespace tabulon
