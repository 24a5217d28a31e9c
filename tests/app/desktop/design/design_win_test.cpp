#include "app/desktop/design/design_win.h"

#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/desktop/design/canvas.h"
#include "app/desktop/design/picture_ratio.h"
#include "app/desktop/design/ruler.h"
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
        // Objects another test put on the system clipboard would be the buffer.
        QApplication::clipboard()->clear();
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
    // The canvas's colour at a point in its own (logical) pixels.
    QRgb At(QPoint p)
    {
        const QImage& picture = win->Canvas().Picture();
        const qreal r = picture.devicePixelRatio();
        return picture.pixel(int(p.x() * r), int(p.y() * r)) & 0xFFFFFF;
    }
    // A ruler's picture along its length (the middle of its thickness).
    std::vector<QRgb> Along(bool horizontal)
    {
        const QImage& picture = win->Ruler(horizontal).Picture();
        std::vector<QRgb> line;
        const int length = horizontal ? picture.width() : picture.height();
        const int across = (horizontal ? picture.height() : picture.width()) / 2;
        for (int i = 0; i < length; ++i) {
            line.push_back((horizontal ? picture.pixel(i, across) : picture.pixel(across, i)) & 0xFFFFFF);
        }
        return line;
    }
    // The positions (device pixels) where two pictures of a ruler differ.
    static std::vector<int> Changed(const std::vector<QRgb>& a, const std::vector<QRgb>& b)
    {
        std::vector<int> at;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] != b[i]) at.push_back(int(i));
        }
        return at;
    }
    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent e(QPointF(at), QPointF(Canvas()->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Canvas(), &e);
    }

    // Each member is given the one before it, so this order also destroys the window before its
    // state.
    ScriptedUi ui;
    TProgramState state{ui};
    std::unique_ptr<TLBdesignWin> win;
};

TEST_F(DesignWin, ChildrenAreLaidOutAndTheCanvasIsPainted)
{
    EXPECT_GT(win->Canvas().width(), 0);
    EXPECT_EQ(win->Canvas().Picture().deviceIndependentSize().toSize(), win->Canvas().size());
    EXPECT_EQ(win->ScrollBar(true).maximum(), 100);
}

TEST_F(DesignWin, ARectangleDrawnWithTheMouseIsAnObjectUndoneAndRedone)
{
    ASSERT_TRUE(win->RunCommand(cmRectangleTool));
    Drag({100, 100}, {200, 160});
    ASSERT_EQ(state.Document.Objects.Count(), 1u);
    EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
    EXPECT_TRUE(state.Document.Modified);
    // Its outline is on the canvas picture.
    EXPECT_EQ(At({150, 100}), 0x000000u);

    ASSERT_TRUE(win->RunCommand(cmUndo));
    EXPECT_EQ(state.Document.Objects.Count(), 0u);
    EXPECT_NE(At({150, 100}), 0x000000u);
    ASSERT_TRUE(win->RunCommand(cmRedo));
    EXPECT_EQ(state.Document.Objects.Count(), 1u);
}

TEST_F(DesignWin, CtrlClickAddsToTheSelectionAndTheArrowKeysMoveIt)
{
    // The select tool is active from the start.
    EXPECT_EQ(win->Controller().ActiveTool(), design::kToolSelect);
    ASSERT_TRUE(win->RunCommand(cmRectangleTool));
    Drag({96, 96}, {192, 144});
    Drag({240, 192}, {288, 288});
    ASSERT_TRUE(win->RunCommand(cmSelectTool));
    const TLabelDocument& d = state.Document;
    auto selected = [&d](size_t i) { return (d.Objects.At(i).Rec.Flags & kSelectedFlag) != 0; };
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {144, 120});
    QTest::mouseClick(Canvas(), Qt::LeftButton, Qt::ControlModifier, {264, 240});
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(win->IsCommandEnabled(cmAlignLeft));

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
    ASSERT_TRUE(win->RunCommand(cmUndo));
    ASSERT_TRUE(win->RunCommand(cmUndo));
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), a);
    EXPECT_EQ(d.Objects.At(1).Rec.Bounds.Value(), b);
}

