/*
 * Measures which pixels an edit in place can have changed. CopySelectedObjects takes the objects
 * before the edit; afterwards TouchedInk draws each of them twice into a recording surface, old
 * state and new, so its box covers what must be erased as well as what must be painted. UniteAreas
 * and AreaWithin join and clip such boxes. No value means the area is unknown, an empty box that
 * nothing was drawn, and callers must keep the two apart.
 */
#include "core/program/touched_objects.h"

#include <algorithm>
#include <utility>

#include "core/model/view_mapping.h"
#include "core/render/ink_surface.h"
#include "core/render/renderer.h"

namespace tabulon {

namespace {

bool Empty(const IntRect& r) { return r.right <= r.left || r.bottom <= r.top; }

void NoteObject(TInkSurface& ink, TLabelDocument& d, size_t i, int mode,
                const TRenderContext& context)
{
    DrawObjectRange(ink, d, mode, -1, context, i, i + 1);
    // Whatever draws itself past the surface's calls (pictures on the painter) stays
    // within the object's box.
    const RealRect w = d.Objects.At(i).Rec.Bounds.Value();
    ink.Note({WorldToCanvasX(d, w.x1), WorldToCanvasY(d, w.y1), WorldToCanvasX(d, w.x2), WorldToCanvasY(d, w.y2)}, 4);
}

} // namespace

std::optional<TTouchedObjects> CopySelectedObjects(const TLabelDocument& d)
{
    TTouchedObjects touched;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        const TLabelObject& o = d.Objects.At(i);
        if (!(o.Rec.Flags & kSelectedFlag)) continue;
        // Tested before adding, so exactly 64 selected objects still pass and the 65th gives up
        // the whole copy.
        if (touched.Indices.size() == kMaxTouchedObjects) return std::nullopt;
        touched.Indices.push_back(i);
        touched.Before.push_back(o);
    }
    return touched;
}

std::optional<IntRect> TouchedInk(Surface& measure, TLabelDocument& d, const TTouchedObjects& touched, int mode,
                                  const TRenderContext& context)
{
    std::optional<IntRect> drawn;
    bool known = true;
    {
        TInkSurface ink(measure);
        for (size_t k = 0; k < touched.Indices.size(); ++k) {
            const size_t i = touched.Indices[k];
            if (i >= d.Objects.Count()) return std::nullopt;
            // The object as it was stands in for a moment.
            TLabelObject before = touched.Before[k];
            // Drawing reads the object from the document, so the old one has to sit in the list.
            // The second swap puts the edited object back before it is drawn in turn.
            std::swap(d.Objects.At(i), before);
            NoteObject(ink, d, i, mode, context);
            std::swap(d.Objects.At(i), before);
            NoteObject(ink, d, i, mode, context);
        }
        known = ink.Known();
        drawn = ink.Ink();
    }
    if (!known) return std::nullopt;
    return drawn ? *drawn : IntRect{};
}

std::optional<IntRect> UniteAreas(const std::optional<IntRect>& a, const std::optional<IntRect>& b)
{
    if (!a || !b) return std::nullopt;
    // An empty box still has coordinates: {0, 0, 0, 0} joined by min and max with {10, 10, 20, 20}
    // would stretch to {0, 0, 20, 20}.
    if (Empty(*a)) return b;
    if (Empty(*b)) return a;
    return IntRect{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                   std::max(a->bottom, b->bottom)};
}

IntRect AreaWithin(const IntRect& area, const IntRect& bounds)
{
    const IntRect r{std::max(area.left, bounds.left), std::max(area.top, bounds.top), std::min(area.right, bounds.right),
                    std::min(area.bottom, bounds.bottom)};
    // Boxes that do not meet come out with crossed edges, such as left 10 and right 5; they are
    // turned into the plain zero box.
    return Empty(r) ? IntRect{} : r;
}

} // namespace tabulon
