/*
 * Checks how a QtSurface measures, breaks, aligns, clips and fills text against numbers worked out
 * from font metrics. Line breaking is checked without drawing: tables of cases go through
 * ExpectLines to Measure, which asks DrawText for the box alone. The other tests draw on an
 * ImageSurface, call End() and then look for ink in its image. The fonts asked for are Courier New
 * and Arial but the numbers are Liberation's, so the tests need a surface that gets those fonts
 * for these names.
 */
#include "qt/surface/qt_surface.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

// Liberation Mono from its font file: every advance 1229 of 2048 units, ascender 1705,
// descender 615. At an em of 20 pixels a character is 12.002 pixels wide and the cell
// 17 + 6 = 23 pixels high.
constexpr double kMonoAdvance = 1229.0 / 2048 * 20;
constexpr int kMonoCell = 23;

LogFont Font(const std::string& face, int height)
{
    LogFont lf;
    lf.SetFace(face);
    lf.Height = static_cast<int16_t>(height);
    lf.Weight = 400;
    return lf;
}

struct Extent {
    int width, height;
};

// The box starts without height and away from the origin, so the checks show that measuring moves
// only the right and bottom edges and that the returned height agrees with the box. The canvas may
// be smaller than the text, as nothing is drawn.
Extent Measure(const std::string& text, int boxWidth, uint32_t flags, const LogFont& font = Font("Courier New", -20))
{
    ImageSurface canvas(10, 10, 96);
    canvas.surface.SetFont(font);
    IntRect box{30, 40, 30 + boxWidth, 40};
    const int height = canvas.surface.DrawText(text, box, flags | kDtCalcRect);
    EXPECT_EQ(box.left, 30);
    EXPECT_EQ(box.top, 40);
    EXPECT_EQ(box.bottom - box.top, height);
    return {box.right - box.left, height};
}

struct LinesCase {
    const char* text;
    int boxWidth;
    uint32_t flags;
    int lines;
    int widestChars;
};

// Heights must match exactly, three lines being 69 pixels. Widths get a pixel of slack, since the
// box holds whole pixels and 16 characters come to 192.03.
void ExpectLines(const LinesCase& c)
{
    const Extent e = Measure(c.text, c.boxWidth, c.flags);
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" in " << c.boxWidth);
    EXPECT_EQ(e.height, c.lines * kMonoCell);
    EXPECT_NEAR(e.width, c.widestChars * kMonoAdvance, 1.0);
}

TEST(QtSurfaceText, MeasuringABoxWithoutWidthGivesALinePerLineEnd)
{
    // Width 0 sets no limit, so 16 characters stay on one line even with word breaking. CR LF, LF
    // and a lone CR each end a line, and an empty line counts. Under kDtSingleLine the line end
    // takes no width, which leaves four characters. An empty text is still one cell high.
    const LinesCase cases[] = {
        {"alpha beta gamma", 0, kDtWordBreak, 1, 16},
        {"ab\r\ncd\nef\rgh", 0, kDtWordBreak, 4, 2},
        {"one\r\n\r\nthree", 0, 0, 3, 5},
        {"ab\r\ncd", 0, kDtSingleLine, 1, 4},
        {"", 0, kDtWordBreak, 1, 0},
    };
    for (const auto& c : cases) ExpectLines(c);
}

TEST(QtSurfaceText, WordBreakingAtBlanksWithinTheBoxWidth)
{
    // In 130 pixels "alpha beta" fits with 120.02, while " gamma" would make it 192.03. The
    // 15-letter word is reported at its full 180 pixels, beyond the 50 given. In the last case the
    // word with its four blanks would need 108 of 80 pixels, yet only its five letters count.
    const LinesCase cases[] = {
        {"alpha beta gamma", 130, kDtWordBreak, 2, 10},
        {"alpha beta gamma", 100, kDtWordBreak, 3, 5},
        {"alpha beta gamma", 130, 0, 1, 16},                    // no word breaking asked
        {"alpha beta gamma", 130, kDtWordBreak | kDtSingleLine, 1, 16},
        {"extraordinarily long", 50, kDtWordBreak, 2, 15},      // a long word keeps its line
        {"one two\nthree four five", 130, kDtWordBreak, 3, 10},
        {"alpha    beta", 80, kDtWordBreak, 2, 5},              // the blanks at a break go
    };
    for (const auto& c : cases) ExpectLines(c);
}

