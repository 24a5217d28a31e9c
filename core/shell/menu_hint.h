#pragma once
// Menu hints: highlighting a menu item (or moving over a button) chooses MenuHintId, and the
// frame's umMenuHint shows the hint string of that number in the hint pane. A hint stays
// after the menu closes, until the next status text replaces it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/program/recent_layouts.h"

namespace tabulon {

enum class TMenuSelection : uint8_t { Item, Popup, Closed };

// The MenuHintId a menu selection sets: the item's command, 0 for a popup or a closed menu.
uint16_t MenuHintIdFor(TMenuSelection selection, uint16_t command);

// umMenuHint: the text for the hint pane, or nothing when the pane keeps what it shows (an
// id of 0, of 25000 and above, or without a hint string).
std::optional<std::string_view> MenuHintText(uint16_t menuHintId);
// The hint of a recent layout's item: the layout's whole path; nothing for another id.
std::optional<std::string> RecentLayoutHint(const TRecentLayouts& recent, uint16_t menuHintId);

} // namespace tabulon
