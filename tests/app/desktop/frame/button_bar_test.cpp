/*
 * Tests the frame's button bar by sending it mouse events and comparing its state, its signals and
 * its painted picture. The fixture shows set 1468 and then puts spies on CommandPosted and
 * HintRequested; Expected builds the picture a button should have and Shown cuts out the one the
 * bar holds. Commands arrive through the event queue, so Posted runs the queue before it reads the
 * spy. Two kinds of button are told apart: tools that stay latched after a click, and momentary
 * buttons that rise again.
 */
#include "app/desktop/frame/button_bar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "app/desktop/artwork/artwork.h"

namespace tabulon::desktop {
namespace {

// The spies are declared after the bar, so they are destroyed before the object they watch.
struct DesignBar : ::testing::Test {
    TButtonBar bar;
    std::unique_ptr<QSignalSpy> posted, hints;
    void SetUp() override
    {
        // At 500 pixels the bar is taller than its buttons, which leaves points such as (10, 480)
        // that lie on the bar but on no button.
        bar.resize(bar.sizeHint().width(), 500);
        bar.ShowButtonSet(1468);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        // The spies start only once the window is up, so signals from the set-up do not count in
        // the tests.
        posted = std::make_unique<QSignalSpy>(&bar, &TButtonBar::CommandPosted);
        hints = std::make_unique<QSignalSpy>(&bar, &TButtonBar::HintRequested);
    }
    // Gives -1 when the set shown lacks the command. Centre, Expected and Shown use the result
    // unchecked, so they need a command of the set in view; Expected also reads set 1468 directly
    // and holds for that set alone.
    int IndexOf(int command) const
    {
        for (int i = 0; i < bar.ButtonCount(); ++i) {
            if (bar.CommandOf(i) == command) return i;
        }
        return -1;
    }
    QPoint Centre(int command) const { return bar.ButtonRect(IndexOf(command)).center(); }
    // Lists the commands since the fixture was set up, not since the last call: the spy is not
    // cleared, so a later check repeats the earlier commands.
    std::vector<int> Posted()
    {
        QApplication::processEvents();
        std::vector<int> out;
        for (const auto& args : *posted) out.push_back(args.at(0).toInt());
        return out;
    }
    // The picture of a button as DrawFace leaves it: its frame, and its glyph at the offset.
    QImage Expected(int command, bool pressed, bool enabled) const
    {
        const QRect r = bar.ButtonRect(IndexOf(command));
        QImage want = BarBitmap(pressed ? 1281 : 1280);
        const QImage glyph = BarBitmap(ButtonSet(1468)[size_t(IndexOf(command))].Bitmap);
        const QImage pattern = BarBitmap(1702);
        // A pressed face moves its picture one pixel right and down, from offset 2 to 3.
        const int off = pressed ? 3 : 2;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const int wx = off + x, wy = off + y;
                // The part of the glyph that would reach past the frame is cut off.
                if (wx >= want.width() || wy >= want.height()) continue;
                if (enabled) {
                    want.setPixel(wx, wy, glyph.pixel(x, y));
                } else {
                    // The checkerboard's place is fixed by the bar's origin, not the button's.
                    const QRgb p = pattern.pixel((r.left() + wx) % 8, (r.top() + wy) % 8);
                    // Where the pattern is white the frame's pixel stays as it is; where it is
                    // black the frame's pixel is ANDed with the glyph's. The high byte is set
                    // again to keep the pixel opaque.
                    want.setPixel(wx, wy, 0xFF000000u | (want.pixel(wx, wy) & (p | glyph.pixel(x, y))));
                }
            }
        }
        return want;
    }
    QImage Shown(int command) const { return bar.Picture().copy(bar.ButtonRect(IndexOf(command))); }
};

TEST_F(DesignBar, ButtonsStandInOneColumnWithTheGroupGaps)
{
    ASSERT_EQ(bar.ButtonCount(), 13);
    // The gap follows the application font, so it is worked out here instead of being written as a
    // number.
    const int gap = QFontMetrics(QApplication::font()).height() / 2;
    EXPECT_EQ(bar.ButtonRect(0), QRect(2, 3, 32, 32));
    // Button 0 fills rows 3 to 34, and button 1 starts on row 34: neighbours share a row, and the
    // step is 31, not 32.
    EXPECT_EQ(bar.ButtonRect(1).top(), 34);
    // Without gaps button 3 would start at 3 + 3 * 31 = 96 and button 5 at 3 + 5 * 31 = 158; one
    // gap has been added by the first and two by the second.
    EXPECT_EQ(bar.ButtonRect(3).top(), 96 + gap);
    EXPECT_EQ(bar.ButtonRect(5).top(), 158 + 2 * gap);
    EXPECT_EQ(bar.sizeHint().width(), 39);
}

