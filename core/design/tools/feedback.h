#pragma once
// The drawing the tools share: the rubber bands in NOT or XOR, the current style's pen and
// brush for the final shape.
#include <cstdint>

#include "core/design/design_context.h"
#include "core/surface/surface.h"

namespace tabulon {

// A dotted pen that XOR turns into the inverse of what lies below.
constexpr Pen kDottedPen{PenStyle::Dot, 1, RGB(255, 255, 255)};

// NOT mode, black pen, hollow brush: drawing the same band twice leaves the picture as it was.
void BeginNotFeedback(Surface& surface);
// XOR mode, dotted pen, hollow brush.
void BeginXorFeedback(Surface& surface);
// NOT mode with the dotted pen.
void BeginNotDottedFeedback(Surface& surface);
// Copy mode with the current style's pen and, unless it fills nothing, its brush.
void BeginStyleDrawing(Surface& surface, const TDesignContext& context);
// Back to copy mode with the stock pen and brush.
void EndDrawing(Surface& surface);

} // namespace tabulon
