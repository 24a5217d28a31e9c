#pragma once
// The three child windows the frame opens: the design window ("Label & Database Design"),
// the print preview ("Print Preview") and the database window ("Database").
#include "app/desktop/frame/mdi_child.h"

namespace tabulon::desktop {

// The caption of the child window of the kind.
QString ChildCaption(TWindowKind kind);

// Makes the child window of the kind for the frame.
TMdiChild* MakeChildWindow(TLabelFrame& frame, TWindowKind kind);

} // namespace tabulon::desktop