TEST_F(DesignBar, EveryButtonStartsRaisedWithItsPicture)
{
    for (const auto& r : ButtonSet(1468)) {
        SCOPED_TRACE(r.Command);
        EXPECT_FALSE(bar.IsDown(r.Command));
        EXPECT_EQ(Shown(r.Command), Expected(r.Command, false, true));
    }
}

TEST_F(DesignBar, ALatchedToolStaysPressedUntilTheNextPressEvenOneReleasedOutside)
{
    QTest::mousePress(&bar, Qt::LeftButton, {}, Centre(1812));
    EXPECT_TRUE(bar.IsDown(1812));
    EXPECT_EQ(Shown(1812), Expected(1812, true, true));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, Centre(1812));
    EXPECT_TRUE(posted->isEmpty());  // posted, so it arrives after the release
    EXPECT_EQ(Posted(), (std::vector<int>{1812}));
    EXPECT_TRUE(bar.IsDown(1812));
    EXPECT_EQ(Shown(1812), Expected(1812, true, true));

    // The press alone raises the tool latched before, without waiting for the release.
    QTest::mousePress(&bar, Qt::LeftButton, {}, Centre(1817));
    EXPECT_FALSE(bar.IsDown(1812));
    EXPECT_EQ(Shown(1812), Expected(1812, false, true));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(10, 480));
    // The list still holds just the first click: the release at (10, 480) is off the button, so
    // 1817 posts nothing and rises again.
    EXPECT_EQ(Posted(), (std::vector<int>{1812}));
    EXPECT_FALSE(bar.IsDown(1817));
    EXPECT_EQ(Shown(1817), Expected(1817, false, true));
}

TEST_F(DesignBar, AMomentaryButtonFollowsTheMouseOutAndBackAndEndsRaised)
{
    const QPoint in = Centre(113);
    QTest::mousePress(&bar, Qt::LeftButton, {}, in);
    EXPECT_TRUE(bar.IsDown(113));
    struct Step {
        QPoint to;
        bool down;
    } steps[] = {{QPoint(200, in.y()), false}, {in, true}, {Centre(112), false}, {in + QPoint(5, 5), true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.to.x() << "," << s.to.y());
        QTest::mouseMove(&bar, s.to);
        EXPECT_EQ(bar.IsDown(113), s.down);
        EXPECT_FALSE(bar.IsDown(112));
        EXPECT_EQ(Shown(113), Expected(113, s.down, true));
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, in);
    EXPECT_EQ(Posted(), (std::vector<int>{113}));
    EXPECT_FALSE(bar.IsDown(113));
    EXPECT_EQ(Shown(113), Expected(113, false, true));
}

TEST_F(DesignBar, ReleasingOutsideThePressedButtonPostsNothing)
{
    // The three places are the empty part of the bar, a point off the bar, and another button,
    // which must not take the release as its own click.
    for (QPoint outside : {QPoint(10, 480), QPoint(300, 300), Centre(1466)}) {
        SCOPED_TRACE(testing::Message() << outside.x() << "," << outside.y());
        QTest::mousePress(&bar, Qt::LeftButton, {}, Centre(112));
        QTest::mouseMove(&bar, outside);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, outside);
        EXPECT_TRUE(Posted().empty());
        EXPECT_FALSE(bar.IsDown(112));
    }
}

TEST_F(DesignBar, ADisabledButtonIsDitheredNeverPressedButStillPostsItsCommand)
{
    bar.SetCommandEnabled(1836, false);
    bar.SetCommandEnabled(1880, false);
    for (int command : {1836, 1880}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(bar.IsEnabled(command));
        EXPECT_EQ(Shown(command), Expected(command, false, false));
        // The dithered picture has to differ from the enabled one, or the comparison above would
        // prove nothing.
        EXPECT_NE(Shown(command), Expected(command, false, true));
    }
    QTest::mousePress(&bar, Qt::LeftButton, {}, Centre(1836));
    EXPECT_FALSE(bar.IsDown(1836));
    EXPECT_EQ(Shown(1836), Expected(1836, false, false));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, Centre(1836));
    // Being disabled changes the look and the press, not the posting: a click still sends 1836 to
    // whoever listens.
    EXPECT_EQ(Posted(), (std::vector<int>{1836}));
    EXPECT_FALSE(bar.IsDown(1836));

    bar.SetCommandEnabled(1836, true);
    EXPECT_EQ(Shown(1836), Expected(1836, false, true));
}

