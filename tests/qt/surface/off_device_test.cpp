// A surface on pixels leaves out drawings that cannot reach its clip rectangle. Left out or
// not, the pixels are those of the same drawing unclipped, inside the clip, and untouched
// outside it: shapes with wide pens, polygons, lines, arcs and text (italic, large, broken
// into lines), straddling and missing clip rectangles of several places and sizes.
#include <array>

#include <QImage>
#include <gtest/gtest.h>

#include "core/print/layout_picture.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/qt_image_library.h"
#include "qt/surface/qt_surface.h"
#include "support/busy_layout.h"

namespace tabulon {
namespace {

void DrawScene(Surface& s)
{
    LogFont font;
    font.SetFace("Arial");
    font.Height = -30;
    font.Italic = 1;
    font.Weight = 700;
    for (int i = 0; i < 6; ++i) {
        const int x = 20 + i * 64, y = 15 + (i % 3) * 90;
        s.SetPen({PenStyle::Solid, 1 + 3 * (i % 3), RGB(200, 30 * i, 0)});
        s.SetBrush(i % 2 ? Brush{BrushKind::Solid, RGB(0, 120, 200)} : Brush{BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::ForwardDiagonal});
        s.Rectangle(x, y, x + 40, y + 30);
        s.Ellipse(x + 10, y + 20, x + 70, y + 60);
        s.RoundRect(x - 5, y + 50, x + 35, y + 85, 12, 12);
        const std::array<IntPoint, 4> poly{{{x, y + 70}, {x + 50, y + 60}, {x + 30, y + 95}, {x - 10, y + 88}}};
        s.Polygon(poly);
        s.Polyline(poly);
        s.MoveTo(x - 20, y - 10);
        s.LineTo(x + 60, y + 40);
        s.Arc(x, y, x + 60, y + 50, x + 60, y, x, y + 50);
        s.Pie(x + 5, y + 5, x + 45, y + 45, x + 45, y + 25, x + 5, y + 5);
        s.SetFont(font);
        s.SetTextColor(RGB(0, 80, 0));
        s.SetBkMode(BackgroundMode::Transparent);
        s.TextOut(x - 15, y + 40, "Wavy fj");
        IntRect box{x, y + 10, x + 90, y + 120};
        s.DrawText("Ample words wrap here", box, kDtWordBreak | (i % 2 ? kDtNoClip : 0));
    }
}

TEST(OffDevice, DrawingsLeftOutChangeNoPixelOfTheClip)
{
    QImage whole(420, 300, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QtSurface s(whole);
        DrawScene(s);
    }
    // A small clip rectangle slid over the whole picture, so that every drawing's edges
    // fall near some clip's edges.
    QImage white(whole.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    for (int top = -10; top < whole.height(); top += 13) {
        for (int left = -10; left < whole.width(); left += 17) {
            const IntRect clip{left, top, left + 31, top + 23};
            QImage clipped = white.copy();
            {
                QtSurface s(clipped);
                s.SetClipRect(clip);
                DrawScene(s);
            }
            const QRect inside = QRect(clip.left, clip.top, 31, 23) & whole.rect();
            ASSERT_EQ(clipped.copy(inside), whole.copy(inside)) << "clip at " << left << "," << top;
            QImage outside = clipped.copy();
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) outside.setPixel(x, y, QColor(Qt::white).rgb());
            }
            ASSERT_EQ(outside, white) << "clip at " << left << "," << top;
        }
    }
}

// The same for a whole layout drawn by the renderer, which leaves out shapes and lines that
// cannot reach the clip before it selects their style.
TEST(OffDevice, ALayoutDrawnThroughAClipIsTheLayoutDrawnWholeThere)
{
    ScriptedUi ui;
    TProgramState state(ui);
    QtImageLibrary library;
    state.Pictures.Installed = &library;
    fixtures::FillBusyLayout(state.Document, std::string(TABULON_FIXTURES_DIR) + "/pictures/colour24_convert.png");
    // Qt scales a picture a shade differently where a clip cuts it: pictures are not the point.
    TObjectList& objects = state.Document.Objects;
    for (size_t i = objects.Count(); i-- > 0;) {
        if (objects.At(i).Kind() == okClipArt) DeleteObjectAt(objects, i);
    }
    const double dpi = 40;
    const TPictureSize size = LayoutPictureSize(state, dpi);
    QImage whole(size.Width, size.Height, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QtSurface s(whole);
        DrawLayoutPicture(s, state, dpi, nullptr);
    }
    QImage white(whole.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    for (int top = 0; top < whole.height(); top += 53) {
        for (int left = 0; left < whole.width(); left += 41) {
            const IntRect clip{left, top, left + 47, top + 37};
            QImage clipped = white.copy();
            {
                QtSurface s(clipped);
                // The layout sets its own clip: the limit narrows every clip it sets.
                s.LimitTo(clip);
                DrawLayoutPicture(s, state, dpi, nullptr);
            }
            const QRect inside = QRect(clip.left, clip.top, 47, 37) & whole.rect();
            ASSERT_EQ(clipped.copy(inside), whole.copy(inside)) << "clip at " << left << "," << top;
        }
    }
}

} // namespace
} // namespace tabulon
