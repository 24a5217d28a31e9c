// What a surface keeps from one drawing to the next (fonts, broken lines, pictures of text
// lines) must never show through when the record, the text or the colour changed; and what
// it paints straight into an image's pixels must keep to the clips as the painter does.
#include "qt/surface/qt_surface.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

LogFont Font(const std::string& face, int height, int width = 0, int weight = 400)
{
    // Fields not set here keep the defaults of LogFont; tests that need Italic, Underline or
    // Escapement set them on the result.
    LogFont lf;
    lf.SetFace(face);
    lf.Height = static_cast<int16_t>(height);
    lf.Width = static_cast<int16_t>(width);
    lf.Weight = static_cast<int16_t>(weight);
    return lf;
}

IntRect Measured(QtSurface& s, const std::string& text, int boxWidth = 0)
{
    IntRect box{0, 0, boxWidth, 0};
    // With kDtCalcRect DrawText writes the size into box instead of painting. As the box starts at
    // (0, 0), its right and bottom can be read as width and height.
    s.DrawText(text, box, kDtWordBreak | kDtCalcRect);
    return box;
}

IntRect MeasuredAlone(const LogFont& font, const std::string& text, int boxWidth = 0)
{
    // A new surface has nothing kept from earlier drawings, so its answer is the reference for a
    // surface that has been used. The image may be tiny because nothing is painted on it.
    ImageSurface canvas(10, 10, 96);
    canvas.surface.SetFont(font);
    return Measured(canvas.surface, text, boxWidth);
}

TEST(QtSurfaceRedraw, EveryChangeToTheFontRecordMakesItsOwnFont)
{
    // Each further record differs from the first in a single field, here or in the additions
    // below. Were a font looked up without regard to that field, the wrong one would come back.
    std::vector<LogFont> fonts = {Font("Arial", -30), Font("Arial", -31), Font("Arial", 30), Font("Arial", -30, 20),
                                  Font("Arial", -30, 0, 700), Font("Times New Roman", -30), Font("Courier New", -30)};
    LogFont italic = Font("Arial", -30);
    italic.Italic = 1;
    fonts.push_back(italic);
    LogFont underlined = Font("Arial", -30);
    underlined.Underline = 1;
    fonts.push_back(underlined);
    fonts.push_back(Font("Arial", -45));
    fonts.push_back(Font("Arial", -60));

    ImageSurface canvas(10, 10, 96);
    const std::string text = "Hamburgefonts";
    // More fonts than are kept, twice over, so that some are made again.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < fonts.size(); ++i) {
            canvas.surface.SetFont(fonts[i]);
            const IntRect box = Measured(canvas.surface, text);
            const IntRect alone = MeasuredAlone(fonts[i], text);
            EXPECT_EQ(box.right, alone.right) << "font " << i << ", pass " << pass;
            EXPECT_EQ(box.bottom, alone.bottom) << "font " << i << ", pass " << pass;
            // Sizes can agree between different fonts, since underlining need not make a text
            // wider, so the font itself is compared as well.
            EXPECT_EQ(canvas.surface.CurrentFont(), QFontFromLogFont(fonts[i], 96)) << "font " << i;
        }
    }
    // The system font after a record's font, and the record's again.
    canvas.surface.SetSystemFont();
    // The system font has a fixed height of 16 here. Another value would mean that the last
    // record's font was still in use.
    EXPECT_EQ(Measured(canvas.surface, text).bottom, 16);
    canvas.surface.SetFont(fonts[0]);
    EXPECT_EQ(Measured(canvas.surface, text).right, MeasuredAlone(fonts[0], text).right);
}

TEST(QtSurfaceRedraw, ATextIsBrokenAfreshForAnotherFontOrWidth)
{
    ImageSurface canvas(10, 10, 96);
    const std::string text = "alpha beta gamma";
    canvas.surface.SetFont(Font("Courier New", -20));
    const IntRect wide = Measured(canvas.surface, text);
    // A character is about 12 pixels wide at this height, so "alpha beta" takes 120. It fits into
    // 130, leaving "gamma" for a second line; at 100 the three words stand on three lines.
    EXPECT_EQ(Measured(canvas.surface, text, 130).bottom, 2 * wide.bottom);
    EXPECT_EQ(Measured(canvas.surface, text, 100).bottom, 3 * wide.bottom);
    // Asked again without a width, the text must be back on one line and not keep the breaks made
    // for 100.
    EXPECT_EQ(Measured(canvas.surface, text).right, wide.right);
    canvas.surface.SetFont(Font("Courier New", -40));
    EXPECT_EQ(Measured(canvas.surface, text).right, MeasuredAlone(Font("Courier New", -40), text).right);
    // The same text and width as before, but characters are now twice as wide, so the breaks found
    // for the smaller font no longer apply.
    EXPECT_EQ(Measured(canvas.surface, text, 130).bottom, MeasuredAlone(Font("Courier New", -40), text, 130).bottom);
}

