#pragma once
// The design window's view: where its children sit, the zoom and scroll commands, the status
// line and the cursor for a canvas point.
#include <cstdint>
#include <string>

#include "core/base/rect.h"
#include "core/program/program_state.h"

namespace tabulon {

// Ruler height and width, pixels.
constexpr int32_t kRulerHeight = 20;
constexpr int32_t kRulerWidth = 25;

// Each child as x, y, width, height in the design window's client area.
struct TChildBox {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TChildBox&) const = default;
};
struct TDesignChildLayout {
    TChildBox Corner, VRuler, HRuler, Canvas, HScroll, VScroll;
};
// vScrollWidth and hScrollHeight: the system's scroll bar sizes. Sizes never go below 0.
TDesignChildLayout LayOutDesignChildren(int32_t clientWidth, int32_t clientHeight, int32_t vScrollWidth,
                                        int32_t hScrollHeight);

// Zoom limits and view window brought into range before use: limits read from a file may be
// anything, and a view window with x2 <= x1 would divide by zero. Zoom stays within its limits.
void BringViewIntoRange(TProgramState& state);
double ZoomMinOf(const TProgramState& state);
double ZoomMaxOf(const TProgramState& state);

// Commands 112/113 (factor 2 or 0.5), 110 and 115; then the canvas is painted anew.
void ZoomByCommand(TProgramState& state, double factor);
void ActualSize(TProgramState& state);
// False (nothing changed) when the label width, the page or the client area is 0 or less.
bool FitInWindow(TProgramState& state, int32_t clientWidth, int32_t clientHeight);
// A scroll bar's new position 0..100 pans over twice the page.
void ScrollTo(TProgramState& state, bool horizontal, int position);

// The zoom factor of a turn of the wheel in eighths of a degree: one notch (120) is the
// square root of 2, two notches the 200 % step; turning away from the user shrinks.
double WheelZoomFactor(int angleDelta);
// Zooms by factor (clamped as ZoomBy) about canvas point p: the layout point under p stays
// under it, and the paste frame follows as it does for the zoom commands. False, nothing
// changed, when the zoom stays (at its limit).
bool ZoomAboutPoint(TProgramState& state, double factor, IntPoint p);

// The status line for a canvas point.
std::string StatusText(const TProgramState& state, int32_t px, int32_t py);

// The selection hit test: 0..7 the handles, 8 inside the frame, 9 elsewhere.
int SelectionHitCode(const TLabelDocument& d, int32_t px, int32_t py);

// The cursors the canvas shows; the window maps each to a picture.
enum class TCursorName {
    Arrow, SizeNWSE, SizeNESW, SizeNS, SizeWE, SizeAll,
    World, ZoomRect, Pen, Choose, HVLine, Line, Ruler, Square, RoundRect, Rect, BRect, Circle,
    Ellipse, Text, Address, Bcode, Arc, Parabola, Polygon, Paste, DBfield,
};
// The tool's own cursor (the arrow for tool 0 and the tools without a command).
TCursorName ToolCursor(int toolIndex);
// The cursor for a hit code with the tool active.
TCursorName CursorForHit(int hitCode, int toolIndex);

} // namespace tabulon
