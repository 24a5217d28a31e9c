#pragma once
// The undo ring: eleven slots, each one step of changes to the object list, held as copies
// of the objects as they were with what happened to each (UndoOp, UndoIndex).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/model/object_list.h"
#include "core/base/user_messages.h"

namespace tabulon {

class TLabelDocument;

class TUndoRing {
public:
    static constexpr int kSlots = 11;

    static int Next(int i) { return i > 9 ? 0 : i + 1; }
    static int Previous(int i) { return i == 0 ? 10 : i - 1; }

    int Top() const { return top_; }
    int Current() const { return current_; }
    // The step in slot i, or nullptr when the slot is nil.
    const TObjectList* Slot(int i) const { return slots_[i].get(); }

    void RecordUndo(TLabelObject& object, uint8_t op, int32_t index);
    void CloseStep();
    bool CanUndo();

    // What a replay did, for the design window's redraw.
    struct ReplayResult {
        bool replayed = false;   // a slot was replayed
        bool hadEntries = false; // and it held entries
    };
    ReplayResult Undo(TLabelDocument& document, UserMessages& ui);
    ReplayResult Redo(TLabelDocument& document, UserMessages& ui);
    bool ReplaySlot(TLabelDocument& document, UserMessages& ui, std::string_view emptyMessage);

private:
    int top_ = 0;
    int current_ = 0;
    std::array<std::unique_ptr<TObjectList>, kSlots> slots_;
};

} // namespace tabulon
