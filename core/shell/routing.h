#pragma once
// Where a command from a menu, an accelerator or the button bar goes: to the active child
// window when its kind carries the command out, else to the frame when the frame does;
// otherwise nowhere, and the command is ignored.
#include <cstdint>
#include <optional>

#include "core/shell/window_kind.h"

namespace tabulon {

// active is the kind of the active child window, or Frame when none is active.
std::optional<TWindowKind> RouteCommand(uint16_t command, TWindowKind active);

} // namespace tabulon
