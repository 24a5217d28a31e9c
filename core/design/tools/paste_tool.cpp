/*
 * Drags the clipboard's frame over the canvas and, on release, adds copies of the clipboard's
 * objects to the document. Each DrawFrame call is an XOR, so calls pair up: the one that starts
 * Move or Release erases the frame left by the call before. Press has to come first, since it
 * loads frame_.
 */
#include "core/design/tools/paste_tool.h"

#include <cmath>

#include "core/base/rounding.h"
#include "core/design/design_commands.h"
#include "core/design/selection_marks.h"
#include "core/design/tools/feedback.h"
#include "core/model/geometry.h"

namespace tabulon {

namespace {

class TPasteTool : public TDesignTool {
public:
    TPasteTool() : TDesignTool(design::kToolPaste) {}

    void Press(TDesignContext& c, IntPoint) override
    {
        TLabelDocument& d = c.Doc;
        RemoveSelectionMarks(c);
        d.SelectionWorld = {};
        d.ReferenceFrame = {};
        // If the mouse never moves, this is still the frame at release, and the copies' source and
        // target frames are the same.
        frame_ = d.ClipboardFrame;
        DrawFrame(c);
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        DrawFrame(c);
        const double w = frame_.x2 - frame_.x1, h = frame_.y2 - frame_.y1;
        frame_ = OrderedRect({double(p.x), double(p.y)}, {p.x + w, p.y + h});
        DrawFrame(c);
    }

    void Release(TDesignContext& c) override
    {
        TLabelDocument& d = c.Doc;
        DrawFrame(c);
        if (c.Canvas) EndDrawing(*c.Canvas);
        if (d.ClipboardList.Empty()) return;
        // Checked before the first copy is made, so one database field refuses the whole paste and
        // none of it is added.
        if (d.DbHasRecords) {
            for (const auto& o : d.ClipboardList) {
                if (o->Kind() == okDBField) {
                    ShowDbFieldLocked(c);
                    return;
                }
            }
        }
        const RealRect from = d.ClipboardFrame;
        const size_t count = d.Objects.Count();
        size_t position = 0;
        for (auto& source : d.ClipboardList) {
            // The count was taken before the loop, because Objects grows inside it: with 10
            // objects present, the copies get 10, 11, 12 and so on.
            auto copy = CopyObject(*source, int32_t(position + count));
            ++position;
            // The copies are what the user works on next: they show as the selection.
            copy->Rec.Flags |= kSelectedFlag;
            TransformObject(d, *copy, kHandleMove, frame_, from);
            if (copy->Kind() == okDBField) d.DbFieldsChanged = 1;
            // Taken before the move below empties copy; the undo record still needs the object.
            TLabelObject& added = *copy;
            d.Objects.Append(std::move(copy));
            d.UndoRing.RecordUndo(added, kUndoAdded, int32_t(d.Objects.Count() - 1));
            d.UndoRing.CloseStep();
        }
        c.RequestRepaint();
    }

private:
    void DrawFrame(TDesignContext& c) const
    {
        if (!c.Canvas) return;
        const TLabelDocument& d = c.Doc;
        BeginXorFeedback(*c.Canvas);
        c.Canvas->Rectangle(RoundToInt32(frame_.x1 - d.DeviceOffsetX), RoundToInt32(frame_.y1 - d.DeviceOffsetY),
                            RoundToInt32(frame_.x2 - d.DeviceOffsetX), RoundToInt32(frame_.y2 - d.DeviceOffsetY));
    }

    RealRect frame_;
};

} // namespace

std::unique_ptr<TDesignTool> MakePasteTool() { return std::make_unique<TPasteTool>(); }

} // namespace tabulon
