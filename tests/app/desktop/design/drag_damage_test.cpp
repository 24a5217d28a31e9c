// Objects dragged on the design canvas with every window open: the canvas, the database
// window and each label of the preview are painted again only where the objects were and are,
// once a drag, and each picture comes out as the full paint of the layout gives it.
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/database/db_form_view.h"
#include "app/desktop/design/canvas.h"
#include "app/desktop/design/design_win.h"
#include "app/desktop/frame/frame_fixture.h"
#include "app/desktop/print/page_view.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"
#include "core/ui/commands.h"
#include "support/busy_layout.h"

namespace tabulon::desktop {
namespace {

// Reaches the windows through the frame, so an edit made on the design canvas can be followed into
// the pictures of the other two windows, all fed by the one document in `state`.
class DragDamage : public testing::FrameTest {
protected:
    void SetUp() override
    {
        MakeFrame();
        OpenWindows();
        // The layout is written straight into the document, so NoteChange has to announce it
        // before the windows are settled; without that the pictures could still be of the layout
        // before.
        fixtures::FillBusyLayout(state.Document, "");
        state.Document.ShowGrid = 1;
        state.NoteChange(kChangedLayout);
        Settle();
        frame->MdiArea().setActiveSubWindow(frame->DesignWindow());
        frame->Command(cmSelectTool);
        Settle();
    }
    // These casts are unchecked: each relies on the frame having put that very widget into the
    // subwindow, which OpenWindows must have done first.
    TLBdesignWin& Design() { return *static_cast<TLBdesignWin*>(frame->DesignWindow()->widget()); }
    TDbFormView& Form() { return *static_cast<TDbFormView*>(frame->DatabaseWindow()->widget()); }
    TPageView& Preview() { return *static_cast<TPageView*>(frame->PreviewWindow()->widget()); }
    // Converts both corners to canvas pixels and averages them, so the answer holds for the zoom
    // and scroll in force at the call.
    QPoint Middle(size_t i)
    {
        const RealRect b = state.Document.Objects.At(i).Rec.Bounds.Value();
        const TLabelDocument& d = state.Document;
        return {(WorldToCanvasX(d, b.x1) + WorldToCanvasX(d, b.x2)) / 2, (WorldToCanvasY(d, b.y1) + WorldToCanvasY(d, b.y2)) / 2};
    }
    // The halfway move makes the object pass through a place in between, which must be cleaned up
    // as well. Settle comes last so that callers read counts and pictures after the drag's work is
    // done.
    void Drag(QPoint from, QPoint to)
    {
        QWidget* canvas = &Design().Canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        Settle();
    }
    // Pictures of different sizes give -1, which can't be mistaken for the 0 that means equal.
    static int PixelsApart(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        }
        return n;
    }
};

TEST_F(DragDamage, TheWindowsAfterDragsShowTheirFullPaints)
{
    const QRect shown = Design().Canvas().rect().adjusted(30, 30, -30, -30);
    int dragged = 0;
    for (size_t i = 0; i < state.Document.Objects.Count() && dragged < 6; ++i) {
        QPoint at = Middle(i);
        if (!shown.contains(at)) continue;
        QTest::mouseClick(&Design().Canvas(), Qt::LeftButton, {}, at);
        Settle();
        // An object whose middle doesn't select anything when clicked is passed over and not
        // counted.
        if (RectIsEmpty(state.Document.SelectionWorld)) continue;
        ++dragged;
        // From the first point the pointer goes to (23, 17), then (-37, 21), then (-35, 20). The
        // last step is so short that the old and new places of all but the tiniest object overlap.
        for (const QPoint move : {QPoint(23, 17), QPoint(-60, 4), QPoint(2, -1)}) {
            const int before = Preview().Compositions();
            Drag(at, at + move);
            at += move;
            // The preview follows the layout once for the drag.
            EXPECT_EQ(Preview().Compositions(), before + 1);
        }
    }
    // Keeps the test from passing on an empty loop: at least three objects, and so nine drags,
    // must have taken place.
    ASSERT_GE(dragged, 3);

    // The copies hold what the partial paints left, before the full paints below replace it.
    const QImage canvas = Design().Canvas().Picture().copy();
    const QImage form = Form().Picture().copy();
    const QImage preview = Preview().Picture().copy();
    frame->Command(cmRedraw);
    Form().Repaint();
    Form().widget()->repaint();
    Preview().MarkStale();
    // A scroll area draws on its viewport, so that is the widget to repaint; repaint() paints at
    // once rather than queueing.
    Preview().viewport()->repaint();
    Settle();
    EXPECT_EQ(PixelsApart(canvas, Design().Canvas().Picture()), 0);
    EXPECT_EQ(PixelsApart(form, Form().Picture()), 0);
    EXPECT_EQ(PixelsApart(preview, Preview().Picture()), 0);
}

} // namespace
} // namespace tabulon::desktop
