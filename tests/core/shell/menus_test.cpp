/*
 * Holds the menus, accelerators, command table, hints and user guide to one another. Fixed lists
 * pin the exact items, counts and keys, while sweeps over all menus and tables check that every
 * command is known and handled and that every key shown runs its item. Command numbers tie these
 * tables together, so a change to one usually needs a matching change in another and here.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/accelerators.h"
#include "core/shell/canvas_menu.h"
#include "core/shell/command_table.h"
#include "core/ui/commands.h"
#include "core/shell/menu_hint.h"
#include "core/shell/menus.h"
#include "core/shell/routing.h"
#include "core/program/recent_layouts.h"

namespace tabulon {
namespace {

// The sweeps below run over this list; a menu added to TMenuId is not checked by them until it is
// added here too.
constexpr TMenuId kAllMenus[] = {TMenuId::Main, TMenuId::Map, TMenuId::PageView, TMenuId::DbForm};

std::vector<std::string> Titles(const TMenuResource& m)
{
    std::vector<std::string> t;
    for (const auto& p : m.Popups) t.emplace_back(p.Title);
    return t;
}

TEST(Menus, EachChildKindHasItsMenuWithTheWindowListWhereItBelongs)
{
    // The window list is the index of a popup, or nullopt for the frame's own menu, which has no
    // Window popup.
    struct Case {
        TWindowKind active;
        const char* name;
        std::vector<std::string> titles;
        std::optional<int> windowList;
    };
    const Case cases[] = {
        {TWindowKind::Frame, "MENUMAIN", {"&File", "&Help"}, std::nullopt},
        {TWindowKind::Design, "MENUMAP",
         {"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}, 5},
        {TWindowKind::Preview, "MENUPAGEVIEW", {"&File", "&Page", "&Window", "&Help"}, 2},
        {TWindowKind::Database, "MENUDBform", {"&File", "&DataBase", "&Window", "&Help"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMenuResource& m = MenuResource(MenuOf(c.active));
        EXPECT_EQ(m.Name, c.name);
        EXPECT_EQ(Titles(m), c.titles);
        EXPECT_EQ(m.WindowListPopup, c.windowList);
        // Ties the index to its title: in MENUMAP place 5 counts from File at 0. A popup inserted
        // before Window would break it.
        if (c.windowList) EXPECT_EQ(m.Popups[*c.windowList].Title, "&Window");
    }
}

// The items of a popup as "id text" lines, separators as "-".
std::vector<std::string> Items(const TMenuPopup& p)
{
    std::vector<std::string> lines;
    // A recent layout's item has no fixed text and comes out as its number and a space, such as
    // "1580 ".
    for (const auto& i : p.Items) {
        lines.push_back(i.IsSeparator() ? "-" : std::to_string(i.Command) + " " + std::string(i.Text));
    }
    return lines;
}

TEST(Menus, TheMainMenuOffersOnlyNewExitAndHelp)
{
    const TMenuResource& m = MenuResource(TMenuId::Main);
    EXPECT_EQ(Items(m.Popups[0]), (std::vector<std::string>{"1529 &New\tCtrl+N", "-", "1580 ", "1581 ", "1582 ",
                                                            "1583 ", "-", "24340 E&xit"}));
    EXPECT_EQ(Items(m.Popups[1]), (std::vector<std::string>{"901 &Index\tF1", "905 &Using Help", "-",
                                                            "999 &About..."}));
}

// Texts are compared to the letter, with access key marks and key names, since the same command
// may read differently from menu to menu: Close shows a key in two of these menus and none in the
// preview's.
TEST(Menus, FilePopupsHoldTheirItemsInOrder)
{
    EXPECT_EQ(Items(MenuResource(TMenuId::Map).Popups[0]),
              (std::vector<std::string>{"1529 &New\tCtrl+N", "-", "1465 &Open...\tCtrl+F12",
                                        "1570 &Close\tCtrl+F4", "1466 &Save\tShift+F12",
                                        "1569 Save &As...\tF12", "-", "1567 &Print\tCtrl+Shift+F12",
                                        "1596 Print Pre&view", "1597 &Merge from Data File...",
                                        "1598 &Use Built-in Database", "-", "1580 ", "1581 ", "1582 ",
                                        "1583 ", "-", "24340 E&xit"}));
    EXPECT_EQ(Items(MenuResource(TMenuId::PageView).Popups[0]),
              (std::vector<std::string>{"1570 &Close", "-", "1567 &Print\tCtrl+Shift+F12",
                                        "1568 Prin&t setup", "1575 Print &Alignment Page",
                                        "1576 Printer O&ffset...", "1597 &Merge from Data File...",
                                        "1598 &Use Built-in Database", "-", "1580 ", "1581 ", "1582 ",
                                        "1583 ", "-", "24340 E&xit"}));
    EXPECT_EQ(Items(MenuResource(TMenuId::DbForm).Popups[0]),
              (std::vector<std::string>{"1529 &New\tCtrl+N", "-", "1465 &Open...\tCtrl+F12",
                                        "1570 &Close\tCtrl+F4", "1466 &Save\tShift+F12", "-",
                                        "1567 &Print\tCtrl+Shift+F12", "1568 Prin&t Setup", "-",
                                        "1591 &Export Database...", "1593 &Import Data File...", "-",
                                        "1580 ", "1581 ", "1582 ", "1583 ", "-", "24340 E&xit"}));
}

TEST(Menus, EveryFileMenuListsTheRecentLayoutsAboveExitWithASeparatorOfTheirOwn)
{
    for (TMenuId id : kAllMenus) {
        const TMenuResource& m = MenuResource(id);
        SCOPED_TRACE(std::string(m.Name));
        const auto items = m.Popups[0].Items;
        ASSERT_GE(items.size(), 6u);
        // Places are counted back from Exit, the last item, because the menus differ above it. In
        // the main menu Exit is 7, its separator 6, the layouts 2 to 5 and the upper separator 1.
        const size_t exit = items.size() - 1;
        EXPECT_EQ(items[exit].Command, cmExit);
        // The separator before Exit shows only with the first recent layout; the one above
        // the list is the menu's own and always shows.
        EXPECT_TRUE(items[exit - 1].IsSeparator());
        EXPECT_EQ(items[exit - 1].ShownWith, cmRecentLayout1);
        for (size_t i = 0; i < TRecentLayouts::kMaxCount; ++i) {
            EXPECT_EQ(items[exit - 5 + i].Command, RecentLayoutCommand(i));
            // Command and index must convert both ways, and the frame must carry the command out
            // even while a design window is active.
            EXPECT_EQ(RecentLayoutIndex(RecentLayoutCommand(i)), i);
            EXPECT_EQ(RouteCommand(RecentLayoutCommand(i), TWindowKind::Design), TWindowKind::Frame);
        }
        EXPECT_TRUE(items[exit - 6].IsSeparator());
        EXPECT_EQ(items[exit - 6].ShownWith, 0);
    }
    // Exit and the number just past the fourth layout mark the two ways of missing the range.
    EXPECT_EQ(RecentLayoutIndex(cmExit), std::nullopt);
    EXPECT_EQ(RecentLayoutIndex(cmRecentLayout4 + 1), std::nullopt);
}

TEST(Menus, ARecentLayoutsItemNamesTheFileWithItsNumberAsAccessKey)
{
    // The index counts from 0 and the number shown from 1. The & before the number marks the
    // access key, so one in the file name has to be doubled to appear as itself.
    const struct {
        size_t index;
        const char* path;
        const char* text;
    } rows[] = {
        {0, "/home/me/labels/ADDRESS.LOF", "&1 ADDRESS.LOF"},
        {3, "/srv/Tom & Jerry.lof", "&4 Tom && Jerry.lof"},  // the file's own "&" shows
        {1, "relative.LOF", "&2 relative.LOF"},
    };
    for (const auto& r : rows) EXPECT_EQ(RecentLayoutItemText(r.index, r.path), r.text) << r.path;

    // Layouts of the same name are told apart by their folders, a long one by its end.
    const std::string deep = "/home/ann/" + std::string(40, 'd') + "/A.LOF";
    // Three of the four share a name and show their folders, B.LOF does not need to. The last
    // folder is 50 characters long and is cut to 40: three dots and its final 37.
    const std::vector<std::string> list = {"/srv/new/A.LOF", "/srv/B.LOF", "/A.LOF", deep};
    EXPECT_EQ(RecentLayoutItemText(0, list), "&1 A.LOF (/srv/new)");
    EXPECT_EQ(RecentLayoutItemText(1, list), "&2 B.LOF");
    EXPECT_EQ(RecentLayoutItemText(2, list), "&3 A.LOF (/)");
    EXPECT_EQ(RecentLayoutItemText(3, list), "&4 A.LOF (..." + std::string(37, 'd') + ")");
}

TEST(Menus, TheDesignEditPopupKeepsItsItemsAndEndsWithAlign)
{
    EXPECT_EQ(Items(MenuResource(TMenuId::Map).Popups[1]),
              (std::vector<std::string>{"1821 &Undo\tCtrl+Z", "1823 &Redo\tCtrl+R", "1812 &Select", "-",
                                        "161 Cu&t\tCtrl+X", "162 &Copy\tCtrl+C", "163 &Paste\tCtrl+V",
                                        "164 Cl&ear\tDel", "181 Select &All\tCtrl+A", "-",
                                        "170 Bring To Front", "171 Send To Back", "175 Flip &Vertical",
                                        "176 Flip &Horizontal", "178 &Scale", "-",
                                        "183 Align &Left", "184 Align Ce&nter", "185 Align Ri&ght",
                                        "186 Align T&op", "187 Align &Middle", "188 Align &Bottom"}));
    // Each Align item is the design window's and shows a hint of its own.
    std::set<std::string_view> hints;
    // An insertion that reports false means the hint was already there, so two Align items sharing
    // one would fail.
    for (uint16_t id : {cmAlignLeft, cmAlignCenter, cmAlignRight, cmAlignTop, cmAlignMiddle, cmAlignBottom}) {
        SCOPED_TRACE(id);
        ASSERT_NE(FindCommand(id), nullptr);
        EXPECT_EQ(FindCommand(id)->HandledBy, hmDesign);
        // Must come before the next line, which dereferences the optional hint.
        ASSERT_TRUE(HintString(id));
        EXPECT_TRUE(hints.insert(*HintString(id)).second);
    }
}

TEST(Menus, ItemCountsPerPopup)
{
    struct Case {
        TMenuId menu;
        std::vector<size_t> counts;  // items with separators, popup by popup
    };
    const Case cases[] = {
        // Each File menu holds four recent layouts and their separator more.
        {TMenuId::Main, {8, 4}},
        // The design window's Edit menu ends with the six Align items; its File menu merges
        // from a data file below Print Preview.
        {TMenuId::Map, {18, 22, 9, 18, 5, 4, 4}},
        // The preview's File menu also prints an alignment page, sets the printer's offset and
        // merges from a data file.
        {TMenuId::PageView, {15, 7, 4, 4}},
        {TMenuId::DbForm, {18, 13, 4, 4}},
    };
    // Compares whole lists of counts, so a popup added or removed fails as surely as an item does.
    for (const auto& c : cases) {
        const TMenuResource& m = MenuResource(c.menu);
        SCOPED_TRACE(std::string(m.Name));
        std::vector<size_t> counts;
        for (const auto& p : m.Popups) counts.push_back(p.Items.size());
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(Menus, LabelAndKeyNameAreSplitAtTheTab)
{
    // Labels keep their access key mark; an item without a tab has an empty key name.
    EXPECT_EQ(MenuItemLabel("&Print\tCtrl+Shift+F12"), "&Print");
    EXPECT_EQ(MenuItemKeyName("&Print\tCtrl+Shift+F12"), "Ctrl+Shift+F12");
    EXPECT_EQ(MenuItemLabel("E&xit"), "E&xit");
    EXPECT_EQ(MenuItemKeyName("E&xit"), "");
}

// Key names the menus show for keys that are not in the accelerator table: Delete is shown
// short, and the record keys belong to the database window's entry boxes.
std::string TableName(std::string_view shown)
{
    if (shown == "Del") return "Delete";
    return std::string(shown);
}

TEST(Menus, EveryKeyAMenuShowsRunsThatItemsCommand)
{
    // These keys work only inside the database window's entry boxes, so looking them up in the
    // accelerator table would fail the test wrongly.
    const std::set<std::string> recordKeys = {"Home", "End", "Down arrow", "Up arrow"};
    for (TMenuId id : kAllMenus) {
        const TMenuResource& m = MenuResource(id);
        for (const auto& p : m.Popups) {
            for (const auto& item : p.Items) {
                const std::string key(MenuItemKeyName(item.Text));
                if (key.empty() || recordKeys.count(key)) continue;
                SCOPED_TRACE(std::string(m.Name) + " " + std::string(item.Text));
                // This direction only: a key in the table need not appear in a menu, as with
                // Ctrl+S, while Save shows Shift+F12.
                EXPECT_EQ(AcceleratorCommand(TableName(key)), item.Command);
            }
        }
    }
}

TEST(Menus, EveryMenuCommandIsInTheCommandTableAndCarriedOutBySomeone)
{
    for (TMenuId id : kAllMenus) {
        for (const auto& p : MenuResource(id).Popups) {
            for (const auto& item : p.Items) {
                // Separators carry no command to look up.
                if (item.IsSeparator()) continue;
                SCOPED_TRACE(item.Text);
                const TCommandInfo* info = FindCommand(item.Command);
                // Stops here on a missing entry, since the next line reads through the pointer.
                ASSERT_NE(info, nullptr);
                // Being in the table is not enough: a command marked hmNone would give a menu item
                // that nobody carries out.
                EXPECT_NE(info->HandledBy, hmNone);
            }
        }
    }
}

TEST(Accelerators, TheTableWithSaveAsOnF12)
{
    struct Case {
        const char* key;
        uint16_t command;
    };
    const Case cases[] = {
        {"Ctrl+A", 181},   {"Ctrl+C", 162},   {"Ctrl+I", 112},    {"Ctrl+F", 115},
        {"Ctrl+N", 1529},  {"Ctrl+O", 113},   {"Ctrl+R", 1823},   {"Ctrl+V", 163},
        {"Ctrl+X", 161},   {"Ctrl+Z", 1821},  {"Delete", 164},    {"F1", 901},
        {"F2", 1854},      {"Alt+F4", 24340}, {"Ctrl+F4", 1570},  {"F9", 103},
        {"F10", 124},      {"Shift+F12", 1466}, {"Ctrl+Shift+F12", 1567}, {"Ctrl+F12", 1465},
        {"F12", 1569},
        // Today's keys beside the old ones: Save, Print, Close, Exit.
        {"Ctrl+S", 1466},  {"Ctrl+P", 1567},  {"Ctrl+W", 1570},   {"Ctrl+Q", 24340},
    };
    // The loop finds keys that are missing or changed; the equal sizes also catch a key added to
    // the table but not listed here.
    EXPECT_EQ(AcceleratorTable().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AcceleratorCommand(c.key), c.command);
    }
    // A key outside the table gives 0, which therefore cannot serve as a command number.
    EXPECT_EQ(AcceleratorCommand("Ctrl+Shift+S"), 0);
}

TEST(Accelerators, TodaysKeysRunTheOldKeysCommandsAndLeaveTheZoomKeysAlone)
{
    const struct {
        const char* added;
        const char* old;
    } pairs[] = {{"Ctrl+S", "Shift+F12"}, {"Ctrl+P", "Ctrl+Shift+F12"}, {"Ctrl+W", "Ctrl+F4"}, {"Ctrl+Q", "Alt+F4"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.added);
        // Two keys that are both missing would each give 0 and pass as equal, so the new key is
        // first shown to run something.
        EXPECT_NE(AcceleratorCommand(p.added), 0);
        EXPECT_EQ(AcceleratorCommand(p.added), AcceleratorCommand(p.old));
    }
    // Ctrl+O and Ctrl+F keep zooming, Ctrl+R redoes: no key has two commands.
    EXPECT_EQ(AcceleratorCommand("Ctrl+O"), cmZoomOut);
    EXPECT_EQ(AcceleratorCommand("Ctrl+F"), cmFitInWindow);
    EXPECT_EQ(AcceleratorCommand("Ctrl+R"), cmRedo);
    // The lookup by key returns a single command, so a second entry for the same key would go
    // unnoticed without this check.
    std::set<std::string_view> keys;
    for (const TAccelerator& a : AcceleratorTable()) EXPECT_TRUE(keys.insert(a.Key).second) << a.Key;
}

TEST(CommandTable, HintsAreTheStringsOfTheCommandNumbers)
{
    EXPECT_EQ(HintString(cmRectangleTool), "Draw a rectangle");
    EXPECT_EQ(HintString(cmExit), "Quit Tabulon");
    EXPECT_EQ(HintString(cmPolygonTool), "Draw a polygon. Double click to end.");
    // These commands have no hint text, which must be reported as nullopt and not as an empty
    // string.
    for (uint16_t none : {cmActualSize, cmFitInWindow, cmGotoRecord, cmKeyF9}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(HintString(none), std::nullopt);
    }
    EXPECT_EQ(HintString(4242), std::nullopt);
    // Command numbers are the key of the table, so each may occur only once.
    std::set<uint16_t> ids;
    for (const auto& c : CommandTable()) EXPECT_TRUE(ids.insert(c.Id).second) << c.Id;
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

// The canvas menu repeats items of the design window's menu, and both must show the same text for
// the same command. Order and number of separators are pinned as well, so moving an item between
// groups without changing either goes unnoticed.
TEST(CanvasMenu, HoldsTheEditingCommandsWithTheirMenuTextsAndTheDesignWindowCarriesThemOut)
{
    std::vector<uint16_t> commands;
    int separators = 0;
    for (const TMenuItem& item : CanvasMenuItems()) {
        if (item.IsSeparator()) {
            ++separators;
            continue;
        }
        commands.push_back(item.Command);
        const TMenuItem* inMap = FindMenuItem(MenuResource(TMenuId::Map), item.Command);
        // Asserted because the text is read through this pointer next.
        ASSERT_NE(inMap, nullptr) << item.Command;
        EXPECT_EQ(item.Text, inMap->Text);
        EXPECT_EQ(RouteCommand(item.Command, TWindowKind::Design), TWindowKind::Design) << item.Command;
    }
    EXPECT_EQ(commands, (std::vector<uint16_t>{cmUndo, cmRedo, cmCut, cmCopy, cmPaste, cmClear, cmSelectAll,
                                               cmBringToFront, cmSendToBack, cmFlipVertical, cmFlipHorizontal,
                                               cmScale, cmColorPalette, cmFonts}));
    EXPECT_EQ(separators, 3);
}

// The keys the user guide's table names, each once however many share a cell.
std::set<std::string> GuideKeys()
{
    // A file that cannot be opened gives an empty page and so an empty set, which the caller has
    // to check for.
    std::ifstream in(std::string(TABULON_DATA_DIR) + "/help/keys.html");
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::string> keys;
    const std::string open = "<td class=\"key\">";
    // Each search resumes behind the opening tag just handled, so the loop moves on and ends when
    // no key cell is left.
    for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        at += open.size();
        const std::string cell = html.substr(at, html.find("</td>", at) - at);
        for (size_t from = 0; from <= cell.size();) {
            // The last name has no comma after it, so the search result is held to the end of the
            // cell. A cell such as "Ctrl+S, Shift+F12" of 17 characters gives the name before the
            // comma at 6, goes on at 8, takes the rest, and stops as 19 is past the end.
            const size_t comma = std::min(cell.find(", ", from), cell.size());
            keys.insert(cell.substr(from, comma - from));
            // Skips the comma and the space, which keeps the space out of the next name.
            from = comma + 2;
        }
    }
    return keys;
}

TEST(Accelerators, TheUserGuideListsEveryKeyThatRunsACommand)
{
    const std::set<std::string> guide = GuideKeys();
    // Without this an unreadable guide would show up as one failure for each key instead of one
    // clear stop.
    ASSERT_FALSE(guide.empty());
    for (const TAccelerator& a : AcceleratorTable()) {
        const TCommandInfo* info = FindCommand(a.Command);
        ASSERT_NE(info, nullptr);
        // The guide is only held to keys that do something; a key whose command nobody handles may
        // be left out.
        if (info->HandledBy == hmNone) continue;  // F9 does nothing
        // The guide shows Delete as the menus do.
        const std::string shown = a.Key == "Delete" ? "Del" : std::string(a.Key);
        EXPECT_TRUE(guide.count(shown)) << a.Key;
    }
}

TEST(MenuHints, ARecentLayoutsHintIsItsWholePath)
{
    TRecentLayouts recent;
    // The list is in menu order, so the first path belongs to the first recent layout command.
    recent.Assign({"/home/me/B.LOF", "/home/me/A.LOF"});
    EXPECT_EQ(RecentLayoutHint(recent, cmRecentLayout1), "/home/me/B.LOF");
    EXPECT_EQ(RecentLayoutHint(recent, cmRecentLayout2), "/home/me/A.LOF");
    EXPECT_EQ(RecentLayoutHint(recent, cmRecentLayout3), std::nullopt) << "no layout in that place";
    // A command outside the recent layouts gets no answer from this function, even though it may
    // have a hint of its own.
    EXPECT_EQ(RecentLayoutHint(recent, cmOpen), std::nullopt);
    // The fixed hint table cannot know the path, so a hint for these items has to come from the
    // recent list.
    EXPECT_EQ(MenuHintText(cmRecentLayout1), std::nullopt) << "no string of its own";
}

} // namespace
} // namespace tabulon