// The renderer's way: measure in a box without width, then draw into the measured box.
TEST(QtSurfaceText, TheMeasuredBoxHoldsTheDrawnText)
{
    const struct {
        const char* face;
        // As in a GDI LOGFONT, a negative height is that of the em and a positive one that of the
        // whole cell; both kinds are tried.
        int height;
        const char* text;
        uint32_t align;
    } cases[] = {
        {"Arial", -30, "Tabulon labels", kDtLeft},
        {"Times New Roman", 36, "Two\r\nlines of text", kDtLeft},
        {"Courier New", -24, "centred\r\nand more", kDtCenter},
        {"Arial", 16, "small print, Jg", kDtLeft},
    };
    for (const auto& c : cases) {
        ImageSurface canvas(400, 200, 96);
        canvas.surface.SetFont(Font(c.face, c.height));
        canvas.surface.SetBkMode(BackgroundMode::Transparent);
        IntRect box{20, 30, 20, 30};
        canvas.surface.DrawText(c.text, box, c.align | kDtWordBreak | kDtNoClip | kDtCalcRect);
        // A copy is drawn into, so the checks below use the box as measured. The flags differ only
        // in kDtCalcRect: a width rounded down too far would make word breaking add a line here,
        // and without clipping the surplus shows outside the box.
        IntRect drawn = box;
        canvas.surface.DrawText(c.text, drawn, c.align | kDtWordBreak | kDtNoClip);
        canvas.surface.End();
        const QRect ink = InkBounds(canvas.image);
        const QRect boxRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        SCOPED_TRACE(::testing::Message() << c.text << Picture(canvas.image, QRect(0, 20, 400, 90)));
        EXPECT_TRUE(boxRect.contains(ink)) << "box " << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        EXPECT_LE(ink.left() - box.left, 3);
        EXPECT_LE(box.right - 1 - ink.right(), 3);
        EXPECT_LE(ink.top() - box.top, std::abs(c.height) / 2);
    }
}

TEST(QtSurfaceText, LinesAreAlignedInTheirBox)
{
    for (uint32_t align : {kDtLeft, kDtCenter, kDtRight}) {
        ImageSurface canvas(220, 60, 96);
        canvas.surface.SetFont(Font("Courier New", -20));
        IntRect box{0, 0, 200, 50};
        canvas.surface.DrawText("ooo", box, align | kDtNoClip);
        canvas.surface.End();
        const QRect ink = DarkBounds(canvas.image);
        // Three characters are 36 pixels wide, so their centre lies at 18, 100 or 182.
        const double expectedCentre = align == kDtLeft ? 1.5 * kMonoAdvance
                                      : align == kDtCenter ? 100 : 200 - 1.5 * kMonoAdvance;
        EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, expectedCentre, 1.5) << "align " << align;
    }
}

TEST(QtSurfaceText, DrawTextClipsToItsBoxUnlessTold)
{
    for (bool noClip : {false, true}) {
        ImageSurface canvas(200, 80, 96);
        canvas.surface.SetFont(Font("Courier New", -20));
        // Eight characters run from 20 to about 116, far beyond the 30-pixel box, and the 23-pixel
        // cell is also taller than its 20 pixels.
        IntRect box{20, 20, 50, 40};
        canvas.surface.DrawText("WWWWWWWW", box, noClip ? uint32_t(kDtNoClip) : 0u);
        canvas.surface.End();
        const QRect ink = InkBounds(canvas.image);
        if (noClip) EXPECT_GT(ink.right(), 100);
        else EXPECT_TRUE(QRect(20, 20, 30, 20).contains(ink));
    }
}

