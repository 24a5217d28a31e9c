/*
 * Turns one press, drag and release into a new selection or a change of the selected objects.
 * Press tests the point against the selection frame and so picks one of two gestures: dragging the
 * frame, or pulling a band that ends as a click or an area selection. During the drag the objects
 * stay as they are; just the frame or band follows the mouse, and Release applies the result.
 * Feedback is XOR drawing, where the same rectangle drawn twice vanishes, so it must be erased
 * with its old coordinates before they change.
 */
#include "core/design/tools/select_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/rounding.h"
#include "core/commands/text_object_edit.h"
#include "core/design/canvas_damage.h"
#include "core/design/design_commands.h"
#include "core/design/design_view.h"
#include "core/design/selection_marks.h"
#include "core/design/tools/feedback.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"

namespace tabulon {

namespace {

RealRect WorldOf(const TLabelDocument& d, const RealRect& f)
{
    // Ordering comes after the conversion, so a frame whose edges were dragged past each other
    // still gives x1 <= x2 and y1 <= y2.
    return OrderedRect({CanvasToWorldX(d, f.x1), CanvasToWorldY(d, f.y1)}, {CanvasToWorldX(d, f.x2), CanvasToWorldY(d, f.y2)});
}

class TSelectTool : public TDesignTool {
public:
    TSelectTool() : TDesignTool(design::kToolSelect) {}

    void Deactivate(TDesignContext& c) override
    {
        RemoveSelectionMarks(c);
        frameActive_ = false;
    }

    void Press(TDesignContext& c, IntPoint p) override
    {
        TLabelDocument& d = c.Doc;
        moved_ = false;
        press_ = p;
        adding_ = (c.Modifiers & design::kModControl) != 0;
        // With Ctrl the press adds to the selection wherever it is, also on the frame.
        code_ = adding_ ? int(kHandleNone) : SelectionHitCode(d, p.x + d.DeviceOffsetX, p.y + d.DeviceOffsetY);
        if (code_ == kHandleNone) {
            if (adding_) {
                HideHandles(c);
            } else {
                RemoveSelectionMarks(c);
            }
            frameActive_ = false;
            a_ = b_ = p;
            bandShown_ = false;
            return;
        }
        // From here on a_ is the last mouse point handled, and Move measures its steps from it.
        a_ = p;
        frameActive_ = true;
        HideHandles(c);
        Outline(c);
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        TLabelDocument& d = c.Doc;
        if (frameActive_) {
            // Steps are relative to the previous move: with the right handle, 10 to 15 and then to
            // 18 adds 5 and then 3 to x2.
            const int32_t dx = p.x - a_.x, dy = p.y - a_.y;
            if (dx == 0 && dy == 0) return;
            moved_ = true;
            // Erases the outline at its old place; it has to run before SelectionFrame changes.
            Outline(c);
            // Edges may cross here, leaving x1 > x2 or y1 > y2; FinishFrame orders them at the
            // end.
            RealRect f = d.SelectionFrame;
            switch (code_) {
            case kHandleTopLeft: f.x1 += dx; f.y1 += dy; break;
            case kHandleTop: f.y1 += dy; break;
            case kHandleTopRight: f.x2 += dx; f.y1 += dy; break;
            case kHandleLeft: f.x1 += dx; break;
            case kHandleRight: f.x2 += dx; break;
            case kHandleBottomLeft: f.x1 += dx; f.y2 += dy; break;
            case kHandleBottom: f.y2 += dy; break;
            case kHandleBottomRight: f.x2 += dx; f.y2 += dy; break;
            default: f.x1 += dx; f.x2 += dx; f.y1 += dy; f.y2 += dy; break;
            }
            d.SelectionFrame = f;
            // The world rectangle follows the frame during the drag; FinishFrame sets it back from
            // ReferenceFrame when nothing is transformed.
            d.SelectionWorld = WorldOf(d, f);
            a_ = p;
            Outline(c);
            return;
        }
        // On the first move no band is on the canvas yet, and drawing one here would leave it
        // behind instead of erasing it.
        if (bandShown_) Band(c);
        b_ = p;
        Band(c);
        bandShown_ = true;
    }

    void Release(TDesignContext& c) override
    {
        if (frameActive_) {
            // Shift is read at the release, whereas Ctrl was fixed in adding_ at the press. A
            // Shift-drag that moved the frame is an ordinary drag.
            if ((c.Modifiers & design::kModShift) && !moved_) {
                Outline(c);
                Cycle(c);
            } else {
                FinishFrame(c);
            }
        } else {
            FinishBand(c);
        }
        if (c.Canvas) EndDrawing(*c.Canvas);
        UpdateEditing(c);
    }

    void DoubleClick(TDesignContext& c, IntPoint p) override
    {
        if (EditSelectedObjects(c.State, c.ToScreen(p))) c.Doc.Modified = 1;
        c.RequestRepaint();
    }

private:
    void Outline(TDesignContext& c) const
    {
        if (!c.Canvas) return;
        const RealRect& f = c.Doc.SelectionFrame;
        BeginXorFeedback(*c.Canvas);
        c.Canvas->Rectangle(RoundToInt32(f.x1), RoundToInt32(f.y1), RoundToInt32(f.x2), RoundToInt32(f.y2));
    }

    void Band(TDesignContext& c) const
    {
        if (!c.Canvas) return;
        BeginXorFeedback(*c.Canvas);
        c.Canvas->Rectangle(a_.x, a_.y, b_.x, b_.y);
    }

