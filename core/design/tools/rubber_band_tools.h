#pragma once
// The rubber-band family: rectangle, square, rounded rectangle, ellipse, circle, line,
// horizontal/vertical line, the zoom rectangle and the measure. One press-drag-release; the
// band is drawn in NOT mode, so each move redraws only the band.
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

// The tool of index id (1, 7, 8, 9, 10, 11, 12, 15 or 16).
std::unique_ptr<TDesignTool> MakeRubberBandTool(uint8_t id);

// The drag constraints, from the press point (x1, y1) to the mouse (x, y): the end point.
// Square and circle: the shorter side wins. Horizontal/vertical: the longer axis wins, ties
// go horizontal.
IntPoint SquareEnd(IntPoint start, IntPoint mouse);
IntPoint HorizontalOrVerticalEnd(IntPoint start, IntPoint mouse);

// The measure message's text for a drag between two canvas points.
std::string MeasureText(const TProgramState& state, IntPoint from, IntPoint to);

} // namespace tabulon
