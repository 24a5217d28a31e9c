#include "core/design/edit_commands.h"

#include <vector>

#include "core/base/translation.h"
#include "core/commands/text_object_edit.h"
#include "core/design/dialog_forms.h"
#include "core/design/selection_marks.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"

namespace tabulon {

namespace {

bool AnySelectedThatMayGo(TLabelDocument& d)
{
    for (auto& o : d.Objects) {
        if (IsSelected(d, *o) && CanDelete(d, *o)) return true;
    }
    return false;
}

void DeleteSelection(TDesignContext& c, bool cutting)
{
    TLabelDocument& d = c.Doc;
    // Nothing that can go leaves the clipboard as it was.
    const bool fillClipboard = cutting && AnySelectedThatMayGo(d);
    if (fillClipboard) d.ClipboardList.Clear();
    bool deleted = false;
    for (size_t n = d.Objects.Count(); n-- > 0;) {
        TLabelObject& o = d.Objects.At(n);
        if (!IsSelected(d, o)) continue;
        if (!CanDelete(d, o)) {
            ShowDbFieldLocked(c);
            continue;
        }
        if (fillClipboard) d.ClipboardList.Append(CopyObject(o, int32_t(n)));
        d.UndoRing.RecordUndo(o, kUndoDeleted, int32_t(n));
        if (o.Kind() == okDBField) d.DbFieldsChanged = 1;
        DeleteObjectAt(d.Objects, n);
        deleted = true;
    }
    d.UndoRing.CloseStep();
    if (!deleted) {
        c.State.Ui.MessageBox(Tr("Messages", "Nothing selected"), "", MbButtons::Ok, MbIcon::None);
    } else {
        d.Modified = 1;
        c.RequestRepaint();
    }
    if (fillClipboard) c.ClipboardChanged = true;
    RemoveSelectionMarks(c);
}

// The list with the selected objects taken out, from the last index down, as the scratch
// collection holds them.
std::vector<std::unique_ptr<TLabelObject>> TakeSelected(TLabelDocument& d)
{
    std::vector<std::unique_ptr<TLabelObject>> scratch;
    for (size_t n = d.Objects.Count(); n-- > 0;) {
        if (IsSelected(d, d.Objects.At(n))) scratch.push_back(d.Objects.Detach(n));
    }
    return scratch;
}

// Puts the database fields back in their old order among themselves, each into a place a
// field holds in the new order. True when that changed anything.
bool KeepFieldOrder(TLabelDocument& d, const std::vector<const TLabelObject*>& oldFields)
{
    // oldFields must hold the same fields as the list does now, since it is indexed by the places
    // found here. Example: F1, T, F2 with F1 brought to front becomes T, F2, F1. The places are 1
    // and 2, so F1 returns to 1 and F2 to 2, which gives T, F1, F2.
    std::vector<size_t> places;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        if (d.Objects.At(i).Kind() == okDBField) places.push_back(i);
    }
    std::vector<std::unique_ptr<TLabelObject>> fields;
    bool changed = false;
    for (size_t k = 0; k < places.size(); ++k) {
        changed |= &d.Objects.At(places[k]) != oldFields[k];
    }
    if (!changed) return false;
    // Take the fields out from the back, then put them in again in the old order.
    std::vector<std::unique_ptr<TLabelObject>> taken(places.size());
    // Detaching from the highest place keeps the lower places valid. Inserting from the lowest
    // place then lands each field on its final index, because everything before it is already in
    // position.
    for (size_t k = places.size(); k-- > 0;) taken[k] = d.Objects.Detach(places[k]);
    for (size_t k = 0; k < places.size(); ++k) {
        for (auto& t : taken) {
            // An entry that was put back is null after the move, hence the test of t before the
            // comparison.
            if (t && t.get() == oldFields[k]) {
                d.Objects.InsertAt(places[k], std::move(t));
                break;
            }
        }
    }
    return true;
}

// The new order as one undo step: every place that now holds another object is recorded as
// modified with the object it held before, so that a replay swaps the old objects back into
// their places and the next one the new objects again. The steps recorded before then meet
// the list in the order their indices were taken in.
void RecordNewOrder(TLabelDocument& d, const std::vector<TLabelObject*>& before)
{
    bool any = false;
    for (size_t p = 0; p < before.size(); ++p) {
        if (&d.Objects.At(p) == before[p]) continue;
        d.UndoRing.RecordUndo(*before[p], kUndoModified, int32_t(p));
        any = true;
    }
    // An order that stayed as it was is no step: an empty one would hide the older steps.
    if (any) d.UndoRing.CloseStep();
}

void Reorder(TDesignContext& c, bool toFront)
{
    TLabelDocument& d = c.Doc;
    std::vector<TLabelObject*> before;
    std::vector<const TLabelObject*> oldFields;
    for (const auto& o : d.Objects) {
        before.push_back(o.get());
        if (o->Kind() == okDBField) oldFields.push_back(o.get());
    }
    auto scratch = TakeSelected(d);
    if (scratch.empty()) return;
    for (size_t k = scratch.size(); k-- > 0;) {
        if (toFront) {
            d.Objects.Append(std::move(scratch[k]));
        } else {
            d.Objects.InsertAt(0, std::move(scratch[k]));
        }
    }
    if (d.DbHasRecords && KeepFieldOrder(d, oldFields)) ShowDbFieldLocked(c);
    RecordNewOrder(d, before);
    d.Modified = 1;
    c.RequestRepaint();
}

// Whether replaying the step in slot would add or remove a database field.
bool StepMovesFields(const TObjectList* slot)
{
    if (!slot) return false;
    for (const auto& e : *slot) {
        if (e->Kind() == okDBField && (e->Rec.UndoOp == kUndoAdded || e->Rec.UndoOp == kUndoDeleted)) return true;
    }
    return false;
}

// A replayed step without entries changed nothing, so it neither marks the document as modified
// nor repaints.
void AfterReplay(TDesignContext& c, const TUndoRing::ReplayResult& r)
{
    if (!r.replayed) return;
    if (r.hadEntries) {
        c.Doc.Modified = 1;
        c.RequestRepaint();
    }
}

} // namespace