    // The object becomes the whole selection, its box the frame.
    void SelectOne(TDesignContext& c, TLabelObject& o)
    {
        TLabelDocument& d = c.Doc;
        // Sets this object's bit without clearing others, so callers must have run DeselectAll
        // first, as Cycle and FinishBand do.
        o.Rec.Flags |= kSelectedFlag;
        d.SelectionWorld = OrderedRect(o.Rec.Bounds.Value());
        ShowHandles(c);
        frameActive_ = true;
    }

    // Passes the selection on to the next object under the press point, in list order and wrapping
    // at the end. The search starts behind the first selected object, which has to be found before
    // DeselectAll clears the bits.
    void Cycle(TDesignContext& c)
    {
        TLabelDocument& d = c.Doc;
        const size_t n = d.Objects.Count();
        size_t first = n;
        for (size_t i = 0; i < n; ++i) {
            if (IsSelected(d, d.Objects.At(i))) {
                first = i;
                break;
            }
        }
        DeselectAll(d);
        d.SelectionWorld = {};
        d.SelectionFrame = {};
        d.ReferenceFrame = {};
        frameActive_ = false;
        if (first == n) return;
        const double wx = CanvasToWorldX(d, press_.x + d.DeviceOffsetX);
        const double wy = CanvasToWorldY(d, press_.y + d.DeviceOffsetY);
        // With n = 4 and first = 2 this visits 3, 0 and 1. The object at first is not tried again,
        // so if no other one lies under the point, nothing stays selected.
        for (size_t k = 1; k < n; ++k) {
            TLabelObject& o = d.Objects.At((first + k) % n);
            if (o.HasData() && PointInBounds(o, wx, wy)) {
                SelectOne(c, o);
                return;
            }
        }
    }

    void FinishFrame(TDesignContext& c)
    {
        TLabelDocument& d = c.Doc;
        frameActive_ = false;
        // Erases the last outline, so it must come before the ordered frame is stored.
        Outline(c);
        const RealRect f = OrderedRect(d.SelectionFrame);
        // Both sides must be zero: a frame that is flat in one direction, as around a horizontal
        // line, can still be transformed.
        const bool degenerate = f.x1 == f.x2 && f.y1 == f.y2;
        if (!moved_ || degenerate || f == d.ReferenceFrame) {
            // Nothing to transform: the selection shows where it was.
            d.SelectionWorld = WorldOf(d, d.ReferenceFrame);
            RebuildSelection(c);
            return;
        }
        d.SelectionFrame = f;
        // Only where the objects were and are now changes: a drag of one object among many
        // paints little, here and in the other views.
        c.Touched = CopySelectedObjects(d);
        // One transformation covers the whole drag, from ReferenceFrame to the final frame, so
        // rounding does not add up over the moves. The copy above must be taken first, while the
        // objects are still at their old places.
        TransformSelected(d, d.ReferenceFrame, f, code_);
        c.RequestRepaintOf(c.Touched ? CanvasInk(c, *c.Touched) : std::nullopt);
    }

    void FinishBand(TDesignContext& c)
    {
        TLabelDocument& d = c.Doc;
        if (bandShown_) Band(c);
        bandShown_ = false;
        if (!adding_) DeselectAll(d);
        // A band under 2 pixels in either direction counts as a click at the press point: from
        // (50, 50) to (250, 51) it is 1 pixel high, so it selects no area. Without a move a_
        // equals b_, which ends here too.
        if (std::abs(b_.x - a_.x) < 2 || std::abs(b_.y - a_.y) < 2) {
            // Mouse points lack the device offset, so it is added before the conversion to world
            // units.
            const double wx = CanvasToWorldX(d, press_.x + d.DeviceOffsetX);
            const double wy = CanvasToWorldY(d, press_.y + d.DeviceOffsetY);
            // The first hit in list order wins, which is the lowest object.
            for (auto& o : d.Objects) {
                if (!o->HasData() || !PointInBounds(*o, wx, wy)) continue;
                if (adding_) {
                    o->Rec.Flags ^= kSelectedFlag;
                    break;
                }
                SelectOne(c, *o);
                return;
            }
            if (adding_) {
                FrameSelected(c);
                return;
            }
            d.SelectionWorld = {};
            d.SelectionFrame = {};
            d.ReferenceFrame = {};
            return;
        }
        const RealRect area = WorldOf(d, {double(a_.x + d.DeviceOffsetX), double(a_.y + d.DeviceOffsetY),
                                          double(b_.x + d.DeviceOffsetX), double(b_.y + d.DeviceOffsetY)});
        for (auto& o : d.Objects) {
            if (o->HasData() && BoundsInside(*o, area.x1, area.y1, area.x2, area.y2)) o->Rec.Flags |= kSelectedFlag;
        }
        FrameSelected(c);
    }

    // The frame around every selected object, or no frame when none is.
    void FrameSelected(TDesignContext& c)
    {
        RebuildSelection(c);
        // Press decides this anew for the next gesture.
        frameActive_ = !RectIsEmpty(c.Doc.SelectionWorld);
    }

    bool frameActive_ = false;
    bool moved_ = false;
    bool bandShown_ = false;
    // Ctrl held at the press: a click toggles the object under it in the selection, a drag adds
    // what lies inside; the rest of the selection stays.
    bool adding_ = false;
    int code_ = kHandleNone;
    // press_ keeps the press point for the hit tests. a_ is the last mouse point of a frame drag
    // but the fixed corner of a band, with b_ as the opposite corner.
    IntPoint press_, a_, b_;
};

} // namespace

std::unique_ptr<TDesignTool> MakeSelectTool() { return std::make_unique<TSelectTool>(); }

} // namespace tabulon
