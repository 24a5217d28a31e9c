/*
 * Keeps the selection's pixel frame in the document and marks it by inverting pixels, while
 * EraseAround paints over the surroundings of a given frame.
 */
#include "core/render/selection_handles.h"

#include <array>

#include "core/base/rounding.h"
#include "core/model/view_mapping.h"
#include "core/model/geometry.h"

namespace tabulon {

void DrawSelectionHandles(Surface& surface, TLabelDocument& d)
{
    const RealRect& w = d.SelectionWorld;
    const RealRect f = OrderedRect({double(WorldToCanvasX(d, w.x1)), double(WorldToCanvasY(d, w.y1))},
                                   {double(WorldToCanvasX(d, w.x2)), double(WorldToCanvasY(d, w.y2))});
    d.SelectionFrame = f;
    d.ReferenceFrame = f;

    const double cx = Midpoint(f.x1, f.x2), cy = Midpoint(f.y1, f.y2);
    const std::array<std::array<double, 2>, 8> points{{
        {f.x1, f.y1}, {f.x2, f.y1}, {f.x2, f.y2}, {f.x1, f.y2},
        {cx, f.y1}, {cx, f.y2}, {f.x1, cy}, {f.x2, cy},
    }};
    for (const auto& p : points) {
        // Each square reaches 4 pixels to either side: a corner at x = 100 covers 96 to 104.
        // Inverting undoes itself only while SelectionWorld and the view are unchanged, so handles
        // must be removed before either changes.
        surface.InvertRect({RoundToInt32(p[0] - 4.0), RoundToInt32(p[1] - 4.0),
                            RoundToInt32(p[0] + 4.0), RoundToInt32(p[1] + 4.0)});
    }
}

void EraseAround(Surface& surface, const TLabelDocument& d, const RealRect& r,
                 TColorRef screenColor)
{
    surface.SetRop2(RasterOp::CopyPen);
    surface.SetPen(kNullPen);
    // The margin of 6 pixels exceeds the 4 that a handle reaches beyond its frame.
    const IntRect area{RoundToInt32(r.x1 - d.DeviceOffsetX) - 6,
                       RoundToInt32(r.y1 - d.DeviceOffsetY) - 6,
                       RoundToInt32(r.x2 - d.DeviceOffsetX) + 6,
                       RoundToInt32(r.y2 - d.DeviceOffsetY) + 6};
    surface.FillRect(area, {BrushKind::Solid, screenColor});
}

} // namespace tabulon
