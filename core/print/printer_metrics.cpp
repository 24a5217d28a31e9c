/*
 * Fits the program's page to a printer's device. The orientation is settled first, because the
 * offsets and ratios are computed from the page size it leaves.
 */
#include "core/print/printer_metrics.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/base/rounding.h"
#include "core/program/program_state.h"

namespace tabulon {

void CheckOrientation(TProgramState& s, const PrinterDeviceMetrics& m)
{
    if (m.logPixelsX == 0 || m.logPixelsY == 0) return;
    const double a = (double(m.horzRes) / m.logPixelsX) / s.PageWidth;
    const double b = (double(m.vertRes) / m.logPixelsY) / s.PageHeight;
    // An 8.5 x 11 page on a device printing 8 x 10.5 inches gives 0.06 + 0.05 and stays; one
    // printing 10.5 x 8 gives 0.24 + 0.27 and is swapped.
    if (std::fabs(a - 1) + std::fabs(b - 1) > 0.2) {
        std::swap(s.PageWidth, s.PageHeight);
        TLabelDocument& d = s.Document;
        std::swap(d.ViewWindow.X2, d.ViewWindow.Y2);
        std::swap(d.PageExtent.X2, d.PageExtent.Y2);
    }
}

void ApplyPrinterMetrics(TProgramState& s, const PrinterDeviceMetrics& m)
{
    const int32_t w = m.horzRes, h = m.vertRes;
    // Without pixels the page has no size in device units; keep what is there.
    if (w <= 0 || h <= 0) return;
    CheckOrientation(s, m);
    const int32_t wp = RoundToInt32(m.logPixelsX * s.PageWidth);
    const int32_t hp = RoundToInt32(m.logPixelsY * s.PageHeight);
    // Without known margins, half the difference counts: 4800 printable pixels of a 5100 pixel
    // page give 150.
    s.PrintOffsetX = static_cast<int16_t>(m.KnowsMargins() ? m.marginLeft : std::abs(w - wp) / 2);
    s.PrintOffsetY = static_cast<int16_t>(m.KnowsMargins() ? m.marginTop : std::abs(h - hp) / 2);
    if (wp != 0) s.PrintRatioX = double(w) / wp;
    if (hp != 0) s.PrintRatioY = double(h) / hp;
    s.NoteChange(kChangedPaper);
}

} // namespace tabulon
