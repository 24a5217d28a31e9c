/*
 * Turns a menu selection into a hint id and the id into text; recent layouts take theirs from the
 * list itself.
 */
#include "core/shell/menu_hint.h"

#include "core/shell/command_table.h"
#include "core/shell/menus.h"

namespace tabulon {

uint16_t MenuHintIdFor(TMenuSelection selection, uint16_t command)
{
    return selection == TMenuSelection::Item ? command : 0;
}

std::optional<std::string_view> MenuHintText(uint16_t menuHintId)
{
    if (menuHintId == 0 || menuHintId >= 25000) return std::nullopt;
    return HintString(menuHintId);
}

std::optional<std::string> RecentLayoutHint(const TRecentLayouts& recent, uint16_t menuHintId)
{
    const auto index = RecentLayoutIndex(menuHintId);
    // The list may hold fewer layouts than there are commands, so a valid command can still lack a
    // path.
    if (!index || *index >= recent.Paths().size()) return std::nullopt;
    return recent.Paths()[*index];
}

} // namespace tabulon
