/*
 * Looks up the command's mask and tests the active child before the frame, so a child that handles
 * a command takes precedence.
 */
#include "core/shell/routing.h"

#include "core/shell/command_table.h"

namespace tabulon {

std::optional<TWindowKind> RouteCommand(uint16_t command, TWindowKind active)
{
    const TCommandInfo* info = FindCommand(command);
    if (!info) return std::nullopt;
    if (active != TWindowKind::Frame && (info->HandledBy & MaskOf(active))) return active;
    if (info->HandledBy & hmFrame) return TWindowKind::Frame;
    return std::nullopt;
}

} // namespace tabulon
