/*
 * Maps between world units and pixels and keeps the view, zoom and clipboard frame consistent.
 * SetViewTransform derives the scale factors in both directions, and the conversion functions only
 * read them, so it has to run after a change of page, resolution or view window. ZoomBy limits the
 * zoom and passes on to ApplyZoom, which resizes the view window and calls SetViewTransform.
 * SnapToGridPoint goes from pixel to world and back.
 */
#include "core/model/view_mapping.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"
#include "core/model/label_document.h"

namespace tabulon {

namespace {

// Beyond what a 16-bit device coordinate holds, a coordinate maps to pixel 1 instead of
// wrapping around.
int32_t ToDevice(double v)
{
    // Written as a negated test so that NaN, for which every comparison is false, also gives pixel
    // 1.
    if (!(std::fabs(v) <= 32767.0)) return 1;
    return RoundToInt32(v);
}

} // namespace

// With the view scrolled to 1000 at 100 %, x = 2500 gives (2500 - 1000) x 0.096 = pixel 144.
int32_t WorldToDeviceX(const TLabelDocument& d, double x)
{
    return ToDevice((x - d.ViewWindow.X1) * d.Viewport.PixelsPerUnitX + d.Viewport.X1);
}

int32_t WorldToDeviceY(const TLabelDocument& d, double y)
{
    return ToDevice((y - d.ViewWindow.Y1) * d.Viewport.PixelsPerUnitY + d.Viewport.Y1);
}

int32_t WorldToCanvasX(const TLabelDocument& d, double x)
{
    const double v = (x - d.ViewWindow.X1) * d.Viewport.PixelsPerUnitX + d.Viewport.X1;
    if (!(std::fabs(v) <= 32767.0)) return 1;
    // Rounding comes before the shift, so the canvas pixel is the device pixel less the offset.
    // The shift can itself pass the 16-bit limit, hence the second test.
    const double c = RoundHalfEven(v) - d.DeviceOffsetX;
    return std::fabs(c) > 32767.0 ? 1 : static_cast<int32_t>(c);
}

int32_t WorldToCanvasY(const TLabelDocument& d, double y)
{
    const double v = (y - d.ViewWindow.Y1) * d.Viewport.PixelsPerUnitY + d.Viewport.Y1;
    if (!(std::fabs(v) <= 32767.0)) return 1;
    const double c = RoundHalfEven(v) - d.DeviceOffsetY;
    return std::fabs(c) > 32767.0 ? 1 : static_cast<int32_t>(c);
}

// At 100 % a pixel is about 10.42 units, so pixel 241 gives 2510 and maps back to 241. Once zoom
// makes a pixel smaller than a unit, neighbouring pixels can give the same result.
double CanvasToWorldX(const TLabelDocument& d, double px)
{
    return RoundHalfEven((px - d.Viewport.X1) * 1.0 * d.ViewWindow.UnitsPerPixelX + d.ViewWindow.X1);
}

double CanvasToWorldY(const TLabelDocument& d, double py)
{
    return RoundHalfEven((py - d.Viewport.Y1) * 1.0 * d.ViewWindow.UnitsPerPixelY + d.ViewWindow.Y1);
}

// The window needs a non-zero width and height, since both are divisors below.
void SetViewTransform(TLabelDocument& d, const TViewWindow& window)
{
    TViewport& vp = d.Viewport;
    const TViewWindow& pe = d.PageExtent;
    vp.X1 = RoundHalfEven(d.ScreenPpiX * pe.X1 / 1000.0);
    vp.Y1 = RoundHalfEven(d.ScreenPpiY * pe.Y1 / 1000.0);
    d.PagePixelWidth = RoundToInt32(d.ScreenPpiX * std::fabs(pe.Width()) / 1000.0);
    d.PagePixelHeight = RoundToInt32(d.ScreenPpiY * std::fabs(pe.Height()) / 1000.0);
    // Built from the rounded size, so the viewport is a whole number of pixels wide and the scales
    // below follow that width, not the exact resolution.
    vp.X2 = vp.X1 + d.PagePixelWidth;
    vp.Y2 = vp.Y1 + d.PagePixelHeight;

    // Copies the window's own UnitsPerPixel values too, so the new ones must be set afterwards. On
    // an axis where the page has no pixels the copied value stays.
    d.ViewWindow = window;

    const double pw = std::fabs(vp.X2 - vp.X1);
    const double ph = std::fabs(vp.Y2 - vp.Y1);
    vp.PixelsPerUnitX = pw / (d.ViewWindow.X2 - d.ViewWindow.X1);
    vp.PixelsPerUnitY = ph / (d.ViewWindow.Y2 - d.ViewWindow.Y1);
    if (pw != 0) d.ViewWindow.UnitsPerPixelX = (d.ViewWindow.X2 - d.ViewWindow.X1) / pw;
    if (ph != 0) d.ViewWindow.UnitsPerPixelY = (d.ViewWindow.Y2 - d.ViewWindow.Y1) / ph;
}

// Zoom is left alone: the whole page is in view until ApplyZoom next runs.
void ResetPageView(TLabelDocument& d, double pageWidthInches, double pageHeightInches)
{
    d.PageExtent = {};
    d.PageExtent.X2 = pageWidthInches * 1000.0;
    d.PageExtent.Y2 = pageHeightInches * 1000.0;
    d.ViewWindow = d.PageExtent;
    const TViewWindow extent = d.PageExtent;
    SetViewTransform(d, extent);
}

void ApplyZoom(TLabelDocument& d)
{
    const double w = std::fabs(d.PageExtent.X2 - d.PageExtent.X1) / d.Zoom;
    const double h = std::fabs(d.PageExtent.Y2 - d.PageExtent.Y1) / d.Zoom;
    d.ViewWindow.X2 = d.ViewWindow.X1 + w;
    d.ViewWindow.Y2 = d.ViewWindow.Y1 + h;

    // The frame is held in pixels, so it must be turned into world units before SetViewTransform
    // replaces the old scale. The new X2 and Y2 above do not disturb this, as CanvasToWorldX and
    // CanvasToWorldY use only the corner and UnitsPerPixel.
    const RealRect& cf = d.ClipboardFrame;
    double ax = CanvasToWorldX(d, cf.x1), ay = CanvasToWorldY(d, cf.y1);
    double bx = CanvasToWorldX(d, cf.x2), by = CanvasToWorldY(d, cf.y2);
    const RealRect world{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};

    const TViewWindow window = d.ViewWindow;
    SetViewTransform(d, window);

    // Back to pixels at the new scale: from 100 % to 200 % with the view at 0, a frame edge at 240
    // goes through 2500 to 480.
    const double px1 = WorldToDeviceX(d, world.x1), py1 = WorldToDeviceY(d, world.y1);
    const double px2 = WorldToDeviceX(d, world.x2), py2 = WorldToDeviceY(d, world.y2);
    d.ClipboardFrame = {std::min(px1, px2), std::min(py1, py2), std::max(px1, px2),
                        std::max(py1, py2)};
}

void ZoomBy(TLabelDocument& d, double factor, double zoomMin, double zoomMax)
{
    d.Zoom *= factor;
    // The limited value is stored, so the next factor starts from it. The minimum is applied last
    // and wins if the limits cross.
    if (d.Zoom > zoomMax) d.Zoom = zoomMax;
    if (d.Zoom < zoomMin) d.Zoom = zoomMin;
    ApplyZoom(d);
}

void SnapToGridPoint(const TLabelDocument& d, int32_t& x, int32_t& y)
{
    if (!d.SnapToGrid) return;
    if (d.GridPixelX <= 0 || d.GridPixelY <= 0) return;
    // Without a positive spacing there are no grid points to snap to.
    if (!(d.GridX > 0) || !(d.GridY > 0)) return;
    const double wx = CanvasToWorldX(d, x);
    const double wy = CanvasToWorldY(d, y);
    // Grid points are multiples of the spacing in world units, so they stay put on the page at any
    // zoom. With a spacing of 250 at 100 %, pixel 100 is 1042, the nearest multiple is 1000, and x
    // becomes 96.
    const double kx = RoundHalfEven(wx / d.GridX);
    const double ky = RoundHalfEven(wy / d.GridY);
    x = WorldToDeviceX(d, kx * d.GridX);
    y = WorldToDeviceY(d, ky * d.GridY);
}

} // namespace tabulon
