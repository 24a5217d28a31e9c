/*
 * Drives the design window with mouse events and command ids, then checks the document's objects
 * and the pixels of the canvas picture. The fixture prepares the label stock and the page, then
 * shows the window on that state, so a drag on the canvas ends as an object in the document.
 */
#include "app/desktop/design/design_win.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/design/canvas.h"
#include "core/design/design_commands.h"
#include "core/model/object_kinds.h"
#include "core/model/view_mapping.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::desktop {
namespace {

class DesignWin : public ::testing::Test {
protected:
    DesignWin()
    {
        // A question without a scripted answer fails the test and names itself.
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        state.ActiveStock = DefaultLabelSpec();
        ResetPageView(state.Document, 8.5, 11.0);
        win = std::make_unique<TLBdesignWin>(state);
        win->resize(640, 480);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }
    QWidget* Canvas() { return &win->Canvas(); }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
        // The stop halfway gives the tool a move during the drag before the one that reaches the
        // end point.
        QTest::mouseMove(Canvas(), (from + to) / 2);
        QTest::mouseMove(Canvas(), to);
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
    }
    // The mask drops the alpha byte, so opaque black, 0xFF000000, compares equal to 0x000000.
    QRgb At(QPoint p) { return win->Canvas().Picture().pixel(p) & 0xFFFFFF; }

    // Each member is given the one before it, so this order also destroys the window before its
    // state.
    ScriptedUi ui;
    TProgramState state{ui};
    std::unique_ptr<TLBdesignWin> win;
};

TEST_F(DesignWin, ChildrenAreLaidOutAndTheCanvasIsPainted)
{
    EXPECT_GT(win->Canvas().width(), 0);
    EXPECT_EQ(win->Canvas().Picture().size(), win->Canvas().size());
    EXPECT_EQ(win->ScrollBar(true).maximum(), 100);
}

TEST_F(DesignWin, ARectangleDrawnWithTheMouseIsAnObjectUndoneAndRedone)
{
    ASSERT_TRUE(win->RunCommand(design::kCmdRectangle));
    // The point probed below, (150, 100), is the middle of this rectangle's top edge, so undo must
    // clear it.
    Drag({100, 100}, {200, 160});
    ASSERT_EQ(state.Document.Objects.Count(), 1u);
    EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
    EXPECT_TRUE(state.Document.Modified);
    // Its outline is on the canvas picture.
    EXPECT_EQ(At({150, 100}), 0x000000u);

    ASSERT_TRUE(win->RunCommand(design::kCmdUndo));
    EXPECT_EQ(state.Document.Objects.Count(), 0u);
    EXPECT_NE(At({150, 100}), 0x000000u);
    ASSERT_TRUE(win->RunCommand(design::kCmdRedo));
    EXPECT_EQ(state.Document.Objects.Count(), 1u);
}

TEST_F(DesignWin, CommandsThatAreNotTheDesignWindowsGoToTheFrame)
{
    // False says the window did not take the command, which leaves it to the caller.
    EXPECT_FALSE(win->RunCommand(1465));  // Open
}

} // namespace
} // namespace tabulon::desktop