void CutCommand(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    const bool copying = AnySelectedThatMayGo(d);
    // Saved before DeleteSelection, which zeroes SelectionFrame when it removes the marks.
    if (copying) d.ClipboardFrame = d.SelectionFrame;
    DeleteSelection(c, true);
    UpdatePaste(c);
}

void ClearCommand(TDesignContext& c) { DeleteSelection(c, false); }

void CopyCommand(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    // The list is emptied once, ahead of the loop, and only when a copy will follow; a selection
    // of locked fields alone keeps the earlier contents.
    if (AnySelectedThatMayGo(d)) {
        d.ClipboardList.Clear();
        c.ClipboardChanged = true;
    }
    for (size_t n = d.Objects.Count(); n-- > 0;) {
        TLabelObject& o = d.Objects.At(n);
        if (!IsSelected(d, o)) continue;
        if (CanDelete(d, o)) {
            d.ClipboardList.Append(CopyObject(o, int32_t(n)));
            d.ClipboardFrame = d.SelectionFrame;
        } else {
            ShowDbFieldLocked(c);
        }
    }
    RemoveSelectionMarks(c);
    UpdatePaste(c);
}

void SelectAllCommand(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    if (d.Objects.Empty()) {
        c.State.Ui.MessageBox(Tr("Messages", "No object. Nothing to select"), Tr("Messages", "Select All"), MbButtons::Ok, MbIcon::None);
        return;
    }
    HideHandles(c);
    d.SelectionWorld = OrderedRect({CanvasToWorldX(d, 8), CanvasToWorldY(d, 8)},
                                   {CanvasToWorldX(d, c.CanvasWidth - 8), CanvasToWorldY(d, c.CanvasHeight - 8)});
    ShowHandles(c);
    for (auto& o : d.Objects) o->Rec.Flags |= kSelectedFlag;
    EnableEditing(c, true);
    UpdatePaste(c);
}

void BringToFrontCommand(TDesignContext& c) { Reorder(c, true); }
void SendToBackCommand(TDesignContext& c) { Reorder(c, false); }

void FlipCommand(TDesignContext& c, bool horizontal)
{
    TLabelDocument& d = c.Doc;
    if (RectIsEmpty(d.SelectionWorld)) return;
    FlipSelected(d, horizontal);
    d.Modified = 1;
    c.RequestRepaint();
}

