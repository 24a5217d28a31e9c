#pragma once
// The cursors of the design window's hit codes and tools.
#include <QCursor>

#include "core/design/design_view.h"

namespace tabulon::desktop {

QCursor CursorFor(TCursorName name);

} // namespace tabulon::desktop
