#include "core/render/style_drawing.h"

#include <cmath>

#include "core/base/rounding.h"

namespace tabulon {

double DeviceScale(const TLabelDocument& d, int mode)
{
    // A page 800 pixels wide in a viewport of 1600 gives 2; with Zoom 1.5 that becomes 3 in every
    // mode but print. A page width of 0 cannot be divided by and counts as scale 1.
    const double f = d.PagePixelWidth != 0
                         ? std::fabs(d.Viewport.X2 - d.Viewport.X1) / d.PagePixelWidth
                         : 1.0;
    return mode == kModePrint ? f : f * d.Zoom;
}

void SelectStyleBackground(Surface& surface, const TObjectStyle& style)
{
    if (style.FillColor == NoFill || style.HatchStyle < 1) return;
    surface.SetBkColor(style.BackColor);
    surface.SetBkMode(style.BackMode == kBackOpaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
}

PenBrush SelectStylePenBrush(Surface& surface, const TObjectStyle& style, const TLabelDocument& d,
                             int mode)
{
    PenBrush pb;
    if (style.PenWidth <= 0) {
        pb.pen = kNullPen;
    } else {
        int32_t ps = style.PenStyle;
        if (ps < 0 || ps > 5) ps = 0;
        pb.pen = {static_cast<PenStyle>(ps), RoundToInt32(style.PenWidth * DeviceScale(d, mode)),
                  style.PenColor};
    }
    if (style.FillColor == NoFill) {
        pb.brush = kHollowBrush;
    } else if (style.HatchStyle >= 1) {
        SelectStyleBackground(surface, style);
        int32_t h = style.HatchStyle - 1;
        if (h > 5) h = 5;  // a pattern number the platform does not have
        pb.brush = {BrushKind::Hatched, style.FillColor, static_cast<HatchPattern>(h)};
    } else {
        pb.brush = {BrushKind::Solid, style.FillColor};
    }
    surface.SetBrush(pb.brush);
    surface.SetPen(pb.pen);
    return pb;
}

void RestorePenBrush(Surface& surface, const PenBrush&)
{
    // The stock tools are selected whatever was active before; the argument is not consulted.
    surface.SetPen(kBlackPen);
    surface.SetBrush(kHollowBrush);
}

} // namespace tabulon
