/*
 * Tests the conversion between the LogFont record and the QFont that the font dialog works with,
 * together with the dialog's style names and colour list. A record becomes a QFont for the dialog,
 * and the result is merged back into the old record, because QFont has no place for some of its
 * fields. Heights are negative pixels at 96 per inch, while the dialog counts in points at 72 per
 * inch, so rounding matters on the way back.
 */
#include "app/desktop/qt_ui/font_choice.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace tabulon::desktop {
namespace {

// The height is the negated points times 96 / 72: 11 points are 14.67 pixels, rounded to -15. Only
// exact halves go to the even neighbour.
TEST(FontChoice, HeightsArePointsAt96PixelsPerInchRoundedHalfToEven)
{
    struct Case {
        double points;
        int16_t height;
    } cases[] = {
        {12, -16}, {10, -13}, {8, -11}, {9, -12}, {11, -15}, {7.5, -10}, {72, -96},
        {1.875, -2},  // 2.5 goes to the even neighbour
        {2.625, -4},  // 3.5 too
        {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(LogFontHeightForPoints(c.points), c.height);
    }
    EXPECT_DOUBLE_EQ(PointsForLogFontHeight(-16), 12.0);
    // The sign of the height does not affect the size in points.
    EXPECT_DOUBLE_EQ(PointsForLogFontHeight(16), 12.0);
    // 13 * 72 / 96 is 9.75, so the 10 points that gave -13 do not come back exactly.
    EXPECT_DOUBLE_EQ(PointsForLogFontHeight(-13), 9.75);
}

TEST(FontChoice, ALogicalFontGoesThroughTheDialogUnchanged)
{
    LogFont lf;
    lf.Height = -21;
    lf.Width = 7;
    lf.Escapement = 450;
    lf.Orientation = 450;
    lf.Weight = 700;
    lf.Italic = 1;
    lf.Underline = 1;
    lf.StrikeOut = 0;
    lf.CharSet = 0;
    lf.OutPrecision = 3;
    lf.ClipPrecision = 2;
    lf.Quality = 1;
    lf.PitchAndFamily = 0x22;
    lf.SetFace("Times New Roman");
    const QFont f = DialogFontFromLogFont(lf);
    // 21 * 72 / 96 = 15.75 points, which converts back to exactly 21 pixels, so the height
    // survives the round trip.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 15.75);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    EXPECT_EQ(f.family(), QStringLiteral("Times New Roman"));
    // The original record is passed as the base, which supplies what QFont does not carry, such as
    // the precision fields. The comparison covers the whole record.
    EXPECT_EQ(LogFontFromDialogFont(f, lf), lf);
}

TEST(FontChoice, WhatTheDialogChangesReachesTheRecordAndTheRestIsKept)
{
    LogFont base;
    base.Height = -16;
    base.Escapement = 900;
    base.Weight = 0;  // no weight asked for: the dialog shows normal
    base.SetFace("Arial");
    EXPECT_EQ(DialogFontFromLogFont(base).weight(), QFont::Normal);

    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(20);
    f.setWeight(QFont::Light);
    f.setStrikeOut(true);
    const LogFont lf = LogFontFromDialogFont(f, base);
    // 20 * 96 / 72 = 26.67, rounded to 27 and negated.
    EXPECT_EQ(lf.Height, -27);  // 26.67
    EXPECT_EQ(lf.Weight, 300);
    EXPECT_EQ(lf.StrikeOut, 1);
    EXPECT_EQ(lf.Italic, 0);
    // The dialog's font says nothing about the escapement, so 900 comes from the base.
    EXPECT_EQ(lf.Escapement, 900);
    EXPECT_EQ(lf.Face(), "DejaVu Serif");
    // The rest of the old, longer name's field is cleared with it.
    LogFont longName = base;
    longName.SetFace("A very long face name for a font");
    EXPECT_EQ(LogFontFromDialogFont(QFont(QStringLiteral("Abc")), longName).FaceName,
              [] { LogFont x; x.SetFace("Abc"); return x.FaceName; }());
}

TEST(FontChoice, TheDialogIsToldTheStyleByTheNameTheFamilyGivesIt)
{
    struct Case {
        int weight;
        bool italic;
        const char* style;
    } cases[] = {
        {400, false, "Book"}, {700, false, "Bold"}, {400, true, "Oblique"}, {700, true, "Bold Oblique"},
        {200, false, "ExtraLight"}, {900, false, "Bold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(DialogStyleName(QStringLiteral("DejaVu Sans"), c.weight, c.italic), QString::fromLatin1(c.style));
    }
    LogFont lf;
    lf.Height = -16;
    lf.SetFace("DejaVu Sans");
    EXPECT_EQ(DialogFontFromLogFont(lf).styleName(), QStringLiteral("Book"));
    EXPECT_TRUE(DialogStyleName(QStringLiteral("No Such Family At All"), 400, false).isEmpty() ||
                !QFontDatabase::hasFamily(QStringLiteral("No Such Family At All")));
}

TEST(FontChoice, TheSixteenColoursAreTheDialogsList)
{
    const auto& list = FontDialogColours();
    EXPECT_STREQ(list[0].name, "Black");
    EXPECT_STREQ(list[15].name, "White");
    EXPECT_EQ(FontDialogColourIndex(RGB(0, 0, 128)), 4);
    EXPECT_EQ(FontDialogColourIndex(RGB(255, 0, 255)), 13);
    EXPECT_EQ(FontDialogColourIndex(RGB(1, 2, 3)), -1);
    // Each colour has to lead back to its own index, which also means that no colour may occur
    // twice in the list.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(FontDialogColourIndex(list[i].color), int(i));
}

} // namespace
} // namespace tabulon::desktop
