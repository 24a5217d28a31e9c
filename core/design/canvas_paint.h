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

} // namespace tabulon
