/*
 * Paints the stock's label area by mapping its size through the document's view, filled white with
 * a black edge.
 */
#include "core/render/label_outline.h"

#include "core/model/view_mapping.h"

namespace tabulon {

void DrawLabelOutline(Surface& surface, const TLabelDocument& d, const TLabelSpec& stock,
                      int32_t dx, int32_t dy)
{
    if (!d.ShowLabelOutline) return;
    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    const int32_t x0 = WorldToCanvasX(d, 0);
    // The mapped zero is subtracted so the corner becomes a length, free of the view's origin.
    const int32_t r = WorldToCanvasX(d, stock.FrameCurve * 1000.0) - x0;
    surface.RoundRect(dx + x0, dy + WorldToCanvasY(d, 0),
                      dx + WorldToCanvasX(d, stock.Width * 1000.0),
                      dy + WorldToCanvasY(d, stock.Height * 1000.0), r, r);
}

} // namespace tabulon
