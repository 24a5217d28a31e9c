// An image of device pixel ratio 2 (a screen scaled 200 %): the surface's pixel is a square
// of 2 x 2 device pixels. Whatever the pixel rules decide (one-pixel pens, dots, set pixels,
// inverted and filled rectangles, hatch patterns) is the picture at ratio 1 magnified; text
// has the full resolution; XOR drawn twice leaves the picture as it was.
#include "qt/surface/qt_surface.h"

#include <functional>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

constexpr int kWidth = 64, kHeight = 48;

QImage Drawn(int ratio, const std::function<void(QtSurface&)>& draw)
{
    QImage image = MakeWhiteImage(kWidth * ratio, kHeight * ratio, 96);
    image.setDevicePixelRatio(ratio);
    {
        QtSurface surface(image);
        draw(surface);
    }
    return image;
}

// Each pixel of one as a square of 2 x 2, nearest neighbour, as a reference.
QImage Magnified(const QImage& one)
{
    QImage two(one.width() * 2, one.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) two.setPixel(x, y, one.pixel(x / 2, y / 2));
    }
    return two;
}

int Differences(const QImage& a, const QImage& b)
{
    return CountPixels(a, a.rect(), [&, i = 0](QRgb c) mutable {
        const int x = i % a.width(), y = i / a.width();
        ++i;
        return (c & 0xFFFFFF) != RgbAt(b, x, y);
    });
}

