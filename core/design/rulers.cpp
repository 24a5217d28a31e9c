/*
 * Works out where ruler ticks and numbers fall for the current zoom, view edge and unit, and
 * paints the rulers, the unit box in their corner and the mouse markers. RulerTicks does the
 * arithmetic without drawing; DrawRuler turns its result into lines and text. RulerViewOf gathers
 * the values those ticks depend on, so two equal views of one ruler mean equal ticks. The marker
 * lives in the painted pixels, so after DrawRuler the marker has to be told through Painted, or
 * its next move would draw a stray line.
 */
#include "core/design/rulers.h"

#include <cmath>

#include "core/base/cp1252.h"
#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/design/design_view.h"

namespace tabulon {

namespace {

// Past this many units a ruler is not worth drawing (it cannot happen within the zoom limits).
constexpr int kMaxUnits = 2000;

} // namespace

std::vector<TRulerTick> RulerTicks(const TProgramState& state, bool horizontal, int32_t length, int32_t thickness)
{
    const TLabelDocument& d = state.Document;
    std::vector<TRulerTick> ticks;
    const bool metric = state.Settings.MetricUnits == 1;
    const double unitMm = metric ? 10.0 : 25.4;
    const int sub = metric ? 10 : 8;
    const double ppi = horizontal ? d.ScreenPpiX : d.ScreenPpiY;
    const double pxPerUnit = ppi / 25.4 * unitMm * d.Zoom;
    if (!std::isfinite(pxPerUnit) || pxPerUnit <= 0 || length <= 0) return ticks;
    // The view's edge in world units, then in ruler units (inches or centimetres).
    const double edge = horizontal ? d.ViewWindow.X1 : d.ViewWindow.Y1;
    const double origin = edge / 1000.0 * 25.4 / unitMm;
    if (!std::isfinite(origin)) return ticks;
    const double last = origin + length / pxPerUnit;
    // Truncation goes towards zero, so the extra unit is needed for negative origins: -0.5
    // truncates to 0, and only a start at -1 brings in the ticks just below zero. It also supplies
    // the number at a whole origin, which is the last tick of the unit before.
    const int64_t first = int64_t(std::trunc(origin)) - 1;
    const int64_t end = int64_t(std::trunc(last)) + 1;
    if (end - first > kMaxUnits) return ticks;
    for (int64_t i = first; i <= end; ++i) {
        for (int k = 1; k <= sub; ++k) {
            const double value = double(i) + double(k) / sub;
            // At 96 pixels per inch, zoom 1 and origin 0, the half inch (i 0, k 4) falls at 48 + 2
            // = 50 and the full inch (k 8) at 98. The marker adds the same 2 pixels, so the two
            // must change together.
            const int32_t x = RoundToInt32(pxPerUnit * (value - origin)) + 2;
            if (x <= 0 || x >= length) continue;
            int n = 3;
            std::string label;
            if (k == sub) {
                n = 8;
                label = std::to_string(i + 1);
            } else if (k == sub / 2) {
                n = 6;
            }
            // Integer eighths of the thickness: 20 pixels give ticks of 7, 15 and 20.
            ticks.push_back({x, thickness * n / 8, label});
        }
    }
    return ticks;
}

TRulerView RulerViewOf(const TProgramState& state, bool horizontal, int32_t width, int32_t height)
{
    const TLabelDocument& d = state.Document;
    return {d.Zoom, horizontal ? d.ViewWindow.X1 : d.ViewWindow.Y1, horizontal ? d.ScreenPpiX : d.ScreenPpiY,
            int(state.Settings.MetricUnits), width, height};
}

void DrawRuler(Surface& s, const TProgramState& state, bool horizontal, int32_t width, int32_t height)
{
    s.SetRop2(RasterOp::CopyPen);
    s.SetBrush(kWhiteBrush);
    s.SetPen(kBlackPen);
    s.SetSystemFont();
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextColor(RGB(0, 0, 0));
    s.SetTextAlign(kAlignLeft | kAlignTop);
    s.Rectangle(0, 0, width, height);
    const int32_t thickness = horizontal ? height : width;
    for (const TRulerTick& t : RulerTicks(state, horizontal, horizontal ? width : height, thickness)) {
        if (horizontal) {
            s.MoveTo(t.Pos, height);
            s.LineTo(t.Pos, height - t.Length);
            if (!t.Label.empty()) s.TextOut(t.Pos + 1, 1, t.Label);
        } else {
            s.MoveTo(width, t.Pos);
            s.LineTo(width - t.Length, t.Pos);
            if (!t.Label.empty()) s.TextOut(1, t.Pos + 1, t.Label);
        }
    }
}

void DrawCornerBox(Surface& s, const TProgramState& state, int32_t width, int32_t height)
{
    s.SetRop2(RasterOp::CopyPen);
    s.SetPen(kWhitePen);
    s.SetBrush({BrushKind::Solid, RGB(192, 192, 192)});
    s.Rectangle(0, 0, width, height);
    s.SetSystemFont();
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextColor(RGB(0, 0, 0));
    s.SetTextAlign(kAlignLeft | kAlignTop);
    if (state.Settings.MetricUnits == 1) {
        s.TextOut(3, 3, "cm");
    } else {
        s.TextOut(1, 3, Utf8ToCp1252(Tr("Status", "inch")));
    }
}

void TRulerMarker::MoveTo(Surface& s, bool horizontal, int32_t pos, int32_t thickness)
{
    if (pos > 3000 || pos < -3000) return;
    s.SetRop2(RasterOp::XorPen);
    // Cyan XORed onto the white background shows red, and the same line drawn again restores the
    // white. That holds only if orientation and thickness are the same as at the last call.
    s.SetPen({PenStyle::Solid, 1, RGB(0, 255, 255)});
    auto line = [&](int32_t p) {
        if (horizontal) {
            s.MoveTo(p + 2, 1);
            s.LineTo(p + 2, thickness);
        } else {
            s.MoveTo(1, p + 2);
            s.LineTo(thickness, p + 2);
        }
    };
    if (last_ != -1) line(last_);
    line(pos);
    last_ = pos;
    s.SetRop2(RasterOp::CopyPen);
}

} // namespace tabulon