// A text measured in a box without width and then drawn into the box measured, the
// renderer's way, ends up where drawing into that box alone puts it: blanks at its end count
// in the measuring and not in the drawing, which matters when it is centred.
TEST(QtSurfaceRedraw, DrawingIntoTheMeasuredBoxIsDrawingIntoThatBox)
{
    // The texts cover blanks at the end of a single line, blanks after a line break, and no blanks
    // at the end at all.
    for (const char* text : {"centred   ", "two\r\nlines  ", "plain"}) {
        auto draw = [&](bool measureFirst) {
            ImageSurface canvas(400, 120, 96);
            canvas.surface.SetFont(Font("Arial", -30));
            canvas.surface.SetBkMode(BackgroundMode::Transparent);
            IntRect box{20, 10, 20, 10};
            if (measureFirst) canvas.surface.DrawText(text, box, kDtCenter | kDtWordBreak | kDtNoClip | kDtCalcRect);
            else box = MeasuredAlone(Font("Arial", -30), text), box = {20, 10, 20 + box.right, 10 + box.bottom};
            canvas.surface.DrawText(text, box, kDtCenter | kDtWordBreak | kDtNoClip);
            canvas.surface.End();
            return canvas.image;
        };
        EXPECT_EQ(draw(true), draw(false)) << text;
    }
}

// Texts drawn on images are what Qt draws for them, the first time and again, in the colour
// asked for at the time.
TEST(QtSurfaceRedraw, ATextDrawnAgainIsDrawnAsTheFirstTime)
{
    const LogFont font = Font("Arial", -37);
    const std::string text = "Tabulon, jig";
    // Centred, the text starts at a fraction of a pixel that its advance gives.
    const struct {
        uint32_t align;
        int x, y;
        TColorRef colour;
    } draws[] = {
        {kAlignCenter, 200, 20, RGB(0, 0, 0)},   {kAlignCenter, 200, 80, RGB(0, 0, 0)},
        {kAlignCenter, 201, 140, RGB(0, 0, 0)},  {kAlignLeft, 200, 140, RGB(0, 0, 0)},
        {kAlignCenter, 200, 200, RGB(200, 0, 0)}, {kAlignCenter, 200, 20, RGB(0, 0, 200)},  // over the first
    };
    ImageSurface canvas(420, 260, 96);
    canvas.surface.SetFont(font);
    canvas.surface.SetBkMode(BackgroundMode::Transparent);
    QImage expected = MakeWhiteImage(420, 260, 96);
    QPainter reference(&expected);
    const QFont qfont = QFontFromLogFont(font, 96);
    reference.setFont(qfont);
    const QFontMetricsF metrics(qfont);
    const double width = metrics.horizontalAdvance(QString::fromLatin1(text.c_str()));
    // The second text repeats the first at another height, so a kept picture would fit it. The
    // left-aligned one starts on a whole pixel, unlike a centred one with a fractional start, and
    // the last two change the colour, which a picture kept in black would get wrong.
    for (const auto& d : draws) {
        canvas.surface.SetTextColor(d.colour);
        canvas.surface.SetTextAlign(d.align | kAlignTop);
        canvas.surface.TextOut(d.x, d.y, text);
        reference.setPen(QColor(int(RedOf(d.colour)), int(GreenOf(d.colour)), int(BlueOf(d.colour))));
        // The half width is not rounded: an advance of 150.5 would start the text at 200 - 75.25 =
        // 124.75, and the soft edges of the glyphs depend on that fraction.
        const double left = d.align == kAlignCenter ? d.x - width / 2 : d.x;
        // QPainter places text by its baseline and TextOut, with kAlignTop, by its top. The
        // rounded ascent makes up the difference.
        reference.drawText(QPointF(left, d.y + std::lround(metrics.ascent())), QString::fromLatin1(text.c_str()));
    }
    reference.end();
    canvas.surface.End();
    // The whole images are compared, so even one differently smoothed edge pixel fails the test.
    EXPECT_EQ(canvas.image, expected);
    EXPECT_EQ(RgbAt(canvas.image, 0, 0), kWhiteRgb);
}

