#include "core/design/canvas_damage.h"

#include <algorithm>

#include "core/design/ink_surface.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/render/renderer.h"
#include "core/render/style_drawing.h"

namespace tabulon {

namespace {

bool Empty(const IntRect& r) { return r.right <= r.left || r.bottom <= r.top; }

} // namespace

std::optional<IntRect> UniteAreas(const std::optional<IntRect>& a, const std::optional<IntRect>& b)
{
    if (!a || !b) return std::nullopt;
    if (Empty(*a)) return b;
    if (Empty(*b)) return a;
    return IntRect{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                   std::max(a->bottom, b->bottom)};
}

void TDesignContext::RequestRepaintOf(const std::optional<IntRect>& area)
{
    if (!area) {
        RequestRepaint();
        return;
    }
    DamagedArea = DamagedArea ? UniteAreas(DamagedArea, area) : area;
}

std::optional<IntRect> SelectionInk(TDesignContext& c)
{
    if (!c.Canvas) return std::nullopt;
    TLabelDocument& d = c.Doc;
    std::vector<size_t> selected;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        const TLabelObject& o = d.Objects.At(i);
        if (!(o.Rec.Flags & kSelectedFlag)) continue;
        if (selected.size() == kMaxDamagedObjects) return std::nullopt;
        selected.push_back(i);
    }
    TInkSurface ink(*c.Canvas);
    const TRenderContext context = RenderContextFor(c.State, nullptr);
    for (const size_t i : selected) {
        DrawObjectRange(ink, d, kModeCanvas, -1, context, i, i + 1);
        // Whatever draws itself past the surface's calls (pictures on the painter) stays
        // within the object's box.
        const RealRect w = d.Objects.At(i).Rec.Bounds.Value();
        ink.Note({WorldToCanvasX(d, w.x1), WorldToCanvasY(d, w.y1), WorldToCanvasX(d, w.x2), WorldToCanvasY(d, w.y2)}, 4);
    }
    if (!ink.Known()) return std::nullopt;
    const std::optional<IntRect> drawn = ink.Ink();
    if (!drawn) return IntRect{};
    const IntRect within{std::max(drawn->left, 0), std::max(drawn->top, 0), std::min(drawn->right, c.CanvasWidth),
                         std::min(drawn->bottom, c.CanvasHeight)};
    return Empty(within) ? IntRect{} : within;
}

} // namespace tabulon