void ScaleCommand(TDesignContext& c)
{
    TProgramState& state = c.State;
    TLabelDocument& d = c.Doc;
    std::string text = state.Settings.ScaleTextValue();
    if (!state.Ui.EditScale(text)) return;
    // Stored before the check, so a rejected text is kept in the settings as well; only Cancel
    // leaves them alone.
    state.Settings.SetScaleText(text);
    const TScaleCheck check = CheckScaleText(text);
    if (!check.Factor) {
        state.Ui.MessageBox(check.Message, check.Caption, MbButtons::Ok, MbIcon::None);
        return;
    }
    // Must run before RemoveSelectionMarks, which zeroes the frame passed here.
    ScaleSelected(d, d.SelectionFrame, *check.Factor);
    RemoveSelectionMarks(c);
    d.Modified = 1;
    c.RequestRepaint();
}

// Opens the palette once for each selected shape, in list order, and deselects everything on the
// way. Text, bar codes, clip art and fields take no palette style here and are only deselected.
// Cancel stops further palettes but not the loop, so the remaining objects still get deselected
// and shapes changed earlier keep their new style.
void PaletteCommand(TDesignContext& c)
{
    TProgramState& state = c.State;
    TLabelDocument& d = c.Doc;
    bool changed = false;
    bool shapeSeen = false;
    bool cancelled = false;
    for (auto& item : d.Objects) {
        TLabelObject& o = *item;
        if (!IsSelected(d, o)) continue;
        switch (o.Kind()) {
        case okClipArt: case okText: case okBarCode: case okSerialText: case okDBField:
        case okFieldLayoutName: case okRecordFileName:
            Deselect(o);
            continue;
        default: break;
        }
        shapeSeen = true;
        if (!cancelled) {
            // The palette opens on the object's own style, so Cancel changes nothing.
            const int32_t s = o.Rec.StyleIndex;
            if (s >= 0 && size_t(s) < d.StyleList.size()) d.CurrentStyle = d.StyleList[size_t(s)];
            if (state.Ui.EditPalette(d.CurrentStyle)) {
                // Has to come before the comparison, which reads CurrentStyleIndex for the style
                // just edited. Confirming an unchanged style yields the same index and does not
                // count as a change.
                FindOrAddStyle(d);
                if (d.CurrentStyleIndex != o.Rec.StyleIndex) {
                    o.Rec.StyleIndex = d.CurrentStyleIndex;
                    changed = true;
                }
            } else {
                cancelled = true;
            }
        }
        Deselect(o);
    }
    // With no shape selected, the palette edits the current style alone and the layout is not
    // marked as modified.
    if (!shapeSeen) state.Ui.EditPalette(d.CurrentStyle);
    if (changed) {
        d.Modified = 1;
        c.RequestRepaint();
    }
    HideHandles(c);
    d.SelectionWorld = {};
    d.SelectionFrame = {};
    d.ReferenceFrame = {};
    UpdateEditing(c);
}

void FontsCommand(TDesignContext& c)
{
    if (ApplyFontToSelection(c.Doc, c.State.Ui)) {
        c.Doc.Modified = 1;
        c.RequestRepaint();
    }
}

void UndoCommand(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    TUndoRing& ring = d.UndoRing;
    // The slot before Current is the one undo would replay; reaching Top means there is none. The
    // lock test comes first, so a refused step leaves the ring and the selection untouched.
    const int b = TUndoRing::Previous(ring.Current());
    if (d.DbHasRecords && b != ring.Top() && StepMovesFields(ring.Slot(b))) {
        ShowDbFieldLocked(c);
        return;
    }
    const TObjectList* slot = ring.Slot(b);
    if (b != ring.Top() && slot && !slot->Empty()) RemoveSelectionMarks(c);
    AfterReplay(c, ring.Undo(d, c.State.Ui));
}

void RedoCommand(TDesignContext& c)
{
    TLabelDocument& d = c.Doc;
    TUndoRing& ring = d.UndoRing;
    // Redo replays the slot at Current itself, where undo takes the one before it; Current equal
    // to Top means nothing is left to redo.
    if (d.DbHasRecords && ring.Current() != ring.Top() && StepMovesFields(ring.Slot(ring.Current()))) {
        ShowDbFieldLocked(c);
        return;
    }
    if (ring.Current() != ring.Top()) RemoveSelectionMarks(c);
    AfterReplay(c, ring.Redo(d, c.State.Ui));
}

} // namespace tabulon
