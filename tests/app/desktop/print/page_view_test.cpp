#include "app/desktop/print/page_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/print/preview_view.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"

namespace tabulon::desktop {
namespace {

class PageView : public ::testing::Test {
protected:
    PageView()
    {
        fixtures::MakeStrict(ui);
        state.ActiveStock = DefaultLabelSpec();
        state.Settings.ScreenColor = 0x00808080;
        ResetPageView(state.Document, 8.5, 11.0);
        // The frame is added on both sides so that the viewport itself is exactly 400 by 300,
        // which the pixel positions rely on.
        view.resize(400 + 2 * view.frameWidth(), 300 + 2 * view.frameWidth());
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // The mask drops the alpha byte, so colours compare as plain 0xRRGGBB.
    QRgb At(int x, int y) const { return view.Picture().pixel(x, y) & 0xFFFFFF; }

    // Members are built in this order: the state is given ui, and the view is given the state.
    ScriptedUi ui;
    TProgramState state{ui};
    TPageView view{state};
};

TEST_F(PageView, DrawsThePageOnTheScreenColourWithItsCells)
{
    ASSERT_EQ(view.viewport()->size(), QSize(400, 300));
    ASSERT_EQ(view.Picture().size(), QSize(400, 300));
    // Screen colour around the page, the page's black outline at x = 86, white inside.
    EXPECT_EQ(At(20, 150), 0x808080u);
    EXPECT_EQ(At(86, 150), 0x000000u);
    EXPECT_EQ(At(200, 5), 0xFFFFFFu);
    // The shadow: three pixels right of the page's right edge at 314.
    EXPECT_EQ(At(316, 150), 0x000000u);
    EXPECT_EQ(At(318, 150), 0x808080u);
}

TEST_F(PageView, ZoomedPagesPanWithTheScrollBarsAndByDragging)
{
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    ASSERT_TRUE(view.RunCommand(cmZoomIn));
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);

    QApplication::processEvents();
    const QImage before = view.Picture().copy();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(view.viewport(), QPoint(150, 120));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(150, 120));
    EXPECT_EQ(view.Pan(), (IntPoint{50, 80}));
    QApplication::processEvents();
    EXPECT_NE(view.Picture(), before);
    // The mouse move put the preview's status line up.
    EXPECT_EQ(state.StatusBuffer, PreviewMoveStatus(2.0, 1));
}

TEST_F(PageView, CommandsThatAreNotThePreviewsAreLeftAlone)
{
    EXPECT_FALSE(view.RunCommand(1567));
}

// Showing a scroll bar narrows the window, and the page fits the window: a bar must not take
// away the overflow that made it show, or the two flip for ever and the program hangs.
TEST_F(PageView, TheScrollBarsSettleAtEverySizeAndZoom)
{
    struct ResizeCounter : QObject {
        int resizes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize) ++resizes;
            return false;
        }
    } counter;
    view.viewport()->installEventFilter(&counter);
    for (const double zoom : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        state.Document.PreviewZoom = zoom;
        for (int w = 60; w <= 420; w += 13) {
            for (int h = 60; h <= 420; h += 17) {
                view.resize(w, h);
                for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
                counter.resizes = 0;
                for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
                ASSERT_LE(counter.resizes, 2) << "zoom " << zoom << " at " << w << "x" << h;
            }
        }
    }
}

} // namespace
} // namespace tabulon::desktop
