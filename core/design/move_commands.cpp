#include "core/design/move_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/rounding.h"
#include "core/design/canvas_damage.h"
#include "core/design/selection_marks.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"

namespace tabulon {

namespace {

struct TMove {
    size_t index = 0;
    double dx = 0, dy = 0;
};

bool CarriesSelection(const TLabelObject& o) { return o.HasData() && (o.Rec.Flags & kSelectedFlag); }

// The box around the selected objects; nothing when none is selected.
std::optional<RealRect> SelectionBox(const TLabelDocument& d)
{
    std::optional<RealRect> box;
    for (const auto& o : d.Objects) {
        if (!CarriesSelection(*o)) continue;
        const RealRect b = OrderedRect(o->Rec.Bounds.Value());
        box = box ? RealRect{std::min(box->x1, b.x1), std::min(box->y1, b.y1), std::max(box->x2, b.x2),
                             std::max(box->y2, b.y2)}
                  : b;
    }
    return box;
}

// Each move recorded as a modified object, then made; one undo step for all of them. The
// selection's frame follows, and the canvas is painted anew where the objects were and are.
void MoveAsOneStep(TDesignContext& c, const std::vector<TMove>& moves)
{
    TLabelDocument& d = c.Doc;
    c.Touched = CopySelectedObjects(d);
    bool any = false;
    for (const TMove& m : moves) {
        if (m.dx == 0 && m.dy == 0) continue;
        TLabelObject& o = d.Objects.At(m.index);
        d.UndoRing.RecordUndo(o, kUndoModified, int32_t(m.index));
        MoveObject(d, o, m.dx, m.dy);
        any = true;
    }
    // An empty step would hide the older ones from Undo.
    if (!any) {
        c.Touched.reset();
        return;
    }
    d.UndoRing.CloseStep();
    d.Modified = 1;
    RebuildSelection(c);
    c.RequestRepaintOf(c.Touched ? CanvasInk(c, *c.Touched) : std::nullopt);
}

// One canvas pixel from the world coordinate v, in whole world units: what a drag of one
// pixel moves, so that repeated nudges stay on the pixels a drag would reach.
double PixelStepX(const TLabelDocument& d, double v, int dir)
{
    const int32_t px = WorldToCanvasX(d, v);
    return CanvasToWorldX(d, px + dir) - CanvasToWorldX(d, px);
}

double PixelStepY(const TLabelDocument& d, double v, int dir)
{
    const int32_t py = WorldToCanvasY(d, v);
    return CanvasToWorldY(d, py + dir) - CanvasToWorldY(d, py);
}

double GridStep(double spacing, int dir) { return dir * std::max(1.0, RoundHalfEven(spacing)); }

} // namespace

size_t SelectedCount(const TLabelDocument& d)
{
    return size_t(std::count_if(d.Objects.begin(), d.Objects.end(),
                                [](const auto& o) { return CarriesSelection(*o); }));
}

bool NudgeSelection(TDesignContext& c, int dx, int dy, bool byPixel)
{
    TLabelDocument& d = c.Doc;
    const std::optional<RealRect> box = SelectionBox(d);
    if (!box) return false;
    double wx = 0, wy = 0;
    if (dx != 0) wx = byPixel ? PixelStepX(d, box->x1, dx) : GridStep(d.GridX, dx);
    if (dy != 0) wy = byPixel ? PixelStepY(d, box->y1, dy) : GridStep(d.GridY, dy);
    std::vector<TMove> moves;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        if (IsSelected(d, d.Objects.At(i))) moves.push_back({i, wx, wy});
    }
    MoveAsOneStep(c, moves);
    return true;
}

void AlignSelection(TDesignContext& c, TAlignEdge edge)
{
    TLabelDocument& d = c.Doc;
    if (SelectedCount(d) < 2) return;
    const RealRect u = *SelectionBox(d);
    std::vector<TMove> moves;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        TLabelObject& o = d.Objects.At(i);
        if (!IsSelected(d, o)) continue;
        const RealRect b = OrderedRect(o.Rec.Bounds.Value());
        TMove m{i, 0, 0};
        switch (edge) {
        case TAlignEdge::Left: m.dx = u.x1 - b.x1; break;
        case TAlignEdge::Center: m.dx = Midpoint(u.x1, u.x2) - Midpoint(b.x1, b.x2); break;
        case TAlignEdge::Right: m.dx = u.x2 - b.x2; break;
        case TAlignEdge::Top: m.dy = u.y1 - b.y1; break;
        case TAlignEdge::Middle: m.dy = Midpoint(u.y1, u.y2) - Midpoint(b.y1, b.y2); break;
        case TAlignEdge::Bottom: m.dy = u.y2 - b.y2; break;
        }
        moves.push_back(m);
    }
    MoveAsOneStep(c, moves);
}

} // namespace tabulon
