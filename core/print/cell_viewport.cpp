#include "core/print/cell_viewport.h"

#include <cmath>

#include "core/model/label_document.h"

namespace tabulon {

void SetViewport(TLabelDocument& doc, double a, double b, double c, double d)
{
    auto& vp = doc.Viewport;
    auto& vw = doc.ViewWindow;
    const double wpx = std::fabs(c - a), hpx = std::fabs(d - b);
    vp[0] = a;
    vp[1] = b;
    vp[2] = c;
    vp[3] = d;
    vp[4] = wpx / (vw[2] - vw[0]);
    vp[5] = hpx / (vw[3] - vw[1]);
    vw[4] = (vw[2] - vw[0]) / wpx;
    vw[5] = (vw[3] - vw[1]) / hpx;
}

} // namespace tabulon