TEST_F(DesignBar, MouseMovesAskForTheHintOfTheButtonUnderThePointer)
{
    QTest::mouseMove(&bar, Centre(1466));
    QTest::mouseMove(&bar, bar.ButtonRect(1).topLeft());  // the row button 0 and 1 share
    QTest::mouseMove(&bar, QPoint(10, 480));
    QTest::mouseMove(&bar, Centre(1824));
    std::vector<int> asked;
    for (const auto& args : *hints) asked.push_back(args.at(0).toInt());
    // Each of the four moves asks once, even when the hint is the same as before. The shared row
    // counts for one button, here 1466, and a point on no button asks with 0.
    EXPECT_EQ(asked, (std::vector<int>{1466, 1466, 0, 1824}));
}

TEST_F(DesignBar, TheSameSetKeepsItsStateAndAnotherShowsEveryButtonRaised)
{
    // The click latches 1813, which gives the bar a state to keep or lose when sets are shown.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(1813));
    bar.ShowButtonSet(1468);
    EXPECT_TRUE(bar.IsDown(1813));

    bar.ShowButtonSet(1274);
    EXPECT_EQ(bar.ButtonCount(), 6);
    // Coming back to the first set does not bring its latch back; the change to 1274 dropped it.
    bar.ShowButtonSet(1468);
    EXPECT_FALSE(bar.IsDown(1813));
    EXPECT_EQ(Shown(1813), Expected(1813, false, true));

    bar.ShowButtonSet(1469);
    EXPECT_EQ(bar.ButtonCount(), 0);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(Posted(), (std::vector<int>{1813}));  // the click on no button posts nothing
    // Samples every seventh row at x = 15, where the buttons stood, to see that their pictures
    // were painted over with the bare face colour.
    for (int y = 0; y < bar.Picture().height(); y += 7) {
        ASSERT_EQ(bar.Picture().pixel(15, y), BarFace().rgb());
    }
}

TEST_F(DesignBar, TheFrameCanShowTheToolInForce)
{
    bar.SetCommandLatched(1817, true);
    EXPECT_TRUE(bar.IsDown(1817));
    EXPECT_EQ(Shown(1817), Expected(1817, true, true));
    // One tool is latched at a time, so latching 1824 raises 1817.
    bar.SetCommandLatched(1824, true);
    EXPECT_FALSE(bar.IsDown(1817));
    EXPECT_TRUE(bar.IsDown(1824));
    bar.SetCommandLatched(113, true);  // momentary buttons never latch
    EXPECT_FALSE(bar.IsDown(113));
    QTest::mousePress(&bar, Qt::LeftButton, {}, Centre(112));
    // Pressing a momentary button raises the latched tool too, just as pressing another tool does.
    EXPECT_FALSE(bar.IsDown(1824));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, Centre(112));
    bar.SetCommandLatched(1816, true);
    bar.SetCommandLatched(1816, false);
    EXPECT_FALSE(bar.IsDown(1816));
    EXPECT_EQ(Shown(1816), Expected(1816, false, true));
}

TEST_F(DesignBar, RestingOnAButtonShowsItsMenuTextInAToolTipBesideTheHint)
{
    // Sends the tool tip event straight to the bar, so the test need not rest the pointer and
    // wait. An empty string means that no tip is visible.
    const auto tipAt = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
        QApplication::sendEvent(&bar, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const struct {
        int command;
        const char* tip;
    } rows[] = {
        {1466, "Save"}, {112, "Zoom 200%"}, {1614, "Label Types..."}, {1817, "Rectangle"}, {1880, "Fast Address"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tip);
        EXPECT_EQ(tipAt(Centre(r.command)), QString::fromLatin1(r.tip));
        EXPECT_EQ(bar.ToolTipOf(IndexOf(r.command)), QString::fromLatin1(r.tip));
    }
    // Below the buttons there is none, and the tip goes.
    const QRect last = bar.ButtonRect(bar.ButtonCount() - 1);
    tipAt({last.center().x(), last.bottom() + 20});
    // Qt takes a tip down after a short delay, so its going is waited for, up to three seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    // The status bar's hint still comes with every move.
    QTest::mouseMove(&bar, Centre(1817));
    ASSERT_FALSE(hints->isEmpty());
    EXPECT_EQ(hints->last().at(0).toInt(), 1817);

    // Another set names its own buttons, in its window's words.
    bar.ShowButtonSet(1274);
    EXPECT_EQ(bar.ToolTipOf(1), QStringLiteral("ZoomIn"));
    bar.ShowButtonSet(1278);
    for (int i = 0; i < bar.ButtonCount(); ++i) EXPECT_FALSE(bar.ToolTipOf(i).isEmpty()) << bar.CommandOf(i);
}

} // namespace
} // namespace tabulon::desktop
