/*
 * Paints the design canvas, whole or within one area, with both ways sharing DrawPicture so that
 * they give the same pixels. The picture goes down first and RebuildSelection puts the handles
 * over it last. Each paint also records the surface and its size in the context, where the tools
 * find them.
 */
#include "core/design/canvas_paint.h"

#include <cmath>

#include "core/design/design_view.h"
#include "core/design/selection_marks.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/render/label_outline.h"
#include "core/render/renderer.h"

namespace tabulon {

void DrawGrid(Surface& s, TProgramState& state)
{
    TLabelDocument& d = state.Document;
    if (!d.ShowGrid) return;
    constexpr TColorRef kGridColour = RGB(192, 192, 192);
    // The device distance covered by one grid step; taken as absolute because an axis may run
    // against the device's direction.
    d.GridPixelX = std::fabs(double(WorldToDeviceX(d, d.GridX)) - WorldToDeviceX(d, 0));
    d.GridPixelY = std::fabs(double(WorldToDeviceY(d, d.GridY)) - WorldToDeviceY(d, 0));
    if (d.GridPixelX <= 3.0 || d.GridPixelY <= 3.0) return;
    // A step of zero or less would never carry the loops below past the page's end.
    if (!(d.GridX > 0) || !(d.GridY > 0)) return;
    s.SetRop2(RasterOp::CopyPen);
    s.SetPen({PenStyle::Solid, 1, kGridColour});
    const double x0 = std::trunc(d.PageExtent.X1), y0 = std::trunc(d.PageExtent.Y1);
    const double xEnd = d.PageExtent.X2, yEnd = d.PageExtent.Y2;
    if (state.Settings.DotGrid == 1) {
        // The end is tested after drawing, so the first column always appears. From 0 to 25 in
        // steps of 10 this draws 0, 10 and 20, and stops because 30 is beyond 25.
        for (double x = x0;; x += d.GridX) {
            const int32_t px = WorldToDeviceX(d, x);
            for (double y = y0;; y += d.GridY) {
                s.SetPixel(px, WorldToDeviceY(d, y), kGridColour);
                if (!(y + d.GridY <= yEnd)) break;
            }
            if (!(x + d.GridX <= xEnd)) break;
        }
    } else {
        const int32_t bottom = WorldToDeviceY(d, yEnd), right = WorldToDeviceX(d, xEnd);
        for (double x = x0;; x += d.GridX) {
            const int32_t px = WorldToDeviceX(d, x);
            s.MoveTo(px, 0);
            s.LineTo(px, bottom);
            if (!(x + d.GridX <= xEnd)) break;
        }
        for (double y = y0;; y += d.GridY) {
            const int32_t py = WorldToDeviceY(d, y);
            s.MoveTo(0, py);
            s.LineTo(right, py);
            if (!(y + d.GridY <= yEnd)) break;
        }
    }
    s.SetPen(kNullPen);
}

namespace {

// Everything but the handles, within the surface's clip.
void DrawPicture(Surface& s, TDesignContext& c, const IntRect& whole)
{
    TProgramState& state = c.State;
    TLabelDocument& d = c.Doc;
    s.SetRop2(RasterOp::CopyPen);
    s.FillRect(whole, {BrushKind::Solid, state.Settings.ScreenColor});
    BringViewIntoRange(state);
    // The selection's frames are left empty here, so a caller must follow with RebuildSelection,
    // as both paints do.
    d.SelectionWorld = {};
    d.SelectionFrame = {};
    d.ReferenceFrame = {};
    DrawLabelOutline(s, d, state.ActiveStock, 0, 0);
    DrawObjects(s, d, kModeCanvas, -1, RenderContextFor(state, nullptr));
    DrawGrid(s, state);
}

} // namespace

void PaintCanvas(Surface& s, TDesignContext& c, int32_t width, int32_t height)
{
    c.Canvas = &s;
    c.CanvasWidth = width;
    c.CanvasHeight = height;
    // The paint covers everything: no handles are left on the picture.
    c.HandlesShown = false;
    // Requests are cleared before the drawing, so that one raised during it survives for the next
    // paint.
    c.RepaintRequested = false;
    c.DamagedArea.reset();
    DrawPicture(s, c, {0, 0, width, height});
    RebuildSelection(c);
}

void PaintCanvasArea(Surface& s, TDesignContext& c, int32_t width, int32_t height, const IntRect& area)
{
    c.Canvas = &s;
    c.CanvasWidth = width;
    c.CanvasHeight = height;
    // RepaintRequested is left as it is, since painting a part does not satisfy a request for the
    // whole.
    c.DamagedArea.reset();
    // The handles are inverted over the picture: off it first, then drawn again over the
    // picture painted as a whole paint leaves it.
    HideHandles(c);
    s.SetClipRect(area);
    DrawPicture(s, c, {0, 0, width, height});
    // The clip must go before the handles are drawn, because they surround the whole selection and
    // may lie outside the area.
    s.ClearClip();
    RebuildSelection(c);
}

} // namespace tabulon
