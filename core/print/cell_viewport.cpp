/*
 * Sets the viewport rectangle and the scales between view window units and pixels in both
 * directions; neither the rectangle nor the window may have a zero side.
 */
#include "core/print/cell_viewport.h"

#include <cmath>

#include "core/model/label_document.h"

namespace tabulon {

void SetViewport(TLabelDocument& doc, double a, double b, double c, double d)
{
    TViewport& vp = doc.Viewport;
    TViewWindow& vw = doc.ViewWindow;
    const double wpx = std::fabs(c - a), hpx = std::fabs(d - b);
    vp.X1 = a;
    vp.Y1 = b;
    vp.X2 = c;
    vp.Y2 = d;
    // A window 400 units wide on 800 pixels gives 2 pixels a unit and, below, 0.5 units a pixel.
    vp.PixelsPerUnitX = wpx / vw.Width();
    vp.PixelsPerUnitY = hpx / vw.Height();
    vw.UnitsPerPixelX = vw.Width() / wpx;
    vw.UnitsPerPixelY = vw.Height() / hpx;
}

} // namespace tabulon
