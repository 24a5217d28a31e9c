/*
 * Draws the layout's objects once onto a white picture whose size comes from the page's inches and
 * the resolution. The page view is reset first, then the mapping is pointed at the picture, the
 * objects are drawn clipped to it, and the view window is put back last.
 */
#include "core/print/layout_picture.h"

#include <cmath>

#include "core/base/rounding.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/render/render_context.h"
#include "core/render/renderer.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

// Points the mapping at a cell of device pixels (the view window stays the page), as the
// page composition does for each label.
void MapOntoCell(TLabelDocument& d, double x1, double y1, double x2, double y2)
{
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    d.Viewport = {x1, y1, x2, y2, w / (d.ViewWindow.X2 - d.ViewWindow.X1),
                  h / (d.ViewWindow.Y2 - d.ViewWindow.Y1)};
    d.ViewWindow.UnitsPerPixelX = (d.ViewWindow.X2 - d.ViewWindow.X1) / w;
    d.ViewWindow.UnitsPerPixelY = (d.ViewWindow.Y2 - d.ViewWindow.Y1) / h;
}

} // namespace

TPictureSize LayoutPictureSize(const TProgramState& state, double dpi)
{
    // A page of 4 x 2.5 inches at 300 dpi is 1200 x 750 pixels.
    return {RoundToInt32(state.PageWidth * dpi), RoundToInt32(state.PageHeight * dpi)};
}

void DrawLayoutPicture(Surface& surface, TProgramState& state, double dpi,
                       const RecordAccess* records)
{
    TLabelDocument& d = state.Document;
    ResetPageView(d, state.PageWidth, state.PageHeight);
    const TPictureSize size = LayoutPictureSize(state, dpi);
    const IntRect page{0, 0, size.Width, size.Height};
    surface.FillRect(page, kWhiteBrush);

    // Taken after the reset, so what comes back at the end is the reset view, not the one the
    // caller had before.
    const auto saved = d.ViewWindow;
    const TViewWindow extent = d.PageExtent;
    SetViewTransform(d, extent);
    const double k = double(size.Width) / d.PagePixelWidth;
    // The height is scaled by the width's factor to keep the proportions, so it can differ a
    // little from size.Height. With 1200 pixels for a page pixel width of 384, k is 3.125 and a
    // height of 241 becomes 753.
    const double hPage = RoundHalfEven(d.PagePixelHeight * k);
    MapOntoCell(d, 0, 0, size.Width + 1.0, hPage + 1.0);

    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    surface.SetClipRect(page);
    DrawObjects(surface, d, kModePrint, 0, RenderContextFor(state, records));
    surface.ClearClip();
    SetViewTransform(d, saved);
}

} // namespace tabulon
