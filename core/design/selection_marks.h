#pragma once
// The visible selection: the eight handles on the canvas, and the selection rectangles
// behind them.
#include "core/design/design_context.h"

namespace tabulon {

// Shows the handles of SelectionWorld (which sets SelectionFrame and ReferenceFrame), once.
void ShowHandles(TDesignContext& c);
// Removes the handles where they were drawn; nothing when none are shown.
void HideHandles(TDesignContext& c);
// Removes the handles, deselects every object and clears the three selection rectangles;
// when something was selected, the editing commands (Paste with them) are grayed.
void RemoveSelectionMarks(TDesignContext& c);
// SelectionWorld := the box around the selected objects (all zero when none is), then the
// handles; the editing commands follow.
void RebuildSelection(TDesignContext& c);
// The editing commands, Paste among them, enabled or grayed together.
void EnableEditing(TDesignContext& c, bool enabled);
// Paste follows the clipboard buffer; an empty one also clears ClipboardFrame.
void UpdatePaste(TDesignContext& c);
// The editing commands follow SelectionWorld, then Paste its rule.
void UpdateEditing(TDesignContext& c);

// The message for a database field that may not be created or removed while the database
// holds records.
void ShowDbFieldLocked(TDesignContext& c);
// False for a database field while the database holds records.
bool CanDelete(const TLabelDocument& d, const TLabelObject& o);

} // namespace tabulon
