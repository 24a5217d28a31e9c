#pragma once
// The tool tips of the button bar's buttons: the text of the command's menu item, without
// its mnemonic "&" and its key, so a button says what it is where the picture does not.
#include <string>
#include <string_view>

namespace tabulon {

// The item text as a label reads: "&Open...\tCtrl+F12" gives "Open...", "&&" gives "&".
std::string PlainMenuText(std::string_view text);

// The tip of the set's button of the command: the item in the menu of the set's window
// (design 1468, preview 1274, database 1278) first, then in any menu; a command no menu
// holds has its hint; empty when there is neither.
std::string ButtonToolTip(int set, int command);

} // namespace tabulon
