// The design canvas's picture as the window keeps it: a QImage painted through the Qt surface,
// with the tools' rubber bands drawn into it in NOT and XOR mode.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {
namespace {

using namespace design;

class CanvasPixels : public ::testing::Test {
protected:
    ScriptedUi ui;
    TProgramState state{ui};
    TDesignController design{state};
    QImage image = MakeWhiteImage(400, 300, 96);

    CanvasPixels()
    {
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        state.Document.ShowGrid = 1;
        Run([&] { design.Paint(Surface(), 400, 300); });
    }

    // One stretch of painting on the picture, as between two events of the widget.
    template <typename F>
    void Run(F step)
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface_ = &surface;
        design.AttachCanvas(&surface, 400, 300);
        design.TakeRepaintRequest();
        step();
        surface_ = nullptr;
    }
    tabulon::Surface& Surface() { return *surface_; }

    // Pixels that differ between two pictures, outside the rectangle outline (x1..x2-1,
    // y1..y2-1) given.
    static int ChangedOffOutline(const QImage& a, const QImage& b, QRect outline)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (RgbAt(a, x, y) == RgbAt(b, x, y)) continue;
                const bool onVertical = (x == outline.left() || x == outline.right()) && y >= outline.top() && y <= outline.bottom();
                const bool onHorizontal = (y == outline.top() || y == outline.bottom()) && x >= outline.left() && x <= outline.right();
                if (!onVertical && !onHorizontal) ++n;
            }
        }
        return n;
    }

private:
    tabulon::Surface* surface_ = nullptr;
};

TEST_F(CanvasPixels, TheRubberBandChangesOnlyItsOutlineAndEachMoveErasesTheLastOne)
{
    const QImage painted = image.copy();
    // The grid's dots are on the picture: the band passes over them and leaves them as they were.
    ASSERT_GT(CountPixels(painted, painted.rect(), [](QRgb c) { return (c & 0xFFFFFF) == 0xC0C0C0; }), 50);

    ASSERT_TRUE(design.Command(cmRectangleTool));
    Run([&] {
        design.MousePress({100, 100}, 0);
        design.MouseMove({300, 250}, 0);
        design.MouseMove({250, 200}, 0);
    });
    const QRect band(QPoint(100, 100), QPoint(249, 199));
    EXPECT_EQ(ChangedOffOutline(painted, image, band), 0);
    // Every pixel of the outline is inverted.
    EXPECT_EQ(RgbAt(image, 100, 150), ~RgbAt(painted, 100, 150) & 0xFFFFFF);
    EXPECT_EQ(RgbAt(image, 249, 150), ~RgbAt(painted, 249, 150) & 0xFFFFFF);
    EXPECT_EQ(RgbAt(image, 150, 199), ~RgbAt(painted, 150, 199) & 0xFFFFFF);
    EXPECT_FALSE(design.TakeRepaintRequest());

    // The select tool's dotted band in XOR comes and goes the same way.
    Run([&] { design.MouseRelease({250, 200}, 0); });
    ASSERT_TRUE(design.Command(cmSelectTool));
    Run([&] { design.Paint(Surface(), 400, 300); });
    const QImage withRectangle = image.copy();
    Run([&] {
        design.MousePress({20, 20}, 0);
        design.MouseMove({60, 50}, 0);
        design.MouseMove({80, 70}, 0);
    });
    EXPECT_EQ(ChangedOffOutline(withRectangle, image, QRect(QPoint(20, 20), QPoint(79, 69))), 0);
    EXPECT_NE(image, withRectangle);
}

} // namespace
} // namespace tabulon
