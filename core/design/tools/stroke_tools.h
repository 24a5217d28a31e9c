#pragma once
// The tools that collect vertices: the freehand stroke (one gesture) and the polygon (one
// gesture per edge, closed by a click on its last vertex or by a double click).
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

// Vertices a stroke or polygon keeps; further ones are dropped.
constexpr size_t kMaxVertices = 101;

std::unique_ptr<TDesignTool> MakeFreehandTool();
std::unique_ptr<TDesignTool> MakePolygonTool();

} // namespace tabulon
