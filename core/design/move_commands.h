#pragma once
// The commands that move the selected objects without the mouse: a nudge by an arrow key and
// Align. Each is one undo step of modified objects, recorded only when something moved.
#include <cstddef>

#include "core/design/design_context.h"

namespace tabulon {

// The objects that carry the selected bit and a data block.
size_t SelectedCount(const TLabelDocument& d);

// Moves the selected objects in the direction (dx, dy), each -1, 0 or 1: by one grid step
// (GridX, GridY in whole world units), or by one canvas pixel at the current zoom when byPixel
// is set. False when nothing is selected.
bool NudgeSelection(TDesignContext& c, int dx, int dy, bool byPixel);

enum class TAlignEdge { Left, Center, Right, Top, Middle, Bottom };

// Lines the selected objects up on one edge or centre line of the box around all of them;
// nothing with fewer than two selected.
void AlignSelection(TDesignContext& c, TAlignEdge edge);

} // namespace tabulon
