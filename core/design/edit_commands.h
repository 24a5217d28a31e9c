#pragma once
// The Edit menu of the design window: cut, copy, clear, select all, bring to front, send to
// back, flip, scale, the palette, fonts, undo and redo. Each works on the objects with the
// selected bit, tells the user what it refused, sets Modified when it changed the layout,
// and asks the canvas for a paint when it must show the change.
#include "core/design/design_context.h"

namespace tabulon {

void CutCommand(TDesignContext& c);
void CopyCommand(TDesignContext& c);
void ClearCommand(TDesignContext& c);
void SelectAllCommand(TDesignContext& c);
// While the database holds records the database fields keep their order among themselves,
// since the k-th field object stands for field k of every record. A new order is one undo
// step.
void BringToFrontCommand(TDesignContext& c);
void SendToBackCommand(TDesignContext& c);
void FlipCommand(TDesignContext& c, bool horizontal);
void ScaleCommand(TDesignContext& c);
void PaletteCommand(TDesignContext& c);
void FontsCommand(TDesignContext& c);
// A step that would add or remove a database field while the database holds records is
// refused with the field message.
void UndoCommand(TDesignContext& c);
void RedoCommand(TDesignContext& c);

} // namespace tabulon
