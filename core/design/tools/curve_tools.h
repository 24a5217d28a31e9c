#pragma once
// The arc and the parabola: two gestures, the chord and then the bend.
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

// The parabola bends its middle towards the mouse; the arc moves its end and keeps the
// control point.
std::unique_ptr<TDesignTool> MakeCurveTool(bool parabola);

} // namespace tabulon
