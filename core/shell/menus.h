#pragma once
// The four menus, item by item. A child window puts its menu on the frame when it becomes
// active; "MENUMAIN" shows while no child window is active.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/shell/window_kind.h"

namespace tabulon {

// A command item, or a separator (Command 0). A "\t" in Text separates the label from the
// key name, which the menu draws right-aligned.
struct TMenuItem {
    uint16_t Command = 0;
    std::string_view Text;

    bool IsSeparator() const { return Command == 0; }
};

struct TMenuPopup {
    std::string_view Title;
    std::span<const TMenuItem> Items;
};

struct TMenuResource {
    std::string_view Name;
    std::span<const TMenuPopup> Popups;
    // The popup the window list is added to; none for "MENUMAIN".
    std::optional<int> WindowListPopup;
};

enum class TMenuId : uint8_t { Main, Map, PageView, DbForm };

const TMenuResource& MenuResource(TMenuId id);

// The menu shown while a window of the kind is active (the frame: no child is).
TMenuId MenuOf(TWindowKind active);

// The item's text before the "\t" and the key name after it (empty when there is none).
std::string_view MenuItemLabel(std::string_view text);
std::string_view MenuItemKeyName(std::string_view text);

// The first item of the menu with the command; nullptr when the menu has none.
const TMenuItem* FindMenuItem(const TMenuResource& menu, uint16_t command);

} // namespace tabulon
