/*
 * Checks how a LogFont becomes a QFont: which family is chosen, how height and width turn into
 * pixels, and whether the style flags take effect. Expected sizes are worked out from the font's
 * own design units rather than from stored pictures. Most size checks go through Measure, which
 * both measures and draws an "H" on an ImageSurface.
 */
#include "qt/surface/qt_font.h"

#include <cmath>
#include <string>

#include <QFontInfo>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

// Liberation Sans, from its font file (head, hhea, OS/2 and hmtx tables): 2048 units per
// em, ascender 1854, descender 434, cap height 1409, 'n' and 'e' and 'é' advance 1139; the
// lowercase letters and the space weighted by frequency average 904.46 units (Arial's
// 904, as the faces are metric-compatible).
constexpr double kUnitsPerEm = 2048, kAscender = 1854, kDescender = 434, kCapHeight = 1409;
constexpr double kAdvanceN = 1139, kWeightedAverage = 904.46;

LogFont Font(const std::string& face, int height, int width = 0, int weight = 400)
{
    LogFont lf;
    lf.SetFace(face);
    lf.Height = static_cast<int16_t>(height);
    lf.Width = static_cast<int16_t>(width);
    lf.Weight = static_cast<int16_t>(weight);
    return lf;
}

TEST(QtFont, FacesThatAreNotInstalledMapToMetricCompatibleOnes)
{
    const struct {
        const char* face;
        const char* resolved;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Helv", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Tms Rmn", "Liberation Serif"},
        {"No Such Face At All", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"},  // installed faces stay
    };
    for (const auto& c : cases) {
        const QFont font = QFontFromLogFont(Font(c.face, -20), 96);
        // QFontInfo tells the family really matched, where QFont itself would only repeat the one
        // asked for.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.resolved) << c.face;
    }
}

struct Measured {
    int pixelSize;
    int cellHeight;  // of one line, from DrawText's measuring
    QRect ink;       // dark pixels of "H" drawn with its baseline at y = 300
};

// Returns the em size in use, the line height from DrawText and the dark bounds of the drawn
// letter. The box starts at zero, so its bottom after kDtCalcRect must equal the returned height.
// Painting is ended before the image is read.
Measured Measure(const LogFont& lf, double dpi = 96)
{
    ImageSurface canvas(400, 400, dpi);
    canvas.surface.SetFont(lf);
    canvas.surface.SetBkMode(BackgroundMode::Transparent);
    canvas.surface.SetTextAlign(kAlignLeft | kAlignBaseline);
    canvas.surface.TextOut(10, 300, "H");
    IntRect box{0, 0, 0, 0};
    const int height = canvas.surface.DrawText("H", box, kDtCalcRect);
    const int pixels = QFontInfo(canvas.surface.CurrentFont()).pixelSize();
    canvas.surface.End();
    EXPECT_EQ(box.bottom, height);
    return {pixels, height, DarkBounds(canvas.image)};
}

TEST(QtFont, NegativeHeightIsTheCharacterHeight)
{
    for (int h : {12, 40, 100, 250}) {
        const Measured m = Measure(Font("Arial", -h));
        SCOPED_TRACE(::testing::Message() << "height " << -h);
        EXPECT_EQ(m.pixelSize, h);
        EXPECT_NEAR(m.ink.height(), kCapHeight / kUnitsPerEm * h, 1.5);  // hinting snaps to rows
        // The letter stands on the baseline at y = 300, so its last row of ink is 299.
        EXPECT_EQ(m.ink.bottom(), 299);
        // Ascent and descent are rounded separately: at 100 pixels 90.5 and 21.2 become 91 + 21 =
        // 112.
        EXPECT_EQ(m.cellHeight, std::lround(h * kAscender / kUnitsPerEm) + std::lround(h * kDescender / kUnitsPerEm));
    }
}

