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
        QTest::mouseMove(Canvas(), (from + to) / 2);
        QTest::mouseMove(Canvas(), to);
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
    }
    QRgb At(QPoint p) { return win->Canvas().Picture().pixel(p) & 0xFFFFFF; }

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

TEST_F(DesignWin, CtrlClickAddsToTheSelectionAndTheArrowKeysMoveIt)
{
    // The select tool is active from the start.
    EXPECT_EQ(win->Controller().ActiveTool(), design::kToolSelect);
    ASSERT_TRUE(win->RunCommand(design::kCmdRectangle));
    Drag({96, 96}, {192, 144});
    Drag({240, 192}, {288, 288});
    ASSERT_TRUE(win->RunCommand(design::kCmdSelect));
    const TLabelDocument& d = state.Document;
    auto selected = [&d](size_t i) { return (d.Objects.At(i).Rec.Flags & kSelectedFlag) != 0; };
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {144, 120});
    QTest::mouseClick(Canvas(), Qt::LeftButton, Qt::ControlModifier, {264, 240});
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(win->IsCommandEnabled(design::kCmdAlignLeft));

    const RealRect a = d.Objects.At(0).Rec.Bounds.Value(), b = d.Objects.At(1).Rec.Bounds.Value();
    QTest::keyClick(Canvas(), Qt::Key_Right);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value().x1, a.x1 + d.GridX);
    EXPECT_EQ(d.Objects.At(1).Rec.Bounds.Value().x1, b.x1 + d.GridX);
    // The picture shows the rectangle where it went: its left edge a quarter inch further.
    const int left = WorldToCanvasX(d, a.x1 + d.GridX);
    EXPECT_EQ(At({left, 132}), 0x000000u);
    EXPECT_NE(At({WorldToCanvasX(d, a.x1), 132}), 0x000000u);
    // Shift: one pixel down.
    const int top = WorldToCanvasY(d, a.y1);
    QTest::keyClick(Canvas(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(WorldToCanvasY(d, d.Objects.At(0).Rec.Bounds.Value().y1), top + 1);
    // Each key is an undo step.
    ASSERT_TRUE(win->RunCommand(design::kCmdUndo));
    ASSERT_TRUE(win->RunCommand(design::kCmdUndo));
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), a);
    EXPECT_EQ(d.Objects.At(1).Rec.Bounds.Value(), b);
}

TEST_F(DesignWin, CommandsThatAreNotTheDesignWindowsGoToTheFrame)
{
    EXPECT_FALSE(win->RunCommand(1465));  // Open
}

} // namespace
} // namespace tabulon::desktop
