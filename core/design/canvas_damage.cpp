/*
 * Measures the canvas pixels touched by an edit and gathers such areas in the context until a
 * paint takes them.
 */
#include "core/design/canvas_damage.h"

#include "core/program/program_render_context.h"
#include "core/render/style_drawing.h"

namespace tabulon {

void TDesignContext::RequestRepaintOf(const std::optional<IntRect>& area)
{
    if (!area) {
        RequestRepaint();
        return;
    }
    // Several edits may come before one paint, so a later area is united with the earlier one.
    DamagedArea = DamagedArea ? UniteAreas(DamagedArea, area) : area;
}

std::optional<IntRect> CanvasInk(TDesignContext& c, const TTouchedObjects& touched)
{
    if (!c.Canvas) return std::nullopt;
    const std::optional<IntRect> ink = TouchedInk(*c.Canvas, c.Doc, touched, kModeCanvas, RenderContextFor(c.State, nullptr));
    if (!ink) return std::nullopt;
    return AreaWithin(*ink, {0, 0, c.CanvasWidth, c.CanvasHeight});
}

} // namespace tabulon
