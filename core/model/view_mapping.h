#pragma once
// The one mapping between world units and device pixels.
//
// World units are thousandths of an inch from the top-left corner of the printer page, x to
// the right, y down. The page occupies its actual-size pixel rectangle at the screen
// resolution (96 pixels per inch), whatever the zoom: zooming changes which layout rectangle
// (the view window) is mapped onto that pixel rectangle (the viewport). A worked number: on an
// 8.5 x 11 inch page at 100 % the viewport is 816 x 1056 pixels, so 1000 world units are 96
// pixels and x = 2500 maps to pixel 240; at 200 % the view window is half the page and the
// same x maps to pixel 480.
//
// Canvas coordinates are device coordinates minus DeviceOffsetX/Y (0 except while another
// window draws the layout shifted). A printer or PDF surface points the same mapping at one
// label cell after another, with its own pixel rectangle.
#include <cstdint>

#include "core/base/rect.h"
#include "core/model/view_window.h"

namespace tabulon {

class TLabelDocument;

int32_t WorldToDeviceX(const TLabelDocument& d, double x);
int32_t WorldToDeviceY(const TLabelDocument& d, double y);
int32_t WorldToCanvasX(const TLabelDocument& d, double x);
int32_t WorldToCanvasY(const TLabelDocument& d, double y);
// Whole numbers of world units.
double CanvasToWorldX(const TLabelDocument& d, double px);
double CanvasToWorldY(const TLabelDocument& d, double py);

// Recomputes the viewport for the page extent and makes window the view window.
void SetViewTransform(TLabelDocument& d, const TViewWindow& window);
// Page extent and view window := the page (width x height inches), then SetViewTransform.
void ResetPageView(TLabelDocument& d, double pageWidthInches, double pageHeightInches);
// Re-applies Zoom: the view's top-left corner stays, its size is the page / Zoom, and the
// clipboard frame follows. zoomMin/zoomMax come from the layout settings.
void ApplyZoom(TLabelDocument& d);
void ZoomBy(TLabelDocument& d, double factor, double zoomMin, double zoomMax);
// Moves a canvas point to the nearest grid point when snapping is on and the grid has a
// usable pixel spacing.
void SnapToGridPoint(const TLabelDocument& d, int32_t& x, int32_t& y);

} // namespace tabulon
