/*
 * Checks the status bar pixel by pixel through the picture it draws: two text panes, the grooves
 * around them and the notches on the separators. The fixture shows the bar at a width of 600,
 * which all column numbers below depend on. Pane texts are set by number, 1270 on the left and
 * 1271 on the right, and the redraw count and the changed pixels show how much each change
 * touched.
 */
#include "app/desktop/frame/status_bar.h"

#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/artwork/artwork.h"

namespace tabulon::desktop {
namespace {

QRgb At(const TStatusBar& bar, int x, int y) { return bar.Picture().pixel(x, y); }

// Whether any pixel of the rectangle is the bar's text colour.
bool HasText(const TStatusBar& bar, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // The match is exact, so blended edge pixels of a letter do not count, but one fully
            // coloured pixel is enough.
            if (At(bar, x, y) == BarText().rgb()) return true;
        }
    }
    return false;
}

struct Bar600 : ::testing::Test {
    TStatusBar bar;
    void SetUp() override
    {
        bar.resize(600, bar.sizeHint().height());
        bar.show();
        // The picture is read only after the window is exposed, and the width is asserted because
        // every later test builds on it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        ASSERT_EQ(bar.Picture().width(), 600);
    }
    int th() const { return bar.TextHeight(); }
};

TEST_F(Bar600, PanesAreTheTwoHalvesWithinTheirMargins)
{
    // The separator around 300 takes columns 297 to 302 and those at the ends reach in by three,
    // which leaves 3 to 296 and 303 to 596. From row 3 to row 2 + th() a pane is exactly one text
    // height tall.
    EXPECT_EQ(bar.PaneRect(1270), QRect(QPoint(3, 3), QPoint(296, 2 + th())));
    EXPECT_EQ(bar.PaneRect(1271), QRect(QPoint(303, 3), QPoint(596, 2 + th())));
    EXPECT_EQ(bar.sizeHint().height(), th() + 5);  // the top border and the rows the frame shows
}

TEST_F(Bar600, EdgesAndSeparatorsAreGroovesOfHighlightFaceAndShadow)
{
    const QRgb h = BarHighlight().rgb(), f = BarFace().rgb(), s = BarShadow().rgb();
    // The bands above and below the panes, away from the notches.
    for (int x : {20, 150, 450}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(At(bar, x, 0), h);
        EXPECT_EQ(At(bar, x, 1), f);
        EXPECT_EQ(At(bar, x, 2), s);
        EXPECT_EQ(At(bar, x, th() + 3), h);
        EXPECT_EQ(At(bar, x, th() + 4), f);
        // The size hint is th() + 5 rows, so its last row is th() + 4. This shadow row is in the
        // picture but below the part the bar shows.
        EXPECT_EQ(At(bar, x, th() + 5), s);
    }
    // The separators at 0, 300 and 600, on a row between the notches.
    const int y = 3 + th() / 2;
    struct Case {
        int x;
        // Each separator is a double groove of six columns around its position, from three to the
        // left up to two to the right. The bar's edge cuts the first and the last, so 0 keeps its
        // right half and 600 its left half.
        QRgb colour;
    } cases[] = {{0, h},   {1, f},   {2, s},   {297, h}, {298, f}, {299, s},
                 {300, h}, {301, f}, {302, s}, {597, h}, {598, f}, {599, s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(At(bar, c.x, y), c.colour);
    }
}

TEST_F(Bar600, TheNotchHalvesCapEachSeparator)
{
    const QImage notch = BarBitmap(1463);
    ASSERT_EQ(notch.size(), QSize(8, 8));
    for (int sx : {300, 600}) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The 8 pixel notch is centred on the separator, so at 300 it covers columns 296
                // to 303. At 600 the columns from 600 on lie outside the picture and are skipped.
                // Its upper four rows cap the top and its lower four the bottom.
                const int px = sx - 4 + x;
                if (px >= 600) continue;
                SCOPED_TRACE(testing::Message() << sx << ": " << x << "," << y);
                EXPECT_EQ(At(bar, px, y), notch.pixel(x, y));
                EXPECT_EQ(At(bar, px, th() + 2 + y), notch.pixel(x, 4 + y));
            }
        }
    }
}

