// Text at an escapement angle and text with given character advances.
#include "qt/surface/qt_surface.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

QImage Draw(int size, const std::function<void(QtSurface&)>& paint)
{
    ImageSurface canvas(size, size, 96);
    paint(canvas.surface);
    canvas.surface.End();
    return canvas.image;
}

LogFont Font(int16_t escapement = 0)
{
    LogFont font;
    font.SetFace("Courier New");
    font.Height = -20;
    font.Weight = 400;
    font.Escapement = escapement;
    return font;
}

QImage Text(int16_t escapement, uint32_t align, const std::string& text, std::vector<int32_t> advances = {},
            bool extended = false)
{
    return Draw(200, [&](QtSurface& s) {
        s.SetFont(Font(escapement));
        s.SetBkMode(BackgroundMode::Transparent);
        s.SetTextAlign(align);
        if (extended) s.ExtTextOut(100, 100, text, advances);
        else s.TextOut(100, 100, text);
    });
}

TEST(QtSurfaceTextRuns, EscapementTurnsTheLineCounterClockwiseAboutTheReferencePoint)
{
    const QRect level = DarkBounds(Text(0, kAlignLeft | kAlignBaseline, "HHHHH"));
    ASSERT_FALSE(level.isNull());
    // upright: to the right of (100, 100), above the baseline
    EXPECT_GE(level.left(), 100);
    EXPECT_LE(level.bottom(), 100);
    EXPECT_GT(level.width(), 3 * level.height());

    struct Case {
        int16_t escapement;
        const char* what;
    };
    for (const Case& c : {Case{900, "a quarter turn: reads upwards"}, Case{2700, "three quarters: reads downwards"},
                          Case{1800, "half a turn: upside down"}}) {
        const QRect turned = DarkBounds(Text(c.escapement, kAlignLeft | kAlignBaseline, "HHHHH"));
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(turned.isNull());
        if (c.escapement == 900) {
            // the baseline runs up from the reference point, the letters stand to its left
            EXPECT_LE(turned.bottom(), 100);
            EXPECT_LE(turned.right(), 100);
            EXPECT_NEAR(turned.height(), level.width(), 2);
            EXPECT_NEAR(turned.width(), level.height(), 2);
        } else if (c.escapement == 2700) {
            EXPECT_GE(turned.top(), 100);
            EXPECT_GE(turned.left(), 100);
            EXPECT_NEAR(turned.height(), level.width(), 2);
        } else {
            EXPECT_LE(turned.right(), 100);
            EXPECT_GE(turned.top(), 100);
            EXPECT_NEAR(turned.width(), level.width(), 2);
        }
    }
    // A whole turn is no turn at all.
    EXPECT_EQ(Text(3600, kAlignLeft | kAlignBaseline, "HHHHH"), Text(0, kAlignLeft | kAlignBaseline, "HHHHH"));
}

TEST(QtSurfaceTextRuns, AlignmentStaysAlongTheTurnedLine)
{
    // Centred on the reference point, a quarter-turned line has as much ink above it as below.
    const QRect centred = DarkBounds(Text(900, kAlignCenter | kAlignBaseline, "HHHHHH"));
    ASSERT_FALSE(centred.isNull());
    EXPECT_NEAR(centred.center().y(), 100, 2);
    EXPECT_LE(centred.right(), 100);
}

TEST(QtSurfaceTextRuns, ExtTextOutPlacesEachCharacterAtItsAdvance)
{
    const QRect one = DarkBounds(Text(0, kAlignLeft | kAlignTop, "H"));
    ASSERT_FALSE(one.isNull());
    const QRect spaced = DarkBounds(Text(0, kAlignLeft | kAlignTop, "HHH", {30, 30, 30}, true));
    EXPECT_EQ(spaced.left(), one.left());
    EXPECT_EQ(spaced.width(), 60 + one.width());
    EXPECT_EQ(spaced.top(), one.top());
    // the gap between the letters is empty
    const QImage image = Text(0, kAlignLeft | kAlignTop, "HHH", {30, 30, 30}, true);
    EXPECT_EQ(CountPixels(image, QRect(one.right() + 2, 0, 30 - one.width() - 3, 200),
                          [](QRgb c) { return c != kWhiteRgb; }),
              0);

    // without advances it is TextOut; advances for the first characters only leave the rest
    // at the font's own (12 pixels for this face and size)
    EXPECT_EQ(Text(0, kAlignLeft | kAlignTop, "HHH", {}, true), Text(0, kAlignLeft | kAlignTop, "HHH"));
    EXPECT_NEAR(DarkBounds(Text(0, kAlignLeft | kAlignTop, "HHH", {40}, true)).width(), 40 + 12 + one.width(), 1);

    // right alignment ends the run at the reference point: the sum of the advances
    const QRect right = DarkBounds(Text(0, kAlignRight | kAlignTop, "HH", {50, 50}, true));
    EXPECT_EQ(right.left(), one.left() - 100);
}

TEST(QtSurfaceTextRuns, ExtTextOutAdvancesScaleWithTheMapping)
{
    const QImage image = Draw(200, [](QtSurface& s) {
        s.SetWindowExt(10, 10);
        s.SetViewportExt(20, 20);
        LogFont font = Font();
        font.Height = -10;  // 20 device pixels
        s.SetFont(font);
        s.SetBkMode(BackgroundMode::Transparent);
        const std::vector<int32_t> advances = {15, 15, 15};
        s.ExtTextOut(50, 50, "HHH", advances);
    });
    const QRect one = DarkBounds(Text(0, kAlignLeft | kAlignTop, "H"));
    const QRect spaced = DarkBounds(image);
    EXPECT_EQ(spaced.left(), one.left());
    EXPECT_EQ(spaced.width(), 60 + one.width());
}

} // namespace
} // namespace tabulon
