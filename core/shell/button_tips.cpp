/*
 * Finds the words for a button by looking its command up in the menus and then in the hints, and
 * returns them translated. Translation comes before the mnemonic is stripped, since the lookup
 * needs the item text exactly as the menu holds it.
 */
#include "core/shell/button_tips.h"

#include "core/base/translation.h"
#include "core/shell/button_sets.h"
#include "core/shell/command_table.h"
#include "core/shell/menus.h"

namespace tabulon {

std::string PlainMenuText(std::string_view text)
{
    const std::string_view label = MenuItemLabel(text);
    std::string plain;
    // A single "&" is dropped, also at the very end, and a pair gives one: "Save &As" becomes
    // "Save As", "A && B" becomes "A & B".
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            plain += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == '&') {
            plain += '&';
            ++i;
        }
    }
    return plain;
}

std::string ButtonToolTip(int set, int command)
{
    const uint16_t id = uint16_t(command);
    // A set without a menu of its own starts with the main menu.
    TMenuId first = TMenuId::Main;
    switch (set) {
    case kButtonSetDesign: first = TMenuId::Map; break;
    case kButtonSetPreview: first = TMenuId::PageView; break;
    case kButtonSetDatabase: first = TMenuId::DbForm; break;
    default: break;
    }
    if (const TMenuItem* item = FindMenuItem(MenuResource(first), id)) return PlainMenuText(Tr("Menus", item->Text));
    // The set's own menu comes round again here, which changes nothing because it has just been
    // searched in vain.
    for (TMenuId menu : {TMenuId::Map, TMenuId::PageView, TMenuId::DbForm, TMenuId::Main}) {
        if (const TMenuItem* item = FindMenuItem(MenuResource(menu), id)) return PlainMenuText(Tr("Menus", item->Text));
    }
    if (const auto hint = HintString(id)) return Tr("Hints", *hint);
    return {};
}

} // namespace tabulon