TEST(QtSurfaceRedraw, ATextInAnotherFontIsDrawnInIt)
{
    const std::string text = "Tabulon";
    ImageSurface canvas(300, 260, 96);
    canvas.surface.SetBkMode(BackgroundMode::Transparent);
    QImage expected = MakeWhiteImage(300, 260, 96);
    QPainter reference(&expected);
    int y = 0;
    for (const LogFont& font : {Font("Arial", -30), Font("Times New Roman", -30), Font("Arial", -30, 0, 700)}) {
        const QFont qfont = QFontFromLogFont(font, 96);
        reference.setFont(qfont);
        canvas.surface.SetFont(font);
        // The second drawing of a font may reuse what the first left behind. y runs on through the
        // fonts, so the six lines, 40 pixels apart, end at 240 inside the 260-pixel image.
        for (int i = 0; i < 2; ++i, y += 40) {
            canvas.surface.TextOut(10, y, text);
            reference.drawText(QPointF(10, y + std::lround(QFontMetricsF(qfont).ascent())), QString::fromLatin1(text.c_str()));
        }
    }
    reference.end();
    canvas.surface.End();
    EXPECT_EQ(canvas.image, expected);
}

// A painter the caller turned or scaled draws the glyphs at their size there.
TEST(QtSurfaceRedraw, TextOnATransformedPainterIsDrawnByIt)
{
    const LogFont font = Font("Arial", -40);
    auto draw = [&](bool bySurface) {
        QImage image = MakeWhiteImage(300, 200, 96);
        QPainter painter(&image);
        // The scale is set before the surface takes the painter, so a font 40 high appears 80 high
        // in the image. Glyphs prepared at 40 and enlarged would be blurred and differ from the
        // reference.
        painter.scale(2, 2);
        if (bySurface) {
            QtSurface surface(painter);
            surface.SetFont(font);
            surface.SetBkMode(BackgroundMode::Transparent);
            // The second text falls exactly on the first and darkens its soft edges, which is why
            // the reference also draws twice.
            for (int i = 0; i < 2; ++i) surface.TextOut(10, 10, "Hg");
        } else {
            const QFont qfont = QFontFromLogFont(font, 96);
            painter.setFont(qfont);
            for (int i = 0; i < 2; ++i) {
                painter.drawText(QPointF(10, 10 + std::lround(QFontMetricsF(qfont).ascent())), QStringLiteral("Hg"));
            }
        }
        // The painter has to let go of the image before it is returned. The surface is already
        // gone by then, as it lived inside the branch.
        painter.end();
        return image;
    };
    EXPECT_EQ(draw(true), draw(false));
}

// A line drawn again after it was drawn under another mapping, with its own advances or
// turned is drawn as it would be the first time: the picture of the line kept from before
// is not that drawing.
TEST(QtSurfaceRedraw, ALineDrawnAgainOtherwiseIsNotItsKeptPicture)
{
    // Much wider than the font's own advance of about 12, so a line laid out without them would
    // look clearly different.
    const std::vector<int32_t> advances = {30, 30, 30};
    auto plain = [](QtSurface& s) { s.TextOut(20, 60, "HHH"); };
    auto scaled = [](QtSurface& s) {
        // One window unit becomes two device units, so (10, 30) lands on (20, 60), where the plain
        // line stood. Position and text alone would therefore not tell the two drawings apart.
        s.SetWindowExt(1, 1);
        s.SetViewportExt(2, 2);
        s.TextOut(10, 30, "HHH");
    };
    auto spaced = [&](QtSurface& s) { s.ExtTextOut(20, 60, "HHH", advances); };
    auto turned = [](QtSurface& s) {
        LogFont font = Font("Courier New", -20);
        // Escapement counts tenths of a degree, so this is a quarter turn, with face, height and
        // text unchanged.
        font.Escapement = 900;
        s.SetFont(font);
        s.TextOut(20, 60, "HHH");
    };
    auto start = [](QtSurface& s) {
        s.SetFont(Font("Courier New", -20));
        s.SetBkMode(BackgroundMode::Transparent);
    };
    const struct {
        const char* name;
        std::function<void(QtSurface&)> draw;
    } cases[] = {{"under a mapping", scaled}, {"with advances", spaced}, {"turned", turned}};
    for (const auto& c : cases) {
        ImageSurface alone(200, 200, 96);
        start(alone.surface);
        c.draw(alone.surface);
        alone.surface.End();

        ImageSurface again(200, 200, 96);
        // Drawing the plain line three times gives the surface the chance to keep a picture of it.
        // Save and Restore undo the font settings, and the fill wipes the ink so that none of it
        // reaches the comparison.
        for (int i = 0; i < 3; ++i) {
            again.surface.Save();
            start(again.surface);
            plain(again.surface);
            again.surface.Restore();
            again.surface.FillRect({0, 0, 200, 200}, kWhiteBrush);
        }
        for (int i = 0; i < 3; ++i) {
            // Here the fill comes before the drawing, so the last of the three stays to be
            // compared. It also runs outside Save and Restore, since it must cover the image
            // without the mapping of the scaled case.
            again.surface.FillRect({0, 0, 200, 200}, kWhiteBrush);
            again.surface.Save();
            start(again.surface);
            c.draw(again.surface);
            again.surface.Restore();
        }
        again.surface.End();
        // Two blank images would be equal too, so something must have been drawn.
        EXPECT_NE(InkBounds(alone.image), QRect()) << c.name;
        EXPECT_EQ(again.image, alone.image) << c.name;
    }
}

