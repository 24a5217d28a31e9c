// A drag of a few objects and a nudge by the arrow keys paint only where the objects
// were and are: the picture they leave is, pixel for pixel, the one a full paint of the same
// layout gives, for every kind of object, at the screen's ratios of 1 and 2, also when the
// objects leave the canvas's edge.
#include <gtest/gtest.h>

#include <set>

#include <QImage>

#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/design/move_commands.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/image_surface.h"
#include "qt/surface/qt_surface.h"
#include "support/busy_layout.h"

namespace tabulon {
namespace {

using namespace design;

constexpr int kWidth = 800, kHeight = 600;

QImage CanvasImage(int ratio)
{
    QImage image = MakeWhiteImage(kWidth * ratio, kHeight * ratio, 96);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The design window with the busy layout on a canvas picture that lives as the widget's does.
struct Canvas {
    explicit Canvas(int ratio) : image(CanvasImage(ratio))
    {
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        fixtures::FillBusyLayout(state.Document, "");
        state.Document.ShowGrid = 1;
        state.Document.ShowLabelOutline = 1;
        surface = std::make_unique<QtSurface>(image);
        design.AttachCanvas(surface.get(), kWidth, kHeight);
        Refresh();
    }
    // What the widget does after every event.
    void Refresh()
    {
        if (design.TakeRepaintRequest()) design.Paint(*surface, kWidth, kHeight);
    }
    IntPoint Middle(const TLabelObject& o) const
    {
        const RealRect b = o.Rec.Bounds.Value();
        const TLabelDocument& d = state.Document;
        return {(WorldToCanvasX(d, b.x1) + WorldToCanvasX(d, b.x2)) / 2, (WorldToCanvasY(d, b.y1) + WorldToCanvasY(d, b.y2)) / 2};
    }
    void Click(IntPoint p, uint32_t modifiers = 0)
    {
        design.MousePress(p, modifiers);
        design.MouseRelease(p, modifiers);
        Refresh();
    }
    // A drag of what is under from; true when it asked for a paint of part of the canvas.
    bool Drag(IntPoint from, IntPoint to)
    {
        design.MousePress(from, 0);
        Refresh();
        design.MouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2}, 0);
        design.MouseMove(to, 0);
        design.MouseRelease(to, 0);
        const bool part = design.Context().DamagedArea.has_value() && !design.Context().RepaintRequested;
        Refresh();
        return part;
    }
    // The picture as it is, and the one the full paint of the same state gives on it (as
    // Redraw does; the surface's pictures of text lines stay).
    std::pair<QImage, QImage> PictureAndFullPaint()
    {
        const QImage now = image.copy();
        EXPECT_TRUE(design.Command(cmRedraw));
        Refresh();
        return {now, image.copy()};
    }

    ScriptedUi ui;
    TProgramState state{ui};
    TDesignController design{state};
    QImage image;
    std::unique_ptr<QtSurface> surface;
};

// The first object of each kind whose middle is on the canvas, well inside its edges.
std::vector<size_t> OneOfEachKindShown(const Canvas& c)
{
    std::vector<size_t> picked;
    std::set<uint8_t> kinds;
    const TLabelDocument& d = c.state.Document;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        const TLabelObject& o = d.Objects.At(i);
        const IntPoint m = c.Middle(o);
        if (m.x < 60 || m.y < 60 || m.x > kWidth - 60 || m.y > kHeight - 60) continue;
        if (kinds.insert(o.Kind()).second) picked.push_back(i);
    }
    return picked;
}

int PixelsApart(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

TEST(CanvasDamage, DragsPaintOnlyTheirAreaAndLeaveTheFullPaintsPixels)
{
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        Canvas c(ratio);
        const std::vector<size_t> objects = OneOfEachKindShown(c);
        // Shapes, lines, curves, polygons, texts in several faces, bar codes, a serial number.
        ASSERT_GE(objects.size(), 9u);
        const IntPoint moves[] = {{37, 23}, {-3, 1}, {-400, 10}, {390, -12}, {0, 290}, {1, -291}};
        int parts = 0, dragged = 0;
        std::vector<size_t> selectable;
        for (const size_t i : objects) {
            SCOPED_TRACE(int(i));
            IntPoint at = c.Middle(c.state.Document.Objects.At(i));
            c.Click(at);
            // A level line has no height to be clicked in.
            if (RectIsEmpty(c.state.Document.SelectionWorld)) continue;
            ++dragged;
            selectable.push_back(i);
            for (const IntPoint& m : moves) {
                const IntPoint to{at.x + m.x, at.y + m.y};
                parts += c.Drag(at, to);
                at = to;
            }
        }
        // Two objects at once, picked with Ctrl, then a handle of their frame dragged.
        c.Click({1, 1});
        c.Click(c.Middle(c.state.Document.Objects.At(objects[0])));
        c.Click(c.Middle(c.state.Document.Objects.At(objects[1])), kModControl);
        const RealRect f = c.state.Document.SelectionFrame;
        parts += c.Drag(c.Middle(c.state.Document.Objects.At(objects[0])), {c.Middle(c.state.Document.Objects.At(objects[0])).x + 50, 40});
        parts += c.Drag({int(f.x2), int(f.y2)}, {int(f.x2) + 30, int(f.y2) + 20});
        // The arrow keys move what is selected by a grid step, with Shift by a pixel.
        c.Click({1, 1});
        c.Click(c.Middle(c.state.Document.Objects.At(selectable[2])));
        ASSERT_EQ(SelectedCount(c.state.Document), 1u);
        for (const auto& [key, modifiers] : {std::pair{kKeyRight, kModNone}, std::pair{kKeyUp, kModShift},
                                             std::pair{kKeyLeft, kModShift}, std::pair{kKeyDown, kModNone}}) {
            ASSERT_TRUE(c.design.KeyPress(key, modifiers));
            parts += c.design.Context().DamagedArea.has_value() && !c.design.Context().RepaintRequested;
            c.Refresh();
        }
        EXPECT_GE(dragged, 8);
        EXPECT_GE(parts, dragged * int(std::size(moves)) + 4);

        const auto [picture, full] = c.PictureAndFullPaint();
        EXPECT_EQ(PixelsApart(picture, full), 0);
    }
}

TEST(CanvasDamage, MovingEverythingPaintsTheWholeCanvas)
{
    Canvas c(1);
    ASSERT_TRUE(c.design.Command(cmSelectAll));
    c.Refresh();
    const RealRect f = c.state.Document.SelectionFrame;
    const IntPoint middle{int(f.x1 + f.x2) / 2, int(f.y1 + f.y2) / 2};
    EXPECT_FALSE(c.Drag(middle, {middle.x + 20, middle.y + 10}));
    const auto [picture, full] = c.PictureAndFullPaint();
    EXPECT_EQ(PixelsApart(picture, full), 0);
}

} // namespace
} // namespace tabulon
