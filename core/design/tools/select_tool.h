#pragma once
// The select tool: a click selects the lowest object under the mouse, Shift-click on the
// selection cycles through the objects under it, a drag on empty canvas selects what lies
// inside, a drag on the frame moves it and a drag on a handle resizes; a double click
// edits the selected objects.
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

std::unique_ptr<TDesignTool> MakeSelectTool();

} // namespace tabulon