TEST_F(DesignWin, TheRulersMarkersFollowTheMouseOverTheCanvas)
{
    const int r = int(win->Ruler(true).Picture().devicePixelRatio());
    // Where the canvas got the pointer (on a scaled screen QTest's point may land a pixel off).
    auto markerAt = [&](bool horizontal) { return win->Controller().RulerMarker(horizontal); };
    // A line of the marker's XOR colour across the ruler at the point, 2 pixels in (the
    // rulers overlap the canvas's edge), as wide as a surface pixel.
    auto line = [r](int p) {
        std::vector<int> at;
        for (int i = 0; i < r; ++i) at.push_back((p + 2) * r + i);
        return at;
    };
    // The canvas has its border inside its box: its pixel p lies under the rulers' p + 2,
    // where the ticks and the marker count it.
    EXPECT_EQ(Canvas()->x(), win->Ruler(true).x() + 2);
    EXPECT_EQ(Canvas()->y(), win->Ruler(false).y() + 2);
    const std::vector<QRgb> h0 = Along(true), v0 = Along(false);
    QTest::mouseMove(Canvas(), {100, 150});
    EXPECT_NEAR(markerAt(true), 100, 1);
    EXPECT_NEAR(markerAt(false), 150, 1);
    EXPECT_EQ(Changed(h0, Along(true)), line(markerAt(true)));
    EXPECT_EQ(Changed(v0, Along(false)), line(markerAt(false)));
    // The next move takes the old marker away.
    QTest::mouseMove(Canvas(), {300, 60});
    EXPECT_NEAR(markerAt(true), 300, 1);
    EXPECT_EQ(Changed(h0, Along(true)), line(markerAt(true)));
    EXPECT_EQ(Changed(v0, Along(false)), line(markerAt(false)));
    // A zoom paints the rulers anew, without a marker.
    ASSERT_TRUE(win->RunCommand(cmZoomIn));
    const std::vector<QRgb> zoomed = Along(true);
    EXPECT_EQ(markerAt(true), -1);
    QTest::mouseMove(Canvas(), {200, 60});
    EXPECT_EQ(Changed(zoomed, Along(true)), line(markerAt(true)));
}

TEST_F(DesignWin, CtrlAndTheWheelZoomAboutThePointer)
{
    const QPoint at(200, 150);
    const double wx = CanvasToWorldX(state.Document, at.x()), wy = CanvasToWorldY(state.Document, at.y());
    Wheel(at, 240, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(state.Document.Zoom, 1.0);
    Wheel(at, 240, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(state.Document.Zoom, 2.0);
    EXPECT_EQ(CanvasToWorldX(state.Document, at.x()), wx);
    EXPECT_EQ(CanvasToWorldY(state.Document, at.y()), wy);
    // Turned back about the same point, the view is at the page corner again.
    Wheel(at, -240, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(state.Document.Zoom, 1.0);
    EXPECT_EQ(state.Document.ViewWindow.X1, 0);
    EXPECT_EQ(state.Document.ViewWindow.Y1, 0);
}

TEST_F(DesignWin, TheCanvasMenuHoldsTheEditingCommandsGreyedByTheRule)
{
    QSignalSpy chosen(win.get(), &TLBdesignWin::CommandRequested);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(50, 50), Canvas()->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(Canvas(), &e);
    QMenu& menu = win->CanvasMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    std::map<int, bool> enabled;
    QAction* selectAll = nullptr;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        enabled[a->data().toInt()] = a->isEnabled();
        if (a->data().toInt() == cmSelectAll) selectAll = a;
    }
    for (int c : {cmCut, cmCopy, cmPaste, cmClear, cmBringToFront,
                  cmSendToBack, cmFlipVertical, cmFlipHorizontal, cmScale}) {
        ASSERT_TRUE(enabled.count(c)) << c;
        EXPECT_FALSE(enabled[c]) << c;
    }
    EXPECT_TRUE(enabled[cmSelectAll]);
    ASSERT_NE(selectAll, nullptr);
    selectAll->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), cmSelectAll);
    menu.hide();
}

TEST_F(DesignWin, ThePicturesHaveTheScreensPixelRatio)
{
    // Under QT_SCALE_FACTOR=2 the canvas and the rulers are drawn at twice their size.
    const qreal r = PictureRatio(*Canvas());
    EXPECT_EQ(win->Canvas().Picture().devicePixelRatio(), r);
    EXPECT_EQ(win->Canvas().Picture().size(), win->Canvas().size() * r);
    EXPECT_EQ(win->Ruler(true).Picture().size(), win->Ruler(true).size() * r);
    ASSERT_TRUE(win->RunCommand(cmRectangleTool));
    Drag({100, 100}, {200, 160});
    // The outline is a surface pixel thick: r device rows, then the inside.
    const QImage& picture = win->Canvas().Picture();
    for (int i = 0; i < int(r); ++i) EXPECT_EQ(picture.pixel(int(150 * r), int(100 * r) + i) & 0xFFFFFF, 0x000000u);
    EXPECT_NE(picture.pixel(int(150 * r), int(101 * r)) & 0xFFFFFF, 0x000000u);
    // A rubber band drawn and taken away leaves the picture as it was.
    const QImage before = picture.copy();
    ASSERT_TRUE(win->RunCommand(cmSelectTool));
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, {300, 300});
    QTest::mouseMove(Canvas(), {350, 340});
    QTest::mouseMove(Canvas(), {380, 370});
    EXPECT_NE(win->Canvas().Picture(), before);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(win->Canvas().Picture(), before);
}

TEST_F(DesignWin, CommandsThatAreNotTheDesignWindowsGoToTheFrame)
{
    // False says the window did not take the command, which leaves it to the caller.
    EXPECT_FALSE(win->RunCommand(1465));  // Open
}

} // namespace
} // namespace tabulon::desktop
