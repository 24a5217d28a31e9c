#include "core/shell/canvas_menu.h"

#include <array>
#include <cstdint>

#include "core/ui/commands.h"

namespace tabulon {

namespace {

// The Edit popup without its tool item, then the style commands of the Options popup.
constexpr std::array<uint16_t, 17> kCommands = {
    cmUndo, cmRedo, 0, cmCut, cmCopy, cmPaste, cmClear, cmSelectAll, 0, cmBringToFront, cmSendToBack,
    cmFlipVertical, cmFlipHorizontal, cmScale, 0, cmColorPalette, cmFonts,
};

} // namespace

std::vector<TMenuItem> CanvasMenuItems()
{
    const TMenuResource& map = MenuResource(TMenuId::Map);
    std::vector<TMenuItem> items;
    for (uint16_t command : kCommands) {
        if (command == 0) {
            items.push_back({});
        } else if (const TMenuItem* item = FindMenuItem(map, command)) {
            items.push_back(*item);
        }
    }
    return items;
}

} // namespace tabulon