TEST(QtSurfacePixelRatio, WhatThePixelRulesDrawIsThePictureAtRatioOneMagnified)
{
    struct Row {
        const char* name;
        std::function<void(QtSurface&)> draw;
    };
    const Row rows[] = {
        {"a one-pixel frame round a solid inside",
         [](QtSurface& s) {
             s.SetPen({PenStyle::Solid, 1, RGB(0, 0, 0)});
             s.SetBrush({BrushKind::Solid, RGB(255, 0, 0)});
             s.Rectangle(5, 5, 30, 20);
         }},
        {"lines across, down and backwards, their ends left out",
         [](QtSurface& s) {
             s.SetPen({PenStyle::Solid, 0, RGB(0, 0, 255)});
             s.MoveTo(3, 40);
             s.LineTo(50, 40);
             s.MoveTo(60, 5);
             s.LineTo(60, 30);
             s.MoveTo(50, 44);
             s.LineTo(10, 44);
             s.MoveTo(40, 30);
             s.LineTo(40, 10);
         }},
        {"solid and dotted slanted lines",
         [](QtSurface& s) {
             s.SetPen({PenStyle::Solid, 1, RGB(0, 0, 0)});
             s.MoveTo(2, 2);
             s.LineTo(40, 30);
             s.SetPen({PenStyle::Dot, 1, RGB(0, 128, 0)});
             s.MoveTo(60, 2);
             s.LineTo(20, 45);
         }},
        {"set pixels, an inverted and a filled rectangle",
         [](QtSurface& s) {
             s.SetPixel(7, 7, RGB(0, 0, 255));
             s.SetPixel(63, 47, RGB(255, 0, 0));
             s.FillRect({12, 3, 40, 12}, {BrushKind::Solid, RGB(0, 200, 0)});
             s.InvertRect({10, 10, 20, 15});
         }},
        {"hatch patterns on their eight-pixel grid",
         [](QtSurface& s) {
             s.SetBkMode(BackgroundMode::Opaque);
             s.SetBkColor(RGB(255, 255, 0));
             s.FillRect({0, 0, 30, 48}, {BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Cross});
             s.FillRect({33, 5, 64, 40}, {BrushKind::Hatched, RGB(0, 0, 255), HatchPattern::ForwardDiagonal});
         }},
        {"a hollow polygon with a one-pixel outline",
         [](QtSurface& s) {
             s.SetPen({PenStyle::Solid, 1, RGB(128, 0, 0)});
             s.SetBrush({BrushKind::Hollow, 0});
             const IntPoint points[] = {{4, 4}, {50, 10}, {30, 44}, {8, 30}};
             s.Polygon(points);
         }},
        {"XOR over a picture, in the canvas's rubber-band pen",
         [](QtSurface& s) {
             s.FillRect({0, 0, 32, 48}, {BrushKind::Solid, RGB(0, 128, 0)});
             s.SetRop2(RasterOp::XorPen);
             s.SetPen({PenStyle::Solid, 1, RGB(255, 255, 255)});
             s.MoveTo(5, 20);
             s.LineTo(60, 20);
             s.MoveTo(20, 2);
             s.LineTo(20, 46);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QImage one = Drawn(1, r.draw), two = Drawn(2, r.draw);
        ASSERT_EQ(two.size(), QSize(2 * kWidth, 2 * kHeight));
        EXPECT_NE(InkBounds(one), QRect());
        const QImage expected = Magnified(one);
        EXPECT_EQ(Differences(two, expected), 0) << Picture(two, QRect(0, 0, 64, 48));
    }
}

TEST(QtSurfacePixelRatio, RubberBandsDrawnTwiceInXorAndNotLeaveThePicture)
{
    const auto scene = [](QtSurface& s) {
        s.FillRect({0, 0, kWidth, kHeight}, {BrushKind::Solid, RGB(0, 128, 0)});
        s.SetPen({PenStyle::Solid, 1, RGB(0, 0, 0)});
        s.SetBrush({BrushKind::Solid, RGB(255, 255, 255)});
        s.RoundRect(4, 4, 40, 30, 8, 8);
        s.TextOut(6, 8, "Tabulon");
    };
    const QImage before = Drawn(2, scene);
    const QImage after = Drawn(2, [&](QtSurface& s) {
        scene(s);
        for (int pass = 0; pass < 2; ++pass) {
            // The select tool's dotted band, a rubber ellipse, a line, the handles' squares.
            s.SetRop2(RasterOp::XorPen);
            s.SetPen({PenStyle::Dot, 1, RGB(255, 255, 255)});
            s.SetBrush({BrushKind::Hollow, 0});
            s.Rectangle(3, 5, 50, 33);
            s.SetRop2(RasterOp::Not);
            s.SetPen({PenStyle::Solid, 1, 0});
            s.Ellipse(10, 12, 60, 44);
            s.MoveTo(1, 46);
            s.LineTo(62, 3);
            s.InvertRect({20, 20, 28, 28});
        }
    });
    EXPECT_EQ(Differences(after, before), 0);

    // The dotted band is dotted: along its top edge, two device pixels thick, ink and gaps
    // alternate three surface pixels long (Qt strokes it; its corner pixel may differ).
    const QImage band = Drawn(2, [](QtSurface& s) {
        s.SetRop2(RasterOp::XorPen);
        s.SetPen({PenStyle::Dot, 1, RGB(255, 255, 255)});
        s.SetBrush({BrushKind::Hollow, 0});
        s.Rectangle(3, 5, 50, 33);
    });
    const int inked = CountPixels(band, QRect(6, 10, 80, 2), [](QRgb c) { return (c & 0xFFFFFF) != kWhiteRgb; });
    EXPECT_GT(inked, 40);
    EXPECT_LT(inked, 120);
    for (int x = 8; x < 90; ++x) {
        ASSERT_EQ(RgbAt(band, x, 10), RgbAt(band, x, 11)) << x;
        ASSERT_EQ(RgbAt(band, x, 12), kWhiteRgb) << x;
    }
    EXPECT_NE(RgbAt(band, 20, 10), RgbAt(band, 26, 10));
    EXPECT_EQ(RgbAt(band, 20, 10), RgbAt(band, 32, 10));
}

TEST(QtSurfacePixelRatio, TextHasTheFullResolutionAndMeasuresInTheSurfacesPixels)
{
    uint32_t flags = kDtCalcRect | kDtSingleLine;
    IntRect measured[2];
    QRect ink[2];
    for (int ratio : {1, 2}) {
        const QImage image = Drawn(ratio, [&](QtSurface& s) {
            IntRect box{2, 2, 2, 2};
            s.DrawText("Tabulon", box, flags);
            measured[ratio - 1] = box;
            s.TextOut(2, 2, "Tabulon");
        });
        ink[ratio - 1] = DarkBounds(image);
    }
    // The same box in the surface's pixels, give or take one.
    EXPECT_NEAR(measured[1].right, measured[0].right, 1);
    EXPECT_NEAR(measured[1].bottom, measured[0].bottom, 1);
    // Glyphs twice as tall on the device.
    EXPECT_NEAR(ink[1].height(), 2 * ink[0].height(), 3);
    EXPECT_NEAR(ink[1].width(), 2 * ink[0].width(), 8);
}

} // namespace
} // namespace tabulon
