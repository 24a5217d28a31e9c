#pragma once
// The paste tool: the clipboard's frame follows the mouse; the release places a copy of each
// clipboard object there, each its own undo step, and the copies become the selection.
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

std::unique_ptr<TDesignTool> MakePasteTool();

} // namespace tabulon