TEST(QtSurfaceText, BackgroundModeDecidesWhetherTheCellIsFilled)
{
    for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        ImageSurface canvas(200, 80, 96);
        canvas.surface.FillRect({0, 0, 200, 80}, {BrushKind::Solid, RGB(0, 255, 0)});
        canvas.surface.SetFont(Font("Courier New", -20));
        canvas.surface.SetBkColor(RGB(255, 0, 0));
        canvas.surface.SetBkMode(mode);
        canvas.surface.TextOut(10, 10, "Mm");
        canvas.surface.End();
        // The cell is 24 by 23 pixels, and anything not green counts as ink. Opaque text must
        // cover exactly this cell, with more than 276 pixels red.
        const QRect cell(10, 10, int(std::lround(2 * kMonoAdvance)), kMonoCell);
        const int red = CountPixels(canvas.image, canvas.image.rect(), [](QRgb c) { return c == 0xFF0000; });
        if (mode == BackgroundMode::Opaque) {
            EXPECT_EQ(InkBounds(canvas.image, 0x00FF00), cell);
            EXPECT_EQ(CountPixels(canvas.image, cell, [](QRgb c) { return c == 0x00FF00; }), 0);
            EXPECT_GT(red, cell.width() * cell.height() / 2);
        } else {
            EXPECT_EQ(red, 0);
            EXPECT_TRUE(cell.contains(InkBounds(canvas.image, 0x00FF00)));
        }
    }
}

TEST(QtSurfaceText, TextOutAlignsItsReferencePoint)
{
    // Liberation Sans at an em of 100: ascent round(90.5) = 91, descent round(21.2) = 21;
    // 'H' stands on the baseline and is symmetric.
    const struct {
        uint32_t align;
        int x, y;
        // Last ink row, just above the baseline: kAlignTop puts the baseline at 20 + 91 = 111, so
        // ink ends at 110; kAlignBottom puts it at 200 - 21 = 179, so ink ends at 178.
        int inkBottom;
        double inkCentre;  // of "H" horizontally; its advance is 72.2
    } cases[] = {
        {kAlignLeft | kAlignTop, 10, 20, 20 + 91 - 1, 10 + 72.2 / 2},
        {kAlignLeft | kAlignBaseline, 10, 150, 149, 10 + 72.2 / 2},
        {kAlignLeft | kAlignBottom, 10, 200, 200 - 21 - 1, 10 + 72.2 / 2},
        {kAlignRight | kAlignBaseline, 300, 150, 149, 300 - 72.2 / 2},
        {kAlignCenter | kAlignBaseline, 200, 150, 149, 200},
    };
    for (const auto& c : cases) {
        ImageSurface canvas(400, 260, 96);
        canvas.surface.SetFont(Font("Arial", -100));
        canvas.surface.SetTextAlign(c.align);
        canvas.surface.TextOut(c.x, c.y, "H");
        canvas.surface.End();
        const QRect ink = DarkBounds(canvas.image);
        EXPECT_EQ(ink.bottom(), c.inkBottom) << "align " << c.align;
        EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, c.inkCentre, 1.5) << "align " << c.align;
    }
}

TEST(QtSurfaceText, TextsAreWindows1252)
{
    // 'é' (0xE9) has the advance of 'e' in Liberation Sans; 0x80 is the euro sign.
    EXPECT_EQ(Measure("\xE9t\xE9", 0, 0, Font("Arial", -100)).width, Measure("ete", 0, 0, Font("Arial", -100)).width);
    ImageSurface canvas(100, 60, 96);
    canvas.surface.SetFont(Font("Arial", -40));
    canvas.surface.TextOut(10, 10, "\x80");
    canvas.surface.End();
    EXPECT_GT(InkBounds(canvas.image).width(), 10);
}

} // namespace
} // namespace tabulon
