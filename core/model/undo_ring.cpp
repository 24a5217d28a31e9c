/*
 * Records edits as steps in a ring and replays a step to take it back or do it again. RecordUndo
 * gathers one step's entries in the slot at current_ and CloseStep ends it; Undo moves back before
 * replaying, Redo replays and then moves forward. ReplaySlot serves both directions because it
 * turns an entry into its own inverse while applying it. Steps from current_ up to top_ can be
 * redone.
 */
#include "core/model/undo_ring.h"

#include "core/base/translation.h"
#include "core/model/label_document.h"
#include "core/base/user_messages.h"

namespace tabulon {

// For a modification, call this before the object changes: the replay swaps the stored copy back
// into the document.
void TUndoRing::RecordUndo(TLabelObject& object, uint8_t op, int32_t index)
{
    auto entry = CopyObject(object, index);
    entry->Rec.UndoOp = op;
    if (current_ != top_) {
        // The slot still holds a step that was undone: recording discards the redo history.
        slots_[current_].reset();
        // With three closed steps and two undone, current_ is 1 and top_ is 3; top_ becomes 1, so
        // Redo finds nothing, and slot 2 is cleared once CloseStep reaches it.
        top_ = current_;
    }
    if (!slots_[current_]) slots_[current_] = std::make_unique<TObjectList>();
    slots_[current_]->Append(std::move(entry));
}

// The slot moved to is emptied, so at most ten closed steps can be undone: closing the eleventh,
// in slot 10, wraps to slot 0 and drops the first.
void TUndoRing::CloseStep()
{
    current_ = Next(current_);
    top_ = current_;
    slots_[top_].reset();
}

// Not a plain query: success moves current_ back onto the step to replay, so a true result must be
// followed by one replay.
bool TUndoRing::CanUndo()
{
    const int b = Previous(current_);
    if (b == top_ || !slots_[b] || slots_[b]->Empty()) return false;
    current_ = b;
    return true;
}

TUndoRing::ReplayResult TUndoRing::Undo(TLabelDocument& document, UserMessages& ui)
{
    if (!CanUndo()) {
        ui.MessageBox(Tr("Messages", "Undo Buffer Empty"), Tr("Messages", "Undo"));
        return {};
    }
    return {true, ReplaySlot(document, ui, Tr("Messages", "No object to Undo"))};
}

TUndoRing::ReplayResult TUndoRing::Redo(TLabelDocument& document, UserMessages& ui)
{
    if (current_ == top_) {
        ui.MessageBox(Tr("Messages", "Redo Buffer Empty."), Tr("Messages", "Redo"));
        return {};
    }
    const bool had = ReplaySlot(document, ui, Tr("Messages", "No object to Redo"));
    current_ = Next(current_);
    return {true, had};
}

bool TUndoRing::ReplaySlot(TLabelDocument& document, UserMessages& ui, std::string_view emptyMessage)
{
    TObjectList* slot = slots_[current_].get();
    if (!slot || slot->Empty()) {
        ui.MessageBox(emptyMessage, Tr("Messages", "Warning"));
        return false;
    }
    TObjectList& objects = document.Objects;
    int64_t deletions = 0;
    for (size_t k = slot->Count(); k-- > 0;) {
        TLabelObject& entry = slot->At(k);
        if (entry.Kind() == okDBField) document.DbFieldsChanged = 1;
        const int64_t index = entry.Rec.UndoIndex;
        switch (entry.Rec.UndoOp) {
        case kUndoAdded: {
            entry.Rec.UndoOp = kUndoDeleted;
            if (!objects.Empty() && index == static_cast<int64_t>(objects.Count()) - 1) {
                DeleteObjectAt(objects, objects.Count() - 1);
            } else {
                // Removals made earlier in this replay have shifted later objects down: with eight
                // objects and entries 2 then 5 replayed, the second is removed at 4.
                const int64_t at = index - deletions;
                if (at < 0 || at >= static_cast<int64_t>(objects.Count())) {
                    ui.MessageBox(Tr("Messages", "Delete index error"), Tr("Messages", "Undo"));
                } else {
                    DeleteObjectAt(objects, static_cast<size_t>(at));
                }
                ++deletions;
            }
            break;
        }
        case kUndoDeleted: {
            entry.Rec.UndoOp = kUndoAdded;
            // The document gets its own copy, since the entry must stay in the slot for the
            // opposite replay.
            auto copy = std::make_unique<TLabelObject>(entry);
            if (index >= 0 && index < static_cast<int64_t>(objects.Count())) {
                objects.InsertAt(static_cast<size_t>(index), std::move(copy));
            } else {
                objects.Append(std::move(copy));
            }
            break;
        }
        case kUndoModified: {
            if (index < 0 || index >= static_cast<int64_t>(objects.Count())) {
                ui.MessageBox(Tr("Messages", "Delete index error"), Tr("Messages", "Undo"));
                break;
            }
            TLabelObject& target = objects.At(static_cast<size_t>(index));
            const uint8_t targetOp = target.Rec.UndoOp;
            SwapObjects(entry, target);
            target.Rec.UndoOp = targetOp;
            // The entry stays bound to the position it was recorded at, whatever index the
            // object carried, so the next replay swaps the same pair back.
            entry.Rec.UndoOp = kUndoModified;
            entry.Rec.UndoIndex = static_cast<int32_t>(index);
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace tabulon