TEST(QtFont, PositiveHeightIsTheCellHeight)
{
    for (int h : {16, 40, 100, 250}) {
        const Measured m = Measure(Font("Arial", h));
        SCOPED_TRACE(::testing::Message() << "height " << h);
        // the whole-pixel em whose cell comes nearest h
        const long em = std::lround(h * kUnitsPerEm / (kAscender + kDescender));
        // A height of 40 gives 40 * 2048 / 2288 = 35.8, so an em of 36. Its cell is 33 + 8 = 41,
        // which is why the cell height below may differ by one.
        EXPECT_EQ(m.pixelSize, em);
        EXPECT_NEAR(m.cellHeight, h, 1);
        EXPECT_NEAR(m.ink.height(), kCapHeight / kUnitsPerEm * em, 1.5);
    }
}

TEST(QtFont, SizesAreDevicePixelsWhateverTheResolution)
{
    for (double dpi : {96.0, 300.0, 1200.0}) {
        SCOPED_TRACE(::testing::Message() << dpi << " dpi");
        EXPECT_EQ(Measure(Font("Arial", -40), dpi).pixelSize, 40);
        EXPECT_EQ(Measure(Font("Arial", 100), dpi).cellHeight, 100);
        // height 0: 12 points at the device's resolution
        EXPECT_EQ(QFontInfo(QFontFromLogFont(Font("Arial", 0), int(dpi))).pixelSize(), std::lround(12 * dpi / 72));
    }
}

TEST(QtFont, WidthIsTheAverageCharacterWidth)
{
    for (int w : {0, 10, 20, 40}) {
        // The text is only measured, never drawn, so a tiny image will do.
        ImageSurface canvas(10, 10, 96);
        canvas.surface.SetFont(Font("Arial", -40, w));
        IntRect box{0, 0, 0, 0};
        canvas.surface.DrawText("nnnnnnnnnn", box, kDtCalcRect);
        // Width 0 keeps the natural proportions: ten letters at 40 pixels take about 222.
        // Otherwise the font is stretched until its average character is w wide, so for w = 20 the
        // wider 'n' takes about 25.2 and ten take 252.
        const double expected = w == 0 ? 10 * kAdvanceN / kUnitsPerEm * 40 : 10 * kAdvanceN / kWeightedAverage * w;
        EXPECT_NEAR(box.right, expected, expected * 0.01 + 1) << "width " << w;
    }
}

TEST(QtFont, WeightItalicUnderlineAndStrikeOut)
{
    LogFont lf = Font("Arial", -40, 0, 700);
    lf.Italic = 1;
    const QFontInfo info(QFontFromLogFont(lf, 96));
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    EXPECT_FALSE(QFontInfo(QFontFromLogFont(Font("Arial", -40), 96)).bold());

    // Returns the finished image, with the baseline at y = 60.
    auto draw = [](const LogFont& font) {
        ImageSurface canvas(200, 100, 96);
        canvas.surface.SetFont(font);
        canvas.surface.SetTextAlign(kAlignLeft | kAlignBaseline);
        canvas.surface.TextOut(10, 60, "x   x");
        canvas.surface.End();
        return canvas.image;
    };
    const QImage plain = draw(Font("Arial", -40));
    LogFont underlined = Font("Arial", -40);
    underlined.Underline = 1;
    LogFont struck = Font("Arial", -40);
    struck.StrikeOut = 1;
    // 'x' has no descender and the blanks no ink: only the lines can show there
    const QRect below(0, 61, 200, 39), gap(35, 0, 25, 61);
    // The plain text has to leave both regions blank first; only then does ink in them prove a
    // line. InkBounds counts any pixel that is not white, so a faint antialiased line is found
    // too.
    EXPECT_TRUE(InkBounds(plain, kWhiteRgb, below).isNull());
    EXPECT_TRUE(InkBounds(plain, kWhiteRgb, gap).isNull());
    EXPECT_FALSE(InkBounds(draw(underlined), kWhiteRgb, below).isNull());
    EXPECT_FALSE(InkBounds(draw(struck), kWhiteRgb, gap).isNull());
}

} // namespace
} // namespace tabulon
