/*
 * Turns client sizes, commands and mouse points into the design window's geometry and view. The
 * zoom and scroll commands run BringViewIntoRange first, so that their arithmetic starts from a
 * checked zoom and view window, and then change the document held in TProgramState. Layout
 * coordinates are thousandths of an inch, while HScrollInches and VScrollInches hold inches, hence
 * the factors of 1000. The status line and the hit test only read the document, and the hit code
 * goes on to CursorForHit, which falls back to the tool's own cursor.
 */
#include "core/design/design_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/design/design_commands.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"
#include "core/stock/stock_number.h"

namespace tabulon {

// The canvas gets what the rulers and scroll bars leave: a client of 800 by 600 with 17 pixel bars
// gives a canvas at 25, 20 that is 800 - 25 - 17 = 758 wide and 600 - 20 - 17 = 563 high.
TDesignChildLayout LayOutDesignChildren(int32_t cw, int32_t ch, int32_t v, int32_t h)
{
    const int32_t R = kRulerHeight, C = kRulerWidth;
    auto box = [](int32_t x, int32_t y, int32_t w, int32_t hh) {
        return TChildBox{x, y, std::max(0, w), std::max(0, hh)};
    };
    TDesignChildLayout l;
    l.Corner = box(0, 0, C, R);
    // Both rulers start one pixel inside the corner box, so the shared edge is one line wide
    // instead of two.
    l.VRuler = box(0, R - 1, C, ch - h - R);
    l.HRuler = box(C - 1, 0, cw - v - C, R);
    l.Canvas = box(C, R, cw - C - v, ch - R - h);
    l.HScroll = box(0, ch - h, cw - v, h);
    l.VScroll = box(cw - v, 0, v, ch - h);
    return l;
}

namespace {

constexpr double kDefaultZoomMin = 0.25;
constexpr double kDefaultZoomMax = 4.0;
// Beyond these a layout's limits are not taken: the rulers and the grid would have to draw
// millions of ticks or points.
constexpr double kLowestZoom = 1.0 / 64.0;
constexpr double kHighestZoom = 64.0;

bool Finite(double v) { return std::isfinite(v); }

// The clamp comes before ApplyZoom so that the view is computed from a permitted zoom.
void ApplyAndClamp(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    d.Zoom = std::clamp(d.Zoom, ZoomMinOf(state), ZoomMaxOf(state));
    ApplyZoom(d);
}

} // namespace

// Each limit falls back on its own: settings of 0.1 and 100 give a minimum of 0.1 and a maximum of
// 4. The minimum returned is at most 1 and the maximum at least 1, so the std::clamp calls get
// ordered bounds and a zoom of 1 is within them whatever the settings hold.
double ZoomMinOf(const TProgramState& s)
{
    const double lo = s.Settings.ZoomMin;
    const double hi = s.Settings.ZoomMax;
    if (!Finite(lo) || !Finite(hi) || lo < kLowestZoom || lo > 1.0 || hi < lo) return kDefaultZoomMin;
    return lo;
}

double ZoomMaxOf(const TProgramState& s)
{
    const double lo = s.Settings.ZoomMin;
    const double hi = s.Settings.ZoomMax;
    if (!Finite(lo) || !Finite(hi) || hi > kHighestZoom || hi < 1.0 || hi < lo) return kDefaultZoomMax;
    return hi;
}

// Repairs in order of dependence: zoom, then page extent, then the view window, whose limits are
// measured in pages and whose size is rebuilt from the zoom.
void BringViewIntoRange(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    // Tested before the clamp because std::clamp passes NaN through unchanged.
    if (!Finite(d.Zoom) || d.Zoom <= 0) d.Zoom = 1.0;
    d.Zoom = std::clamp(d.Zoom, ZoomMinOf(state), ZoomMaxOf(state));
    // Written as negated comparisons so that a NaN extent also leads to the reset.
    if (!(d.PageExtent.X2 > d.PageExtent.X1) || !(d.PageExtent.Y2 > d.PageExtent.Y1)) {
        ResetPageView(d, state.PageWidth, state.PageHeight);
    }
    auto& w = d.ViewWindow;
    const double pageW = d.PageExtent.X2 - d.PageExtent.X1;
    const double pageH = d.PageExtent.Y2 - d.PageExtent.Y1;
    bool sound = true;
    sound = Finite(w.X1) && Finite(w.Y1) && Finite(w.X2) && Finite(w.Y2);
    sound = sound && w.X2 > w.X1 && w.Y2 > w.Y1;
    // Scrolling reaches two pages right and down; a window farther out came from a file.
    sound = sound && w.X1 >= -2 * pageW && w.X1 <= 3 * pageW && w.Y1 >= -2 * pageH && w.Y1 <= 3 * pageH;
    // With the lowest zoom of 1/64 a window may span at most 64 pages each way.
    sound = sound && (w.X2 - w.X1) <= pageW / kLowestZoom && (w.Y2 - w.Y1) <= pageH / kLowestZoom;
    if (!sound) {
        // A corner coordinate that is itself in range is kept, so a bad size alone does not lose
        // the scroll position. On a page 8500 wide, X1 may lie from -17000 to 25500, and at zoom 2
        // the new X2 is X1 + 4250.
        if (!Finite(w.X1) || w.X1 < -2 * pageW || w.X1 > 3 * pageW) w.X1 = d.PageExtent.X1;
        if (!Finite(w.Y1) || w.Y1 < -2 * pageH || w.Y1 > 3 * pageH) w.Y1 = d.PageExtent.Y1;
        w.X2 = w.X1 + pageW / d.Zoom;
        w.Y2 = w.Y1 + pageH / d.Zoom;
        for (double* v : {&w.UnitsPerPixelX, &w.UnitsPerPixelY, &w.Spare[0], &w.Spare[1], &w.Spare[2]}) {
            if (!Finite(*v)) *v = 0;
        }
    }
    SetViewTransform(d, w);
}

void ZoomByCommand(TProgramState& state, double factor)
{
    BringViewIntoRange(state);
    ZoomBy(state.Document, factor, ZoomMinOf(state), ZoomMaxOf(state));
}

// The zoom of 1 survives the clamp, since the limits always enclose it. The scroll inches are
// cleared together with the move to the page corner so that both describe the same position.
void ActualSize(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    BringViewIntoRange(state);
    d.Zoom = 1.0;
    d.HScrollInches = 0;
    d.VScrollInches = 0;
    d.ViewWindow.X1 = d.PageExtent.X1;
    d.ViewWindow.Y1 = d.PageExtent.Y1;
    ApplyAndClamp(state);
}

// The smaller of the two pixel ratios decides, so that neither direction overflows; it is then
// enlarged by page width over label width. With a canvas of 425 by 550, page pixels of 850 by
// 1100, a page 8500 wide and a label of 4.25 inches, the ratio 0.5 times 8500 / 4250 gives zoom 1.
// The zoom limits still apply to the result.
bool FitInWindow(TProgramState& state, int32_t cw, int32_t ch)
{
    TLabelDocument& d = state.Document;
    BringViewIntoRange(state);
    // The negated test below also refuses a NaN width.
    const double labelWidth = state.ActiveStock.Width;
    if (cw <= 0 || ch <= 0 || !(labelWidth > 0) || d.PagePixelWidth <= 0 || d.PagePixelHeight <= 0) return false;
    const double zx = double(cw) / d.PagePixelWidth;
    const double zy = double(ch) / d.PagePixelHeight;
    const double z = zy > zx ? zx : zy;
    const double zoom = z * d.PageExtent.X2 / (labelWidth * 1000.0);
    if (!Finite(zoom) || zoom <= 0) return false;
    d.Zoom = zoom;
    ApplyAndClamp(state);
    return true;
}

void ScrollTo(TProgramState& state, bool horizontal, int position)
{
    TLabelDocument& d = state.Document;
    BringViewIntoRange(state);
    const double p = std::clamp(position, 0, 100);
    auto& w = d.ViewWindow;
    if (horizontal) {
        // Position 50 is one page and 100 is two: with X2 at 8500, position 50 gives 8.5 inches
        // and X1 = 8500.
        d.HScrollInches = (d.PageExtent.X2 / 1000.0) * (p / 50.0);
        // The width is taken before X1 moves, so that panning leaves the window's size, and with
        // it the scale, unchanged.
        const double width = w.X2 - w.X1;
        w.X1 = d.HScrollInches * 1000.0;
        w.X2 = w.X1 + width;
    } else {
        d.VScrollInches = (d.PageExtent.Y2 / 1000.0) * (p / 50.0);
        const double height = w.Y2 - w.Y1;
        w.Y1 = d.VScrollInches * 1000.0;
        w.Y2 = w.Y1 + height;
    }
}

// Because the turn is an exponent, small turns multiply up to a large one: eight turns of 15 equal
// one of 120, and a turn back undoes the same turn forward as long as no limit cuts in.
double WheelZoomFactor(int angleDelta) { return std::exp2(angleDelta / 240.0); }

// Records the layout point under p, zooms, then shifts the window so that the point returns to p.
// If units per pixel fall from 10 to 5 with p 400 pixels from the viewport's edge and X1 at 0, the
// point is 4000 and the new X1 is 4000 - 400 * 5 = 2000.
bool ZoomAboutPoint(TProgramState& state, double factor, IntPoint p)
{
    TLabelDocument& d = state.Document;
    BringViewIntoRange(state);
    const double before = d.Zoom;
    // The layout point under p, unrounded, so that it lands on p again to within rounding.
    const double px = double(p.x) + d.DeviceOffsetX, py = double(p.y) + d.DeviceOffsetY;
    // Must be computed before ZoomBy, which changes the scale these lines read.
    const double wx = (px - d.Viewport.X1) * d.ViewWindow.UnitsPerPixelX + d.ViewWindow.X1;
    const double wy = (py - d.Viewport.Y1) * d.ViewWindow.UnitsPerPixelY + d.ViewWindow.Y1;
    if (!Finite(factor) || factor <= 0 || !Finite(wx) || !Finite(wy)) return false;
    // The zoom about the view's corner first, which takes the paste frame along.
    ZoomBy(d, factor, ZoomMinOf(state), ZoomMaxOf(state));
    // At a limit the clamped zoom equals the old one, and the view must then not shift either.
    if (d.Zoom == before) return false;
    // The frame is held in canvas pixels, so it is converted to layout coordinates under the
    // zoomed view here and back to pixels after the view has moved. Converting after
    // SetViewTransform instead would leave it at its old place on the screen.
    const RealRect& cf = d.ClipboardFrame;
    const RealRect frame = OrderedRect({CanvasToWorldX(d, cf.x1), CanvasToWorldY(d, cf.y1)},
                                       {CanvasToWorldX(d, cf.x2), CanvasToWorldY(d, cf.y2)});
    // Then the view moves under the pointer.
    // Then the view moves under the pointer, no farther than scrolling and a layout file may
    // take it (BringViewIntoRange would put it back at the page corner).
    TViewWindow w = d.ViewWindow;
    const double width = w.Width(), height = w.Height();
    const double pageW = d.PageExtent.X2 - d.PageExtent.X1, pageH = d.PageExtent.Y2 - d.PageExtent.Y1;
    w.X1 = std::clamp(wx - (px - d.Viewport.X1) * w.UnitsPerPixelX, -2 * pageW, 3 * pageW);
    w.Y1 = std::clamp(wy - (py - d.Viewport.Y1) * w.UnitsPerPixelY, -2 * pageH, 3 * pageH);
    w.X2 = w.X1 + width;
    w.Y2 = w.Y1 + height;
    SetViewTransform(d, w);
    // Keeps the scroll inches in step with the moved corner, as ScrollTo does.
    d.HScrollInches = w.X1 / 1000.0;
    d.VScrollInches = w.Y1 / 1000.0;
    // No frame (an empty buffer) stays none.
    if (cf != RealRect{}) {
        d.ClipboardFrame = OrderedRect({double(WorldToDeviceX(d, frame.x1)), double(WorldToDeviceY(d, frame.y1))},
                                       {double(WorldToDeviceX(d, frame.x2)), double(WorldToDeviceY(d, frame.y2))});
    }
    return true;
}

std::string StatusText(const TProgramState& state, int32_t px, int32_t py)
{
    const TLabelDocument& d = state.Document;
    double wx = CanvasToWorldX(d, double(px));
    double wy = CanvasToWorldY(d, double(py));
    int decimals = 3;
    std::string unit = " in";
    if (state.Settings.MetricUnits == 1) {
        // Thousandths of an inch become thousandths of a centimetre, so the division by 1000 below
        // serves both units: 1000 shows as 1 in or 2.54 cm.
        wx *= 2.54;
        wy *= 2.54;
        decimals = 2;
        unit = " cm";
    }
    // A layout never saved is the work file in this run's work directory.
    auto upper = [](std::string text) {
        // The cast matters for bytes above 127, since std::toupper is undefined for negative
        // values other than EOF.
        for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return text;
    };
    std::string name = d.WorkLayoutName;
    if (upper(name) == upper(d.WorkDir + kTempLayoutName)) name.clear();
    return Fill(Tr("Status", "Scale:%1%    X: %2%3  Y: %4%3   %5"),
                {FormatFixed(d.Zoom * 100.0, 0, 3), FormatFixed(wx / 1000.0, decimals, decimals + 3), unit,
                 FormatFixed(wy / 1000.0, decimals, decimals + 3), name});
}

// Emptiness is judged on the layout rectangle, but the hits are measured on the pixel frame.
// Handles go before the inside test because they overlap it: for a frame from 100, 50 to 200, 90
// the point 104, 54 gives handle 0, while 105, 55 gives the move code.
int SelectionHitCode(const TLabelDocument& d, int32_t px, int32_t py)
{
    if (RectIsEmpty(d.SelectionWorld)) return kHandleNone;
    const RealRect& f = d.SelectionFrame;
    const double mx = Midpoint(f.x1, f.x2), my = Midpoint(f.y1, f.y2);
    const std::array<std::array<double, 2>, 8> handles{{
        {f.x1, f.y1}, {mx, f.y1}, {f.x2, f.y1}, {f.x1, my}, {f.x2, my}, {f.x1, f.y2}, {mx, f.y2}, {f.x2, f.y2},
    }};
    // On a small frame handles overlap and the lowest index wins. The index is the code
    // CursorForHit expects, so the order of the table must not change.
    for (int i = 0; i < 8; ++i) {
        if (std::fabs(px - handles[size_t(i)][0]) <= 4.0 && std::fabs(py - handles[size_t(i)][1]) <= 4.0) return i;
    }
    // Corners may be stored in either order, and the edges are rounded to whole pixels and count
    // as inside.
    const double x1 = RoundHalfEven(std::min(f.x1, f.x2)), x2 = RoundHalfEven(std::max(f.x1, f.x2));
    const double y1 = RoundHalfEven(std::min(f.y1, f.y2)), y2 = RoundHalfEven(std::max(f.y1, f.y2));
    if (px >= x1 && px <= x2 && py >= y1 && py <= y2) return kHandleMove;
    return kHandleNone;
}

TCursorName ToolCursor(int tool)
{
    using design::TToolIndex;
    switch (tool) {
    case design::kToolZoomRect: return TCursorName::ZoomRect;
    case design::kToolFreehand: return TCursorName::Pen;
    case design::kToolSelect: return TCursorName::Choose;
    case design::kToolHVLine: return TCursorName::HVLine;
    case design::kToolLine: return TCursorName::Line;
    case design::kToolMeasure: return TCursorName::Ruler;
    case design::kToolSquare: return TCursorName::Square;
    case design::kToolRoundRect: return TCursorName::RoundRect;
    case design::kToolRectangle: return TCursorName::Rect;
    case design::kToolClipArt: return TCursorName::BRect;
    case design::kToolCircle: return TCursorName::Circle;
    case design::kToolEllipse: return TCursorName::Ellipse;
    case design::kToolText: return TCursorName::Text;
    case design::kToolFastAddress: return TCursorName::Address;
    case design::kToolBarCode: return TCursorName::Bcode;
    case design::kToolSerialText: return TCursorName::Text;
    case design::kToolArc: return TCursorName::Arc;
    case design::kToolParabola: return TCursorName::Parabola;
    case design::kToolPolygon: return TCursorName::Polygon;
    case design::kToolPaste: return TCursorName::Paste;
    case design::kToolDbField: return TCursorName::DBfield;
    default: return TCursorName::Arrow;
    }
}

// Opposite handles share a cursor, as 0 and 7 lie on the same diagonal. Any code outside 0 to 8,
// including the one for no hit, shows the tool's cursor.
TCursorName CursorForHit(int code, int tool)
{
    switch (code) {
    case 0: case 7: return TCursorName::SizeNWSE;
    case 2: case 5: return TCursorName::SizeNESW;
    case 1: case 6: return TCursorName::SizeNS;
    case 3: case 4: return TCursorName::SizeWE;
    case 8: return TCursorName::SizeAll;
    default: return ToolCursor(tool);
    }
}

} // namespace tabulon