TEST_F(Bar600, PanesSayHelloUntilTheirFirstText)
{
    EXPECT_EQ(bar.PaneText(1270), "Hello");
    EXPECT_EQ(bar.PaneText(1271), "Hello");
    EXPECT_TRUE(HasText(bar, bar.PaneRect(1270)));
    EXPECT_TRUE(HasText(bar, bar.PaneRect(1271)));
}

TEST_F(Bar600, AnEqualTextRedrawsNothingAndANewOneOnlyItsPane)
{
    bar.SetPaneText(1271, "Draw a rectangle");
    const int redraws = bar.PaneRedraws();
    const QImage before = bar.Picture().copy();
    // Built at run time as a separate string, so the redraw is skipped only if the contents are
    // compared and not the addresses.
    const std::string same = std::string("Draw a ") + "rectangle";
    bar.SetPaneText(1271, same);
    EXPECT_EQ(bar.PaneRedraws(), redraws);

    bar.SetPaneText(1270, "X: 1.25  Y: 0.50");
    EXPECT_EQ(bar.PaneRedraws(), redraws + 1);
    const QRect pane = bar.PaneRect(1270);
    const QImage& after = bar.Picture();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            ++changed;
            // A changed pixel outside the pane means that the redraw spilled over, and the count
            // below makes sure that something was drawn at all.
            EXPECT_TRUE(pane.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 0);
}

TEST_F(Bar600, NoTextShowsAnEmptyFaceAndUnknownPanesAreIgnored)
{
    const QImage before = bar.Picture().copy();
    bar.SetPaneText(4711, "nowhere");
    EXPECT_EQ(bar.Picture(), before);

    for (bool none : {true, false}) {
        SCOPED_TRACE(none ? "none" : "empty text");
        // Text is put in first in both rounds, so an empty pane afterwards proves that the old
        // text was wiped.
        bar.SetPaneText(1270, "something");
        if (none) {
            bar.ClearPaneText(1270);
        } else {
            bar.SetPaneText(1270, "");
        }
        const QRect r = bar.PaneRect(1270);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) ASSERT_EQ(At(bar, x, y), BarFace().rgb());
        }
    }
    EXPECT_EQ(bar.PaneText(1270), "");
}

TEST_F(Bar600, ATextTooWideForItsPaneStopsAtTheSeparatorAndTheNextPane)
{
    const QImage before = bar.Picture().copy();
    bar.SetPaneText(1270, std::string(200, 'W'));
    // This equals the text already there and redraws nothing, so it cannot hide an overflow from
    // the left pane.
    bar.SetPaneText(1271, "Hello");
    // The change itself draws only inside its pane.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 297; x < 600; ++x) ASSERT_EQ(bar.Picture().pixel(x, y), before.pixel(x, y)) << x << "," << y;
    }
    // A full repaint draws the overflow, and the separator and the next pane cover it.
    bar.resize(601, bar.height());
    // The width has to change and come back, because setting the same size again would cause no
    // resize. The wait then lets the pending events run before the picture is read.
    bar.resize(600, bar.height());
    QTest::qWait(0);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 297; x < 600; ++x) ASSERT_EQ(bar.Picture().pixel(x, y), before.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(Bar600, ResizingLaysThePanesOutAgain)
{
    bar.resize(400, bar.height());
    QTest::qWait(0);
    EXPECT_EQ(bar.Picture().width(), 400);
    // At 400 the middle separator moves to 200, so the right pane runs from 200 + 3 to 400 - 4.
    // The texts are kept.
    EXPECT_EQ(bar.PaneRect(1271).left(), 203);
    EXPECT_EQ(bar.PaneRect(1271).right(), 396);
    EXPECT_EQ(bar.PaneText(1271), "Hello");
}

} // namespace
} // namespace tabulon::desktop
