#pragma once
// What an edit of a few objects changes on the canvas: where their ink was and is, measured
// by drawing them as the canvas draws them, so that only that area is painted again.
#include <optional>

#include "core/base/rect.h"
#include "core/design/design_context.h"
#include "core/program/touched_objects.h"

namespace tabulon {

// The canvas pixels (right and bottom edges excluded) the objects put ink into before the
// edit and after it, within the canvas; none when the canvas is to be painted whole (no
// canvas, ink that cannot be told).
std::optional<IntRect> CanvasInk(TDesignContext& context, const TTouchedObjects& touched);

} // namespace tabulon
