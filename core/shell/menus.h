#pragma once
// The four menus, item by item. A child window puts its menu on the frame when it becomes
// active; "MENUMAIN" shows while no child window is active.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/window_kind.h"

namespace tabulon {

// A command item, or a separator (Command 0). A "\t" in Text separates the label from the
// key name, which the menu draws right-aligned. A separator with ShownWith shows only while
// the item of that command does.
struct TMenuItem {
    uint16_t Command = 0;
    std::string_view Text;
    uint16_t ShownWith = 0;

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

// The recent layouts stand above Exit in every File menu: one item for each of the
// TRecentLayouts::kMaxCount places, shown while the list has a layout there, the table's
// text empty. The command of place index (0 the newest) and the place of a command.
uint16_t RecentLayoutCommand(size_t index);
std::optional<size_t> RecentLayoutIndex(uint16_t command);
// The item's text: "&1 ADDRESS.LOF", the layout's file name with its own "&" shown as such.
std::string RecentLayoutItemText(size_t index, std::string_view path);
// The same for place index of the list, with the folder after the name, "&2 ADDRESS.LOF
// (/home/ann/old)", when another layout on the list has the same name: the items are then
// told apart without opening them.
std::string RecentLayoutItemText(size_t index, const std::vector<std::string>& paths);

} // namespace tabulon
