/*
 * Checks the bar bitmaps, tool cursors, program icon and splash picture by their sizes and by
 * sampled pixels. The bitmaps are compared with the colours that BarFace and BarShadow return, so
 * those may change without breaking the tests, while black and white are fixed. An unknown bitmap
 * id has to give a null image, and an unknown cursor name the plain arrow. The tests share no
 * state and can run in any order.
 */
#include "app/desktop/artwork/artwork.h"

#include <QBitmap>
#include <gtest/gtest.h>

#include "core/shell/button_sets.h"

namespace tabulon::desktop {
namespace {

TEST(Artwork, EveryButtonPictureIs27By27OnTheBarsFace)
{
    for (int16_t id : ButtonPictures()) {
        SCOPED_TRACE(id);
        const QImage glyph = BarBitmap(id);
        // Ends the test on a wrong size, because the pixel reads below need a valid image.
        ASSERT_EQ(glyph.size(), QSize(kGlyphSize, kGlyphSize));
        EXPECT_EQ(glyph.pixel(0, 0), BarFace().rgb());
        // Counts the pixels that differ from the face colour, so a blank or nearly blank picture
        // fails: at least 41 must be drawn.
        int drawn = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) drawn += glyph.pixel(x, y) != BarFace().rgb();
        }
        EXPECT_GT(drawn, 40);
    }
    EXPECT_TRUE(BarBitmap(4711).isNull());
}

TEST(Artwork, TheFramesPatternAndNotchHaveTheirSizesAndLooks)
{
    const QImage up = BarBitmap(1280), down = BarBitmap(1281), pattern = BarBitmap(1702);
    ASSERT_EQ(up.size(), QSize(32, 32));
    ASSERT_EQ(down.size(), QSize(32, 32));
    ASSERT_EQ(pattern.size(), QSize(8, 8));
    EXPECT_EQ(BarBitmap(1463).size(), QSize(8, 8));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // The black edges are opposite: top row and right column on the raised frame, left column and
    // bottom row on the pressed one.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(up.pixel(i, 0), black);
        EXPECT_EQ(up.pixel(31, i), black);
        EXPECT_EQ(down.pixel(0, i), black);
        EXPECT_EQ(down.pixel(i, 31), black);
    }
    // The raised frame is white at columns 1 and 2 and shadowed near the right and bottom; the
    // pressed one has shadow at column 1 and is back to the face colour at column 2.
    struct Case {
        const QImage* image;
        int x, y;
        QRgb colour;
    } cases[] = {
        {&up, 1, 10, white},    {&up, 2, 10, white},    {&up, 10, 2, white},        {&up, 30, 10, BarShadow().rgb()},
        {&up, 10, 29, BarShadow().rgb()}, {&up, 15, 15, BarFace().rgb()}, {&down, 1, 10, BarShadow().rgb()},
        {&down, 10, 1, BarShadow().rgb()}, {&down, 2, 10, BarFace().rgb()}, {&down, 30, 30, BarFace().rgb()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(c.image->pixel(c.x, c.y), c.colour);
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A chequerboard: (0,0) has the even sum 0 and is white, (1,0) has the sum 1 and is in
            // shadow.
            EXPECT_EQ(pattern.pixel(x, y), (x + y) % 2 ? BarShadow().rgb() : white) << x << "," << y;
        }
    }
}

TEST(Artwork, EveryToolHasACursorWithItsHotSpotOnTheDrawing)
{
    for (const char* name : {"WorldCursor", "ZoomRectCursor", "PenCursor", "ChooseCursor", "HVLineCursor",
                             "LineCursor", "RulerCursor", "SquareCursor", "RoundRectCursor", "RectCursor",
                             "BRectCursor", "CircleCursor", "EllipseCursor", "TextCursor", "AddressCursor",
                             "BcodeCursor", "ArcCursor", "ParabolaCursor", "PolygonCursor", "PasteCursor",
                             "DBfieldCursor"}) {
        SCOPED_TRACE(name);
        // Asked first, because ToolCursor answers an unknown name with an arrow instead of
        // failing.
        ASSERT_TRUE(HasToolCursor(name));
        const QCursor cursor = ToolCursor(name);
        const QImage image = cursor.pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        const QPoint spot = cursor.hotSpot();
        // A hot spot on a fully transparent pixel would make the tool act beside its visible
        // drawing.
        EXPECT_GT(qAlpha(image.pixel(spot)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);  // the corner stays clear
    }
    EXPECT_FALSE(HasToolCursor("NoSuchCursor"));
    EXPECT_EQ(ToolCursor("NoSuchCursor").shape(), Qt::ArrowCursor);
}

TEST(Artwork, TheIconComesInTheDesktopsSizesAndTheSplashIsAPicture)
{
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    EXPECT_FALSE(SplashPicture().isNull());
    EXPECT_GE(SplashPicture().width(), 300);
}

} // namespace
} // namespace tabulon::desktop