// Mixes hatched and solid fills, wide and thin outlines, slanted and level lines and a shape
// without a pen, because these may reach the pixels by different routes. Together they extend
// beyond the clip used below on all four sides.
void DrawEverySortOfRun(QtSurface& s)
{
    s.SetBkMode(BackgroundMode::Opaque);
    s.SetBkColor(RGB(255, 0, 0));
    s.SetPen({PenStyle::Solid, 5, RGB(0, 0, 0)});
    s.SetBrush({BrushKind::Hatched, RGB(0, 0, 255), HatchPattern::Cross});
    s.Ellipse(0, 0, 120, 90);
    s.RoundRect(20, 30, 150, 140, 40, 40);
    s.SetBrush({BrushKind::Solid, RGB(0, 255, 0)});
    s.Rectangle(60, 10, 140, 60);
    s.MoveTo(0, 100);
    s.LineTo(150, 20);
    s.SetPen(kBlackPen);
    s.MoveTo(0, 70);
    s.LineTo(150, 70);
    s.SetPen(kNullPen);
    s.Ellipse(70, 70, 150, 150);
}

TEST(QtSurfaceRedraw, ShapesKeepToTheSurfacesClipAndThePaintersOwn)
{
    const QRect clip(40, 35, 50, 60);
    {
        ImageSurface canvas(160, 160, 96);
        // QRect names its last column and row, 89 and 94, while SetClipRect wants the first ones
        // outside, 90 and 95.
        canvas.surface.SetClipRect({clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
        DrawEverySortOfRun(canvas.surface);
        canvas.surface.End();
        // Equality checks both directions: no ink lies outside the clip, and ink reaches its four
        // edges, so the clip is not too narrow either.
        EXPECT_EQ(InkBounds(canvas.image), clip);
    }
    QImage image = MakeWhiteImage(160, 160, 96);
    {
        QPainter painter(&image);
        // This clip belongs to the painter and is set before the surface exists; the surface is
        // never told of it by a call.
        painter.setClipRect(clip);
        QtSurface surface(painter);
        DrawEverySortOfRun(surface);
    }
    EXPECT_EQ(InkBounds(image), clip);
}

TEST(QtSurfaceRedraw, WideOutlinesOfEllipsesAndRoundedRectanglesAreAsThickAsThePen)
{
    // One odd and one even width, as they centre differently on the pixel grid.
    for (int pen : {3, 6}) {
        for (bool ellipse : {true, false}) {
            ImageSurface canvas(200, 120, 96);
            canvas.surface.SetPen({PenStyle::Solid, pen, RGB(0, 0, 0)});
            canvas.surface.SetBrush({BrushKind::Solid, RGB(255, 0, 0)});
            if (ellipse) canvas.surface.Ellipse(10, 10, 171, 101);
            else canvas.surface.RoundRect(10, 10, 171, 101, 60, 40);
            canvas.surface.End();
            SCOPED_TRACE(::testing::Message() << (ellipse ? "ellipse" : "rounded rectangle") << ", pen " << pen);
            EXPECT_EQ(InkBounds(canvas.image), QRect(QPoint(10, 10), QPoint(170, 100)));
            auto black = [](QRgb c) { return c == kBlackRgb; };
            // Row 55 and column 90 run through the middle of the box, where the outline is crossed
            // squarely at both ends: 6 black pixels for pen 3 and 12 for pen 6. Blended pixels are
            // not pure black and would make the count fall short.
            EXPECT_EQ(CountPixels(canvas.image, QRect(0, 55, 200, 1), black), 2 * pen);
            EXPECT_EQ(CountPixels(canvas.image, QRect(90, 0, 1, 120), black), 2 * pen);
            // The first pixel inside the outline, at 13 or 16, must already be plain brush colour.
            EXPECT_EQ(RgbAt(canvas.image, 10 + pen, 55), 0xFF0000u);
            EXPECT_EQ(RgbAt(canvas.image, 90, 10 + pen), 0xFF0000u);
        }
    }
}

} // namespace
} // namespace tabulon
