#pragma once
// The menu the right button opens on the canvas: the design window's commands that work on
// the selection, with the texts of their "MENUMAP" items. Its items go the way of the menu
// bar's (routing, and greying by the design window's rules).
#include <vector>

#include "core/shell/menus.h"

namespace tabulon {

// In menu order; separators are items with command 0.
std::vector<TMenuItem> CanvasMenuItems();

} // namespace tabulon
