#pragma once
// The pixels of a line of a wide pen with round ends on a raster image, a run a row: those
// whose middles lie within half the pen width of the segment between the middles of the end
// pixels, as a stroke with round caps covers them. Rows are worked out directly rather than
// stroking an outline and filling it, which costs many times more for the short segments
// curves and freehand lines are drawn with.
#include <vector>

#include <QRect>

#include "core/base/rect.h"

namespace tabulon {

// Appends the runs to rows, only those within bounds.
void WideLineRuns(IntPoint from, IntPoint to, int width, const QRect& bounds, std::vector<QRect>& rows);

} // namespace tabulon
