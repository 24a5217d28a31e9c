/*
 * Fills every tool slot once at construction and switches between the slots on request.
 */
#include "core/design/tools/tool_set.h"

#include "core/design/design_commands.h"
#include "core/design/tools/curve_tools.h"
#include "core/design/tools/paste_tool.h"
#include "core/design/tools/placement_tools.h"
#include "core/design/tools/rubber_band_tools.h"
#include "core/design/tools/select_tool.h"
#include "core/design/tools/stroke_tools.h"

namespace tabulon {

namespace {

std::unique_ptr<TDesignTool> MakeTool(uint8_t i)
{
    using namespace design;
    switch (i) {
    case kToolFreehand: return MakeFreehandTool();
    case kToolPolygon: return MakePolygonTool();
    case kToolArc: return MakeCurveTool(false);
    case kToolParabola: return MakeCurveTool(true);
    case kToolSelect: return MakeSelectTool();
    case kToolPaste: return MakePasteTool();
    default: break;
    }
    // These two factories return null for an index they do not handle. The idle tool takes
    // whatever is left, so no slot stays null and Active() can dereference without a test.
    if (auto t = MakeRubberBandTool(i)) return t;
    if (auto t = MakePlacementTool(i)) return t;
    return std::make_unique<TIdleTool>(i);
}

} // namespace

TToolSet::TToolSet()
{
    for (int i = 0; i < kCount; ++i) tools_[size_t(i)] = MakeTool(uint8_t(i));
}

void TToolSet::SelectTool(TDesignContext& c, int index)
{
    if (index < 0 || index >= kCount) return;
    // The old tool has to finish before active_ changes, because Active() looks the tool up
    // through it. Choosing the current tool again also runs the whole sequence.
    Active().Abandon(c);
    Active().Deactivate(c);
    active_ = index;
    Active().Activate(c);
    c.Doc.CurrentToolIndex = uint8_t(index);
}

} // namespace tabulon
