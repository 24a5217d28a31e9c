#pragma once
// The canvas's full paint and its grid.
#include <cstdint>

#include "core/design/design_context.h"
#include "core/surface/surface.h"

namespace tabulon {

// The grid in dots or lines, after the objects. GridPixelX/Y are refreshed while the grid is
// shown, also when it is too dense to be drawn (3 pixels or less), so snapping goes on.
void DrawGrid(Surface& surface, TProgramState& state);

// The full paint, in order: screen colour, label outline, the objects as the canvas shows
// them, the grid; then the selection frame is rebuilt from the selected objects' boxes and
// their handles drawn, so what is selected is always what shows handles. The context's
// canvas becomes surface for the paint.
void PaintCanvas(Surface& surface, TDesignContext& context, int32_t width, int32_t height);

// The same paint within area only (canvas pixels, right and bottom edges excluded), on the
// picture the last paint left: the pixels come out as the full paint gives them, and the
// handles are shown again around the selection as it is now. Only the objects whose ink may
// reach the area are drawn.
void PaintCanvasArea(Surface& surface, TDesignContext& context, int32_t width, int32_t height, const IntRect& area);

} // namespace tabulon
