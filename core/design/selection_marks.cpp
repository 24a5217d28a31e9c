/*
 * Keeps three things in step: the selected flags of the objects, the selection rectangles in the
 * document, and the inverted handle squares on the canvas. RebuildSelection goes from the flags to
 * the box, the handles and then the commands, while RemoveSelectionMarks clears them all. Because
 * handles are drawn by inversion, HandlesShown and HandleFrame record whether and where they
 * stand, and they must be hidden before anything else moves them.
 */
#include "core/design/selection_marks.h"

#include <algorithm>
#include <array>

#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"
#include "core/render/selection_handles.h"

namespace tabulon {

namespace {

// Inverts an 8 by 8 pixel square around each corner and edge midpoint, so a corner at x 100 covers
// 96 to 104. A second call with the same frame restores the picture.
void InvertHandleSquares(Surface& s, const RealRect& f)
{
    const double cx = Midpoint(f.x1, f.x2), cy = Midpoint(f.y1, f.y2);
    const std::array<std::array<double, 2>, 8> points{{
        {f.x1, f.y1}, {f.x2, f.y1}, {f.x2, f.y2}, {f.x1, f.y2},
        {cx, f.y1}, {cx, f.y2}, {f.x1, cy}, {f.x2, cy},
    }};
    for (const auto& p : points) {
        s.InvertRect({RoundToInt32(p[0] - 4.0), RoundToInt32(p[1] - 4.0), RoundToInt32(p[0] + 4.0),
                      RoundToInt32(p[1] + 4.0)});
    }
}

} // namespace

void ShowHandles(TDesignContext& c)
{
    HideHandles(c);
    TLabelDocument& d = c.Doc;
    if (!c.Canvas) {
        // No picture to draw on: the frames still follow the selection.
        const RealRect& w = d.SelectionWorld;
        d.SelectionFrame = OrderedRect({double(WorldToCanvasX(d, w.x1)), double(WorldToCanvasY(d, w.y1))},
                                       {double(WorldToCanvasX(d, w.x2)), double(WorldToCanvasY(d, w.y2))});
        d.ReferenceFrame = d.SelectionFrame;
        return;
    }
    DrawSelectionHandles(*c.Canvas, d);
    c.HandlesShown = true;
    // Keeps the drawn position apart from SelectionFrame, which may change before the handles are
    // erased.
    c.HandleFrame = d.SelectionFrame;
}

void HideHandles(TDesignContext& c)
{
    if (!c.HandlesShown) return;
    if (c.Canvas) InvertHandleSquares(*c.Canvas, c.HandleFrame);
    c.HandlesShown = false;
}

void RemoveSelectionMarks(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    // Has to be worked out before the handles, flags and rectangles are cleared below, as nothing
    // would be left to test.
    bool selected = c.HandlesShown || !RectIsEmpty(d.SelectionWorld);
    for (const auto& o : d.Objects) selected = selected || (o->Rec.Flags & kSelectedFlag);
    HideHandles(c);
    DeselectAll(d);
    d.SelectionWorld = {};
    d.SelectionFrame = {};
    d.ReferenceFrame = {};
    // With nothing selected there is nothing to gray: Paste stays as the last copy left it.
    if (selected) EnableEditing(c, false);
}

void RebuildSelection(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    bool any = false;
    RealRect box;
    for (const auto& o : d.Objects) {
        if (!o->HasData() || !(o->Rec.Flags & kSelectedFlag)) continue;
        const RealRect b = OrderedRect(o->Rec.Bounds.Value());
        if (!any) {
            // The first object seeds the box; joining it to the zero rectangle would stretch the
            // selection to the origin. Boxes 10,10,20,20 and 15,5,40,12 give 10,5,40,20.
            box = b;
            any = true;
        } else {
            box = {std::min(box.x1, b.x1), std::min(box.y1, b.y1), std::max(box.x2, b.x2), std::max(box.y2, b.y2)};
        }
    }
    HideHandles(c);
    d.SelectionWorld = any ? box : RealRect{};
    if (any) {
        ShowHandles(c);
    } else {
        d.SelectionFrame = {};
        d.ReferenceFrame = {};
    }
    UpdateEditing(c);
}

void EnableEditing(TDesignContext& c, bool enabled)
{
    c.EditingEnabled = enabled;
    c.PasteEnabled = enabled;
}

void UpdatePaste(TDesignContext& c)
{
    c.PasteEnabled = !c.Doc.ClipboardList.Empty();
    if (!c.PasteEnabled) c.Doc.ClipboardFrame = {};
}

// The order matters: EnableEditing also sets Paste, and UpdatePaste then overrides it. With no
// selection but a filled clipboard, editing ends up off and Paste on.
void UpdateEditing(TDesignContext& c)
{
    EnableEditing(c, !RectIsEmpty(c.Doc.SelectionWorld));
    UpdatePaste(c);
}

void ShowDbFieldLocked(TDesignContext& c)
{
    const TLabelDocument& d = c.Doc;
    c.State.Ui.MessageBox(Fill(Tr("Messages", "Database field can not be changed\n\rin a non-empty database file:\n\r%1"), {d.WorkRecordName}),
                          d.WorkLayoutName, MbButtons::Ok, MbIcon::Stop);
}

bool CanDelete(const TLabelDocument& d, const TLabelObject& o)
{
    return !(d.DbHasRecords && o.Kind() == okDBField);
}

} // namespace tabulon
